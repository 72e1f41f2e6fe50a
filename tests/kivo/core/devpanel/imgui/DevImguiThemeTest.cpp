// The developer windows' theme: its code-made textures and its styles.

#include "kivo/core/devpanel/imgui/DevImguiTheme.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/object/Exceptions.h"
#include "support/ColorAssertions.h"
#include "support/GuiProbe.h"
#include "support/PlatformTest.h"

namespace {

using Kivo::Core::DevPanel::Imgui::DevImguiTheme;
using Platform::Color;
using Platform::FilterMode;
using Platform::Imgui::GuiStyle;
using Testing::ColorNear;

constexpr Color White{1, 1, 1, 1};

// The theme can only be built inside a GUI pass (its constructor throws elsewhere, as the last
// test shows), so the fixture makes it from a probe that draws during a frame and the tests then
// inspect the finished styles.
class DevImguiThemeTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Testing::GuiProbe::Make([this] {
            // The check keeps the first theme if the callback runs again in a later pass;
            // replacing it would destroy textures that a test already points to.
            if (!theme) theme = std::make_unique<DevImguiTheme>();
        });
        RunFrames(1);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can dereference
        // the theme without checking it again.
        ASSERT_NE(theme, nullptr);
    }
    void TearDown() override {
        // The theme goes first because its textures and skin are platform objects, which must be
        // released while the platform is still set up.
        theme.reset();
        PlatformTest::TearDown();
    }

    // An index past the end throws from at() and fails the test instead of reading outside the
    // list.
    const Platform::Texture2D& Texture(int index) const { return *theme->Textures().at(static_cast<std::size_t>(index)); }

    std::unique_ptr<DevImguiTheme> theme;
};

TEST_F(DevImguiThemeTest, TexturesAreMadeInOrderFlatOrRoundedInTheirColours) {
    // The order is part of the contract checked here: the other tests pick textures by these
    // indexes, for example 2 and 3 for the buttons, so inserting one in the middle shifts them
    // all.
    const struct {
        Color color;
        bool rounded;
    } expected[] = {
        {{0.06f, 0.07f, 0.14f, 1}, false}, {{0.1f, 0.12f, 0.22f, 1}, true},  {{0.18f, 0.22f, 0.38f, 1}, true},
        {{0.14f, 0.17f, 0.3f, 1}, true},   {{0.15f, 0.18f, 0.32f, 1}, true}, {{0.12f, 0.15f, 0.28f, 1}, true},
        {{0.13f, 0.16f, 0.28f, 1}, false}, {{0.3f, 0.35f, 0.55f, 1}, true},
    };
    ASSERT_EQ(theme->Textures().size(), std::size(expected));
    EXPECT_EQ(theme->Background(), &Texture(0));
    for (int i = 0; i < static_cast<int>(std::size(expected)); ++i) {
        SCOPED_TRACE(i);
        const Platform::Texture2D& texture = Texture(i);
        // Flat textures need just 2 by 2 pixels because they hold a single colour, while rounded
        // ones need room for their corners.
        const int size = expected[i].rounded ? DevImguiTheme::ROUND_RECT_SIZE : 2;
        EXPECT_EQ(texture.Width(), size);
        EXPECT_EQ(texture.Height(), size);
        EXPECT_EQ(texture.FilterMode(), expected[i].rounded ? FilterMode::Bilinear : FilterMode::Point);
        if (!expected[i].rounded) EXPECT_EQ(texture.WrapMode(), Platform::TextureWrapMode::Repeat);
        // Stored in 8 bits a channel.
        const Color pixel = texture.GetPixel(size / 2, size / 2);
        // Rounding to 8 bits moves a channel by at most half a step, about 0.002. For example 0.06
        // * 255 = 15.3 is stored as 15, which reads back as 0.0588.
        EXPECT_NEAR(pixel.r, expected[i].color.r, 0.003f);
        EXPECT_NEAR(pixel.g, expected[i].color.g, 0.003f);
        EXPECT_NEAR(pixel.b, expected[i].color.b, 0.003f);
        EXPECT_EQ(pixel.a, 1);
    }
}

TEST_F(DevImguiThemeTest, RoundedTexturesFadeOutAlongTheirCorners) {
    // The expected alphas fit 8.5 minus the distance to the inner rectangle, clamped to 0..1: (2,
    // 3) is 6 and 5 away from (8, 8), so 7.81 gives 0.69, and (12, 0) is 8 away, giving 0.5. The
    // last two rows check the opposite corner.
    const struct {
        int x, y;
        float alpha;
    } pixels[] = {
        {0, 0, 0},       // about 11.3 from the inner corner (8, 8)
        {1, 3, 0},       // about 8.6
        {2, 3, 0.69f},   // about 7.8
        {12, 0, 0.5f},   // 8 below the inner rectangle
        {4, 8, 1},       // 4 left of it
        {8, 8, 1},       // on it
        {23, 23, 0},
        {15, 15, 1},
    };
    const Platform::Texture2D& section = Texture(1);
    for (const auto& p : pixels) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        EXPECT_NEAR(section.GetPixel(p.x, p.y).a, p.alpha, 0.01f);
    }
    // Outside the corner the colour channels are zero as well, not just the alpha.
    EXPECT_EQ(section.GetPixel(0, 0), (Color{0, 0, 0, 0}));
}

TEST_F(DevImguiThemeTest, TextStylesCopyTheSkinsLabelWithTheirSizesAndColours) {
    // The style member is a reference, so the checks read the theme's own style objects and not
    // copies.
    const struct {
        const char* name;
        const GuiStyle& style;
        int fontSize;
        bool bold;
        Color text;
    } styles[] = {
        {"Header", theme->Header(), 54, true, White},
        {"Section", theme->Section(), 44, true, {0.75f, 0.85f, 1, 1}},
        {"Label", theme->Label(), 38, false, {0.85f, 0.88f, 0.95f, 1}},
        {"SmallLabel", theme->SmallLabel(), 29, false, {0.5f, 0.55f, 0.7f, 1}},
        {"ProgressLabel", theme->ProgressLabel(), 38, false, White},
    };
    for (const auto& s : styles) {
        SCOPED_TRACE(s.name);
        // The name is carried over from the skin's label, which is how the test tells a copied
        // style from one built from nothing.
        EXPECT_EQ(s.style.name, "label");
        EXPECT_EQ(s.style.fontSize, s.fontSize);
        // This compares two booleans: a false in the table rules out Bold but does not demand one
        // particular other font style.
        EXPECT_EQ(s.style.fontStyle == Platform::FontStyle::Bold, s.bold);
        EXPECT_TRUE(ColorNear(s.style.normal.textColor, s.text));
    }
    EXPECT_EQ(theme->ProgressLabel().alignment, Platform::TextAnchor::MiddleCenter);
}

TEST_F(DevImguiThemeTest, ButtonStylesAreFlatWithTheirHeights) {
    const struct {
        const GuiStyle& style;
        float height;
    } buttons[] = {{theme->Button(), 112}, {theme->SmallButton(), 70}, {theme->ActionButton(), 84}};
    const Platform::Texture2D* normal = &Texture(2);
    const Platform::Texture2D* active = &Texture(3);
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.height);
        const GuiStyle& s = b.style;
        EXPECT_EQ(s.fixedHeight, b.height);
        EXPECT_EQ(s.fontSize, 42);
        EXPECT_EQ(s.fontStyle, Platform::FontStyle::Bold);
        EXPECT_EQ(s.alignment, Platform::TextAnchor::MiddleCenter);
        EXPECT_EQ(s.padding, (Platform::Imgui::RectOffset{13, 13, 6, 6}));
        // The border equals the 8 pixel corner of the rounded texture, so stretching a button
        // scales the flat middle and leaves the corners in shape.
        EXPECT_EQ(s.border, (Platform::Imgui::RectOffset{8, 8, 8, 8}));
        // Hovering must look the same as resting, and the "on" states match their plain
        // counterparts, so a button changes its look here just when pressed.
        for (const auto* state : {&s.normal, &s.hover, &s.onNormal, &s.onHover}) {
            EXPECT_EQ(state->background, normal);
            EXPECT_EQ(state->textColor, White);
        }
        // Pressing swaps in texture 3 and dims the text from 1 to 0.8.
        for (const auto* state : {&s.active, &s.onActive}) {
            EXPECT_EQ(state->background, active);
            EXPECT_TRUE(ColorNear(state->textColor, {0.8f, 0.8f, 0.8f, 1}));
        }
    }
}

TEST_F(DevImguiThemeTest, FieldEntryAndBoxStyles) {
    const Platform::Texture2D* field = &Texture(5);
    const GuiStyle& textField = theme->TextField();
    EXPECT_EQ(textField.name, "textfield");
    EXPECT_EQ(textField.fontSize, 42);
    EXPECT_EQ(textField.fixedHeight, 90);
    EXPECT_EQ(textField.padding, (Platform::Imgui::RectOffset{16, 16, 13, 13}));
    for (const auto* state : {&textField.normal, &textField.hover, &textField.active, &textField.focused}) {
        EXPECT_EQ(state->background, field);
        EXPECT_EQ(state->textColor, White);
    }
    // For the "on" states just the background is checked; their text colour is left open.
    for (const auto* state : {&textField.onNormal, &textField.onHover, &textField.onActive, &textField.onFocused})
        EXPECT_EQ(state->background, field);

    const GuiStyle& entry = theme->Entry();
    EXPECT_EQ(entry.fontSize, 35);
    EXPECT_TRUE(entry.wordWrap);
    EXPECT_EQ(entry.alignment, Platform::TextAnchor::MiddleLeft);
    EXPECT_EQ(entry.padding, (Platform::Imgui::RectOffset{19, 19, 16, 16}));
    EXPECT_EQ(entry.normal.background, &Texture(4));

    EXPECT_EQ(theme->Box().padding, (Platform::Imgui::RectOffset{48, 48, 48, 48}));
    // The box paints nothing itself because the window draws the theme's background across the
    // whole screen before its content.
    EXPECT_EQ(theme->Box().normal.background, nullptr);
    EXPECT_EQ(theme->Box().normal.textColor, theme->Label().normal.textColor) << "readable on the dark panel";
    EXPECT_EQ(theme->SectionBox().padding, (Platform::Imgui::RectOffset{26, 26, 22, 22}));
    EXPECT_EQ(theme->SectionBox().normal.background, &Texture(1));
}

TEST_F(DevImguiThemeTest, SkinHasSlimScrollbarsWithoutArrowButtons) {
    const Platform::Imgui::GuiSkin& skin = *theme->Skin();
    EXPECT_EQ(skin.verticalScrollbar.fixedWidth, 20);
    // The track uses the flat texture 6 and the thumb the rounded texture 7, which is why the
    // thumb also needs the 8 pixel border.
    EXPECT_EQ(skin.verticalScrollbar.normal.background, &Texture(6));
    EXPECT_EQ(skin.verticalScrollbarThumb.fixedWidth, 20);
    EXPECT_EQ(skin.verticalScrollbarThumb.border.left, 8);
    EXPECT_EQ(skin.verticalScrollbarThumb.normal.background, &Texture(7));
    EXPECT_EQ(skin.horizontalScrollbar.fixedHeight, 20);
    EXPECT_EQ(skin.horizontalScrollbarThumb.fixedHeight, 20);
    for (const GuiStyle* arrow : {&skin.verticalScrollbarUpButton, &skin.verticalScrollbarDownButton,
                                  &skin.horizontalScrollbarLeftButton, &skin.horizontalScrollbarRightButton}) {
        // With no background there is no arrow picture to draw at either end of a scrollbar.
        EXPECT_EQ(arrow->normal.background, nullptr);
        EXPECT_EQ(arrow->fixedWidth, 0);
    }
    // The theme must hold a skin of its own: Dispose destroys it, and changing or destroying the
    // default one would affect other users of it. The button's name shows that the default
    // contents were carried over.
    EXPECT_NE(&skin, &Platform::Imgui::GuiSkin::Default());
    EXPECT_EQ(skin.button.name, "button");
}

TEST_F(DevImguiThemeTest, DisposeDestroysWhatItMade) {
    theme->Dispose();
    // After Dispose the texture list and the skin can still be reached; the objects in them just
    // report that they are no longer alive.
    for (const auto& texture : theme->Textures()) EXPECT_FALSE(texture->IsAlive());
    EXPECT_FALSE(theme->Skin()->IsAlive());
    // A second call must do no harm, and TearDown afterwards destroys the already disposed theme.
    theme->Dispose();
}

// This uses plain TEST without the platform fixture, so no GUI pass is running when the
// constructor is called.
TEST(DevImguiThemeOutsideAPassTest, IsRefused) {
    EXPECT_THROW(DevImguiTheme(), Platform::InvalidOperationException);
}

}  // namespace
