/*
 * Checks the sizes that images and texts ask of a layout, along with the range of an image's fill
 * amount and the font size that best fit picks. Image sizes are exact, worked out from the sprite,
 * its pixels per unit and the canvas's reference pixels. Text sizes depend on the font, so those
 * tests compare one measurement with another, such as a wrapped block with a single line, and
 * expect a fixed number only where there is nothing to measure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "platform/render/Font.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/PlatformTest.h"

namespace UiTests {
namespace {

using Platform::GameObject;
using Platform::HorizontalWrapMode;
using Platform::Sprite;
using Platform::Vector2;
using Platform::UI::Canvas;
using Platform::UI::Image;
using Platform::UI::Text;

class LayoutMetricsTest : public Testing::PlatformTest {};

TEST_F(LayoutMetricsTest, AnImagePrefersItsSpritesSizeInCanvasUnits) {
    struct Case {
        const char* name;
        float pixelsPerUnit;
        Image::Type type;
        float canvasReferencePixels;
        Vector2 expected;
    };
    // The size is sprite pixels times the canvas's reference pixels divided by the sprite's pixels
    // per unit: 64 x 32 at 200 on a reference of 100 gives 32 x 16. Sliced and tiled images take
    // the sums of opposite borders instead, 5 + 7 = 12 by 6 + 8 = 14, which doubles at 50 pixels
    // per unit. With 0 pixels per unit the answer must be 0, not the result of a division by zero.
    const std::vector<Case> cases{
        {"one sprite pixel per canvas unit", 100, Image::Type::Simple, 100, {64, 32}},
        {"a denser sprite", 200, Image::Type::Simple, 100, {32, 16}},
        {"a canvas of fewer reference pixels", 100, Image::Type::Simple, 50, {32, 16}},
        {"filled", 100, Image::Type::Filled, 100, {64, 32}},
        {"sliced: its borders", 100, Image::Type::Sliced, 100, {12, 14}},
        {"tiled: its borders", 50, Image::Type::Tiled, 100, {24, 28}},
        {"a sprite without pixels per unit", 0, Image::Type::Simple, 100, {0, 0}},
    };
    Sprite sprite;
    // The rectangle's offset of 10, 20 must not enter the size. The four borders all differ, so
    // adding the wrong pair would show: 5 + 6 is 11, not 12.
    sprite.rect = {10, 20, 64, 32};
    sprite.border = {5, 6, 7, 8};
    for (const Case& c : cases) {
        // Each row builds its own canvas and destroys it at the end, so no row sees another's
        // reference pixels.
        Canvas* canvas = MakeCanvas("Canvas", nullptr, false);
        auto* scaler = ObjectOf(canvas)->AddComponent<Platform::UI::CanvasScaler>();
        scaler->SetReferencePixelsPerUnit(c.canvasReferencePixels);
        Image* image = MakeImage("Image", ObjectOf(canvas), {0, 0, 10, 10});
        sprite.pixelsPerUnit = c.pixelsPerUnit;
        image->SetSprite(&sprite);
        image->SetType(c.type);
        EXPECT_FLOAT_EQ(image->PreferredWidth(), c.expected.x) << c.name;
        EXPECT_FLOAT_EQ(image->PreferredHeight(), c.expected.y) << c.name;
        Platform::DestroyImmediate(ObjectOf(canvas));
    }
    auto* bare = GameObject::CreateUI("Bare")->AddComponent<Image>();
    EXPECT_EQ(bare->PreferredWidth(), 0) << "no sprite";
    // The last row left this at 0. At 100 pixels per unit, a width of 64 means that the reference
    // used without a canvas is 100 as well.
    sprite.pixelsPerUnit = 100;
    bare->SetSprite(&sprite);
    EXPECT_FLOAT_EQ(bare->PreferredWidth(), 64) << "outside a canvas, at the default reference";
}

TEST_F(LayoutMetricsTest, AFillAmountStaysAFraction) {
    auto* image = GameObject::CreateUI("Image")->AddComponent<Image>();
    // Values are clamped to the range 0 to 1. NAN needs care of its own, since it compares false
    // with both bounds; it has to end up as 0.
    for (auto [given, kept] : std::vector<std::pair<float, float>>{{0.25f, 0.25f}, {1.5f, 1}, {-1, 0}, {NAN, 0}}) {
        image->SetFillAmount(given);
        EXPECT_EQ(image->FillAmount(), kept) << given;
    }
}

class TextMetricsTest : public Testing::PlatformTest {
protected:
    // Makes a text with the default font in a rectangle of the given width and a height of 50.
    // Font size, wrapping and line spacing keep their defaults unless a test sets them.
    Text* MakeText(const std::string& content, float width) {
        GameObject* object = GameObject::CreateUI("Text");
        RectOf(object)->SetSizeDelta({width, 50});
        auto* text = object->AddComponent<Text>();
        text->SetFont(&Platform::Font::Default());
        text->SetText(content);
        return text;
    }
};

TEST_F(TextMetricsTest, PreferredWidthIsTheUnwrappedLineAndGrowsWithTextAndSize) {
    Text* text = MakeText("Hi", 10);
    const float shortWidth = text->PreferredWidth();
    EXPECT_GT(shortWidth, 0);
    text->SetText("Hi there, a longer line");
    const float longWidth = text->PreferredWidth();
    EXPECT_GT(longWidth, 10) << "not wrapped in the narrow rectangle";
    // The text started at size 14. The tolerance of a tenth allows for glyph widths that do not
    // scale exactly.
    text->SetFontSize(28);
    EXPECT_NEAR(text->PreferredWidth(), 2 * longWidth, 0.1f * longWidth) << "twice the size, about twice as wide";
    text->SetText("<b>Hi</b>");
    // Back to the size at which shortWidth was measured, so that the bold style is the only
    // difference left.
    text->SetFontSize(14);
    EXPECT_GT(text->PreferredWidth(), shortWidth) << "the tags are markup: bold is wider, the tags take no room";
    EXPECT_LT(text->PreferredWidth(), 2 * shortWidth);
}

TEST_F(TextMetricsTest, PreferredHeightWrapsInTheRectangleWidthUnlessTheTextOverflows) {
    Text* wide = MakeText("one two three four five six", 2000);
    // A width of 2000 holds the sentence on one line, which makes this height the unit for the
    // checks below.
    const float oneLine = wide->PreferredHeight();
    EXPECT_GT(oneLine, 0);
    Text* narrow = MakeText("one two three four five six", 60);
    const float lines = narrow->PreferredHeight() / oneLine;
    EXPECT_GE(lines, 3) << "wrapped into several lines";
    EXPECT_NEAR(lines, std::round(lines), 1e-3f) << "whole lines";
    // Once the text may overflow, the width of 60 no longer breaks it, so the height falls back to
    // one line.
    narrow->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_FLOAT_EQ(narrow->PreferredHeight(), oneLine);
    // Line spacing counts towards the height even when there is a single line.
    narrow->SetLineSpacing(2);
    EXPECT_GT(narrow->PreferredHeight(), oneLine);
}

TEST_F(TextMetricsTest, BestFitTakesTheLargestSizeBetweenTheBoundsThatFitsTheRectangle) {
    // One line at size 20 is the measure: a rectangle of exactly that height fits size 20.
    Text* probe = MakeText("Level", 4000);
    probe->SetFontSize(20);
    probe->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    // Measured with overflow on, so both numbers belong to one unbroken line.
    const Platform::Vector2 line20{probe->PreferredWidth(), probe->PreferredHeight()};
    struct Case {
        const char* name;
        Platform::Vector2 rect;
        HorizontalWrapMode overflow;
        int min, max;
        int expected;
    };
    // Where a rectangle matches the measured line in height or width, size 21 would already be too
    // large, so the search must stop at 20. When the bounds cross, as with 12 and 8, the minimum
    // wins.
    const Case cases[] = {
        {"roomy: the maximum", {4000, 4000}, HorizontalWrapMode::Overflow, 12, 36, 36},
        {"the line's own height", {4000, line20.y}, HorizontalWrapMode::Overflow, 12, 36, 20},
        {"the line's own width, unwrapped", {line20.x, 4000}, HorizontalWrapMode::Overflow, 12, 36, 20},
        {"nothing fits: the minimum", {1, 1}, HorizontalWrapMode::Overflow, 12, 36, 12},
        {"a maximum below the minimum", {4000, 4000}, HorizontalWrapMode::Overflow, 12, 8, 12},
        {"wrapping: the height decides", {line20.x, line20.y}, HorizontalWrapMode::Wrap, 12, 36, 20},
    };
    for (const Case& c : cases) {
        Text* text = MakeText("Level", c.rect.x);
        // MakeText fixes the height at 50, so the row's own height has to be set here.
        RectOf(text->GetGameObject())->SetSizeDelta(c.rect);
        text->SetHorizontalOverflow(c.overflow);
        // 90 lies outside the bounds of every row, so the result tells whether best fit or the
        // plain font size was used.
        text->SetFontSize(90);
        text->SetResizeTextForBestFit(true);
        text->SetResizeTextMinSize(c.min);
        text->SetResizeTextMaxSize(c.max);
        EXPECT_EQ(text->GetGenerationSettings(c.rect).fontSize, c.expected) << c.name;
        text->SetResizeTextForBestFit(false);
        EXPECT_EQ(text->GetGenerationSettings(c.rect).fontSize, 90) << c.name << ": off, the font size";
    }
}

TEST_F(TextMetricsTest, WithoutAFontOrCharactersThereIsNothingToMeasure) {
    Text* empty = MakeText("", 100);
    EXPECT_EQ(empty->PreferredWidth(), 0);
    EXPECT_EQ(empty->PreferredHeight(), 0);
    // Built without MakeText, which would have set a font.
    auto* fontless = GameObject::CreateUI("Fontless")->AddComponent<Text>();
    fontless->SetText("words");
    EXPECT_EQ(fontless->PreferredWidth(), 0);
    EXPECT_EQ(fontless->PreferredHeight(), 0);
}

}  // namespace
}  // namespace UiTests
