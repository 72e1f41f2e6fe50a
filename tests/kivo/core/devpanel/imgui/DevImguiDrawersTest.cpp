// The developer windows' drawing routines: page controls, progress bar, header and tint scope.

#include "kivo/core/devpanel/imgui/DevImguiDrawers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "kivo/core/devpanel/imgui/DevImguiTheme.h"
#include "platform/imgui/Gui.h"
#include "platform/imgui/GuiLayout.h"
#include "platform/imgui/GuiSkin.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/SceneManager.h"
#include "support/ColorAssertions.h"
#include "support/GuiProbe.h"
#include "support/PlatformTest.h"

namespace {

using Kivo::Core::DevPanel::Imgui::DevImguiDrawers;
using Kivo::Core::DevPanel::Imgui::DevImguiTheme;
using Platform::Color;
using Platform::Imgui::Gui;
using Platform::Imgui::GuiCommand;
using Platform::Imgui::GuiCommandKind;
using Testing::ColorNear;
using Testing::GuiCommands;
using Testing::GuiCommandsWithText;

// Draws the routines inside a probe that runs on the GUI passes, then reads back the recorded draw
// commands to check rectangles, styles, tints and enabled states. Draw installs the probe and runs
// a frame, Only picks the one command with a given text, and Tap presses its rectangle and lets
// frames pass. The probe goes on drawing in later frames, so whatever a test's lambda captures by
// reference must outlive those frames, and a change to it shows in the next pass. The theme is
// shared by the passes of a test.
class DevImguiDrawersTest : public Testing::PlatformTest {
protected:
    void TearDown() override {
        // The theme goes first, while the platform it was made on is still up.
        theme.reset();
        PlatformTest::TearDown();
    }

    // Draws with a theme made in the first pass, inside an area over the screen.
    Testing::GuiProbe* Draw(std::function<void()> draw) {
        Testing::GuiProbe* probe = Testing::GuiProbe::Make([this, draw = std::move(draw)] {
            if (!theme) theme = std::make_unique<DevImguiTheme>();
            // The area starts at the screen's origin, so rectangles inside it can be compared with
            // screen positions directly.
            Platform::Imgui::GuiLayout::BeginArea({0, 0, 1080, 1920});
            draw();
            Platform::Imgui::GuiLayout::EndArea();
        });
        RunFrames(1);
        return probe;
    }

    // A wrong count fails the test but does not stop it. With no match an empty command is
    // returned, since taking the front of an empty list would be undefined.
    static GuiCommand Only(std::string_view text) {
        const auto found = GuiCommandsWithText(text);
        EXPECT_EQ(found.size(), 1u) << text;
        return found.empty() ? GuiCommand{} : found.front();
    }

    // The rectangle is looked up anew for each tap. The frames afterwards let the tap take effect
    // and the controls be drawn again before the next lookup.
    void Tap(std::string_view text) {
        Testing::TapGuiRect(Only(text).rect);
        RunFrames(3);
    }

    std::unique_ptr<DevImguiTheme> theme;
};

TEST_F(DevImguiDrawersTest, PageControlsShowThePageAndEnableOnlyTheWaysItCanMove) {
    // The label counts from 1 while the page counts from 0. The last case has no pages at all: it
    // reads "1 / 0" and neither way is open.
    const struct {
        int page, pageCount;
        const char* label;
        bool back, forward;
    } cases[] = {
        {0, 3, "1 / 3", false, true},
        {1, 3, "2 / 3", true, true},
        {2, 3, "3 / 3", true, false},
        {0, 0, "1 / 0", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        int page = c.page;
        bool enabledAfter = false;
        Testing::GuiProbe* probe = Draw([&] {
            DevImguiDrawers::DrawPageControls(page, c.pageCount, *theme);
            // Read straight after the controls, to show that greying out a button does not leak
            // into whatever is drawn next.
            enabledAfter = Gui::Enabled();
        });
        EXPECT_EQ(Only(c.label).style, &theme->Label());
        EXPECT_EQ(Only("<").enabled, c.back);
        EXPECT_EQ(Only(">").enabled, c.forward);
        EXPECT_EQ(Only("<").rect.width, 96);
        EXPECT_EQ(Only("<").rect.height, 70);
        EXPECT_EQ(Only("<").rect.y, 6);
        EXPECT_TRUE(enabledAfter);
        // The probe would otherwise keep drawing, and the next case would find two "<" commands
        // where Only expects one. It goes before the theme, which its callback uses.
        Platform::DestroyImmediate(probe->GetGameObject());
        theme.reset();
    }
}

TEST_F(DevImguiDrawersTest, PageButtonsMoveThePageByOne) {
    int page = 0;
    Draw([&] { DevImguiDrawers::DrawPageControls(page, 3, *theme); });
    Tap(">");
    EXPECT_EQ(page, 1);
    Tap(">");
    // The first of these taps reaches page 2, the last of three. The second lands on the disabled
    // button and must leave the page there.
    Tap(">");
    EXPECT_EQ(page, 2);
    Tap("<");
    EXPECT_EQ(page, 1);
    EXPECT_EQ(Only("2 / 3").kind, GuiCommandKind::Label);
}

TEST_F(DevImguiDrawersTest, ProgressBarFillsItsInnerWidthInGreenAndReadsRoundedPercent) {
    const Platform::Rect rect{100, 200, 504, 60};
    Draw([&] {
        DevImguiDrawers::DrawProgressBar(rect, 0.456f, *theme);
        // An extra texture drawn after the bar, so that the command list also records the tint the
        // bar leaves behind.
        Gui::DrawTexture({0, 0, 1, 1}, *theme->Background());
    });
    const auto commands = GuiCommands().Commands();
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].kind, GuiCommandKind::Box);
    EXPECT_EQ(commands[0].rect, rect);
    EXPECT_EQ(commands[1].kind, GuiCommandKind::Texture);
    // A border of 2 on each side leaves 504 - 4 = 500 by 60 - 4 = 56. At 0.456 the fill is 228
    // wide and starts at 102, 202.
    EXPECT_NEAR(commands[1].rect.width, 500 * 0.456f, 0.01f);
    EXPECT_EQ(commands[1].rect.x, 102);
    EXPECT_EQ(commands[1].rect.y, 202);
    EXPECT_EQ(commands[1].rect.height, 56);
    EXPECT_TRUE(ColorNear(commands[1].backgroundTint, DevImguiTheme::GreenAccent));
    EXPECT_EQ(Testing::GuiText(commands[2]), "46%");
    EXPECT_EQ(commands[2].rect, rect);
    EXPECT_EQ(commands[2].style, &theme->ProgressLabel());
    // The tint was set back.
    EXPECT_EQ(commands[3].backgroundTint, (Color{1, 1, 1, 1}));
}

TEST_F(DevImguiDrawersTest, ProgressTextRoundsHalvesAwayFromZero) {
    const struct {
        float progress;
        const char* text;
    } cases[] = {{0, "0%"}, {0.125f, "13%"}, {1, "100%"}, {0.994f, "99%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Testing::GuiProbe* probe = Draw([&] { DevImguiDrawers::DrawProgressBar({0, 0, 100, 20}, c.progress, *theme); });
        EXPECT_EQ(GuiCommandsWithText(c.text).size(), 1u);
        Platform::DestroyImmediate(probe->GetGameObject());
    }
}

TEST_F(DevImguiDrawersTest, ANonNumberProgressReadsNaNAndItsFillIsNotDrawn) {
    Draw([&] { DevImguiDrawers::DrawProgressBar({0, 0, 100, 20}, std::nanf(""), *theme); });
    EXPECT_EQ(GuiCommandsWithText("NaN%").size(), 1u);
    // The recorded commands are also taken through the renderer, where a fill computed from this
    // progress would have a width that is not a number.
    Platform::RenderTarget frame(1080, 1920);
    Platform::SceneRenderer::Current().Render(frame);
}

TEST_F(DevImguiDrawersTest, HeaderPutsTheCloseButtonAtTheRightAndCallsOnClose) {
    int closed = 0;
    const std::function<void()> onClose = [&] { ++closed; };
    // The flag is captured by reference and read on every pass, so the close action can be taken
    // away without making a second probe.
    bool withAction = true;
    Draw([&] { DevImguiDrawers::DrawHeader("Bundles", *theme, withAction ? onClose : std::function<void()>{}); });
    const GuiCommand title = Only("Bundles");
    EXPECT_EQ(title.style, &theme->Header());
    EXPECT_EQ(title.rect.x, 0);
    const GuiCommand close = Only("X");
    // The button is 112 square and ends flush with the right edge: 1080 - 112 = 968.
    EXPECT_EQ(close.rect, (Platform::Rect{1080 - 112, 0, 112, 112}));
    Tap("X");
    EXPECT_EQ(closed, 1);
    withAction = false;
    // The button is still drawn without an action. Calling an empty std::function would throw, so
    // the press has to be ignored.
    Tap("X");
    EXPECT_EQ(closed, 1);
}

TEST_F(DevImguiDrawersTest, TintScopeColoursTheBackgroundsInsideItAndSetsTheColourBack) {
    Color inside{}, after{};
    Draw([&] {
        {
            DevImguiDrawers::TintScope scope(DevImguiTheme::RedAccent);
            inside = Gui::BackgroundColor();
            Gui::Button({0, 0, 100, 100}, "tinted", theme->Button());
        }
        // The inner block has ended, so the scope's destructor has already put the former colour
        // back.
        after = Gui::BackgroundColor();
        DevImguiDrawers::TintScope early(DevImguiTheme::MutedAccent);
        // Disposing ends the tint while the object is still alive, so the button below must be
        // drawn in white. The destructor runs later, at the end of the pass.
        early.Dispose();
        Gui::Button({0, 100, 100, 100}, "plain", theme->Button());
    });
    EXPECT_EQ(inside, DevImguiTheme::RedAccent);
    EXPECT_EQ(after, (Color{1, 1, 1, 1}));
    EXPECT_EQ(Only("tinted").backgroundTint, DevImguiTheme::RedAccent);
    EXPECT_EQ(Only("plain").backgroundTint, (Color{1, 1, 1, 1}));
}

}  // namespace
