/*
 * Draws GUI through a probe, renders the result into an off-screen target and compares single
 * pixels. RunFrames makes the probe issue its drawing, and Render then paints what was recorded,
 * so a frame has to run before a picture is taken. Screen and target share one size, which lets
 * tests use GUI coordinates as pixel positions. The last test watches the counter of render
 * changes instead of pixels.
 */
#include <gtest/gtest.h>

#include "platform/imgui/Gui.h"
#include "platform/imgui/GuiStyle.h"
#include "platform/render/RenderChanges.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasTestSupport.h"
#include "platform/render/RenderTestSupport.h"
#include "support/GuiProbe.h"
#include "support/PlatformTest.h"

namespace {

using Platform::Color32;
using Platform::Rect;
using Platform::Imgui::Gui;
using Platform::Imgui::GuiStyle;
using RenderTests::MakeTexture;
using RenderTests::Near;
using Testing::GuiProbe;

constexpr int Width = 200;
constexpr int Height = 300;

class GuiPaintingTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Platform::Screen::SetResolution(Width, Height);
    }

    // The frame as the renderer draws it now (rows bottom first).
    Platform::RenderTarget Render() {
        Platform::RenderTarget target(Width, Height);
        Platform::SceneRenderer::Current().Render(target);
        // The target's row 0 is the bottom one, so y is flipped: y = 0 reads row 299 of 300.
        return target;
    }

    // A pixel of the layer's coordinates (y down).
    static Color32 At(const Platform::RenderTarget& target, int x, int y) { return target.GetPixel(x, Height - 1 - y); }
};

TEST_F(GuiPaintingTest, DrawingsShowAboveTheCanvasesInTheirOrder) {
    Platform::UI::Canvas* canvas = UiTests::MakeCanvas("Canvas");
    canvas->SetRenderMode(Platform::UI::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(30000);
    UiTests::MakeImage("Blue", canvas->GetGameObject(), {0, 0, Width, Height})->SetColor({0, 0, 1, 1});
    const auto red = MakeTexture(4, 4, [](int, int) { return Color32{255, 0, 0, 255}; });
    const auto green = MakeTexture(4, 4, [](int, int) { return Color32{0, 255, 0, 255}; });
    GuiProbe::Make([&] {
        Gui::DrawTexture({20, 30, 100, 50}, *red);
        Gui::DrawTexture({60, 50, 100, 50}, *green);
        // The tint applies to drawings made after it, so the first two textures stay opaque.
        Gui::SetTint({1, 1, 1, 0.5f});
        Gui::DrawTexture({20, 200, 50, 50}, *red);
    });
    RunFrames(1);
    const Platform::RenderTarget frame = Render();
    EXPECT_EQ(At(frame, 30, 40), (Color32{255, 0, 0, 255}));
    // This pixel lies in both rectangles, and the one drawn later wins.
    EXPECT_EQ(At(frame, 100, 70), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(At(frame, 150, 150), (Color32{0, 0, 255, 255}));
    // Half of red over the blue canvas gives about 128 red and 127 blue. The tolerance of 2
    // absorbs rounding.
    EXPECT_TRUE(Near(At(frame, 40, 220), Color32{128, 0, 127, 255}, 2)) << At(frame, 40, 220);
}

TEST_F(GuiPaintingTest, BackgroundsAreNineSlicedAndTextIsDrawnInside) {
    // A white frame of 2 texels around a black centre: sliced, the frame stays 2 pixels wide.
    const auto framed = MakeTexture(8, 8, [](int x, int y) {
        const bool edge = x < 2 || y < 2 || x > 5 || y > 5;
        return edge ? Color32{255, 255, 255, 255} : Color32{0, 0, 0, 255};
    });
    GuiStyle style;
    style.normal = {framed.get(), {1, 1, 0, 1}};
    style.border = {2, 2, 2, 2};
    style.padding = {10, 10, 10, 10};
    style.fontSize = 40;
    style.alignment = Platform::TextAnchor::MiddleCenter;
    GuiProbe::Make([&] { Gui::Box({0, 0, Width, 100}, "MW", style); });
    RunFrames(1);
    const Platform::RenderTarget frame = Render();
    EXPECT_EQ(At(frame, 1, 50), (Color32{255, 255, 255, 255}));
    // Plain stretching would make the 2-texel frame 2 * 200 / 8 = 50 pixels wide and this pixel
    // white. Black here proves the slicing.
    EXPECT_EQ(At(frame, 3, 50), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(At(frame, 100, 98), (Color32{255, 255, 255, 255}));
    int yellow = 0;
    // Searches the box less its padding. The texture has only black and white, so yellow can come
    // only from the text; counting with a wide tolerance avoids relying on exact glyph shapes and
    // their smoothed edges.
    for (int y = 10; y < 90; ++y)
        for (int x = 10; x < Width - 10; ++x)
            if (Near(At(frame, x, y), Color32{255, 255, 0, 255}, 40)) ++yellow;
    EXPECT_GT(yellow, 50);
}

TEST_F(GuiPaintingTest, ARepaintNotesARenderChangeOnlyWhenItDrawsSomethingElse) {
    const auto red = MakeTexture(2, 2, [](int, int) { return Color32{255, 0, 0, 255}; });
    float x = 10;
    GuiProbe* probe = GuiProbe::Make([&] { Gui::DrawTexture({x, 10, 20, 20}, *red); });
    // The first frames may note changes while the picture builds up, so the baseline is taken
    // after two.
    RunFrames(2);
    const auto settled = Platform::RenderChanges::Count();
    RunFrames(2);
    EXPECT_EQ(Platform::RenderChanges::Count(), settled);
    // The probe captured x by reference, so its next repaint draws elsewhere and has to be noted.
    x = 40;
    RunFrames(1);
    EXPECT_GT(Platform::RenderChanges::Count(), settled);
    Platform::DestroyImmediate(probe->GetGameObject());
    RunFrames(1);
    // With the probe gone, the next frame must also drop the drawings it left behind.
    EXPECT_TRUE(Testing::GuiCommands().Empty());
}

}  // namespace
