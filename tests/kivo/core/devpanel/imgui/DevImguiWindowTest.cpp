// The developer window: its object, canvas and blocker, its themed column and its theme's life.

#include "kivo/core/devpanel/imgui/DevImguiWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/imgui/GuiLayout.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasTestSupport.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "support/GuiProbe.h"
#include "support/PlatformTest.h"

namespace {

using Kivo::Core::DevPanel::Imgui::DevImguiTheme;
using Kivo::Core::DevPanel::Imgui::DevImguiWindow;
using Platform::Imgui::GuiLayout;
using Testing::GuiCommands;
using Testing::GuiCommandsWithText;

// Smallest window with visible content: it counts its draws and emits one label that the tests can
// find by its text.
class HelloWindow : public DevImguiWindow {
public:
    int draws = 0;

protected:
    void DrawContent() override {
        // This counts GUI passes, not frames; a frame has a layout and a repaint pass, so it
        // normally grows by two per frame.
        ++draws;
        // Theme() can be dereferenced here because the window makes its theme before it asks for
        // content.
        GuiLayout::Label("Hello", Theme()->Label());
    }
};

// Draws one full-width themed button, whose rounded shape and text the screenshot test samples.
class ButtonWindow : public DevImguiWindow {
protected:
    void DrawContent() override { GuiLayout::Button("Load bundle", Theme()->Button()); }
};

class DevImguiWindowTest : public Testing::PlatformTest {};

// 8-bit channels within one step.
bool Near(Platform::Color32 actual, Platform::Color32 expected) {
    // One step of slack absorbs the rounding when float colours are blended and stored in 8 bits.
    return std::abs(actual.r - expected.r) <= 1 && std::abs(actual.g - expected.g) <= 1 &&
           std::abs(actual.b - expected.b) <= 1 && std::abs(actual.a - expected.a) <= 1;
}

TEST_F(DevImguiWindowTest, CreateGivesAHiddenWindowWithItsOverlayCanvasAndBlocker) {
    HelloWindow* window = DevImguiWindow::Create<HelloWindow>("Bundle Tester");
    Platform::GameObject* object = window->GetGameObject();
    EXPECT_EQ(object->Name(), "Bundle Tester");
    // The window starts inactive, so nothing is drawn and no touch is blocked until
    // SetVisible(true).
    EXPECT_FALSE(object->ActiveSelf());
    auto* canvas = object->GetComponent<Platform::UI::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetRenderMode(), Platform::UI::RenderMode::ScreenSpaceOverlay);
    // The high order puts the window's canvas above ordinary ones; the blocker test below uses a
    // canvas at 100.
    EXPECT_EQ(canvas->SortingOrder(), 900);
    auto* scaler = object->GetComponent<Platform::UI::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->GetUiScaleMode(), Platform::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->ReferenceResolution(), (Platform::Vector2{1080, 1920}));
    // Halfway between matching the width and matching the height of the reference resolution.
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 0.5f);
    EXPECT_NE(object->GetComponent<Platform::UI::GraphicRaycaster>(), nullptr);

    ASSERT_EQ(object->GetTransform()->ChildCount(), 1);
    Platform::Transform* blocker = object->GetTransform()->GetChild(0);
    EXPECT_EQ(blocker->GetGameObject()->Name(), "Blocker");
    // The cast is unchecked, so it relies on the blocker having been made with a RectTransform, as
    // UI objects are.
    auto* rect = static_cast<Platform::RectTransform*>(blocker);
    // Anchors from (0, 0) to (1, 1) with a zero size delta make the blocker fill its parent at
    // whatever size the canvas has.
    EXPECT_EQ(rect->AnchorMin(), (Platform::Vector2{0, 0}));
    EXPECT_EQ(rect->AnchorMax(), (Platform::Vector2{1, 1}));
    EXPECT_EQ(rect->SizeDelta(), (Platform::Vector2{0, 0}));
    auto* image = blocker->GetGameObject()->GetComponent<Platform::UI::Image>();
    ASSERT_NE(image, nullptr);
    // Fully transparent, so it does not show, yet as an Image it can still take raycasts, which is
    // what stops the touches.
    EXPECT_EQ(image->GetColor(), (Platform::Color{0, 0, 0, 0}));

    RunFrames(2);
    EXPECT_EQ(window->draws, 0);
    EXPECT_TRUE(GuiCommands().Empty());
}

TEST_F(DevImguiWindowTest, ShownItDrawsTheBackgroundThenItsContentBelowTheSafeAreasTop) {
    // The expected tops fit the larger of 40 and the safe area's y, plus the box's padding of 48:
    // y = 0 gives 40 + 48 = 88 and y = 80 gives 80 + 48 = 128.
    const struct {
        float safeAreaY;
        float contentTop;
    } cases[] = {{0, 40 + 48}, {80, 80 + 48}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.safeAreaY);
        Platform::Screen::SetSafeArea({0, c.safeAreaY, 1080, 1920 - c.safeAreaY});
        HelloWindow* window = DevImguiWindow::Create<HelloWindow>("Window");
        window->SetVisible(true);
        RunFrames(1);
        const auto commands = GuiCommands().Commands();
        // Asserted first because front() on an empty list is undefined.
        ASSERT_GE(commands.size(), 2u);
        EXPECT_EQ(commands.front().kind, Platform::Imgui::GuiCommandKind::Texture);
        EXPECT_EQ(commands.front().rect, (Platform::Rect{0, 0, 1080, 1920}));
        EXPECT_EQ(commands.front().texture.GetOrNull(), window->Theme()->Background());
        const auto hello = GuiCommandsWithText("Hello");
        ASSERT_EQ(hello.size(), 1u);
        EXPECT_EQ(hello.front().rect.y, c.contentTop);
        EXPECT_EQ(hello.front().rect.x, 48);
        // The box's padding of 48 on both sides leaves 1080 - 96 = 984 for the label.
        EXPECT_EQ(hello.front().rect.width, 1080 - 96);
        // Without this the first case's window would still draw in the second, and two "Hello"
        // labels would be found.
        Platform::DestroyImmediate(window->GetGameObject());
    }
}

TEST_F(DevImguiWindowTest, TheThemeIsMadeOnceAndDisposedWithTheWindow) {
    HelloWindow* window = DevImguiWindow::Create<HelloWindow>("Window");
    // Making the theme needs a GUI pass, so it waits until the window first draws instead of
    // happening in Create.
    EXPECT_EQ(window->Theme(), nullptr);
    window->SetVisible(true);
    RunFrames(1);
    DevImguiTheme* theme = window->Theme();
    ASSERT_NE(theme, nullptr);
    const Platform::Texture2D* background = theme->Background();
    RunFrames(3);
    EXPECT_EQ(window->Theme(), theme);
    EXPECT_EQ(theme->Background(), background);
    // One frame plus three more, with two passes each, gives at least 8 draws that all shared the
    // same theme.
    EXPECT_GE(window->draws, 8);
    // The reference is taken before the window goes, because the theme cannot be asked afterwards,
    // whereas a Ref can still report that its target is dead.
    const Platform::Ref<const Platform::Texture2D> texture = background;
    Platform::DestroyImmediate(window->GetGameObject());
    EXPECT_FALSE(texture.IsAlive());
}

TEST_F(DevImguiWindowTest, WhileShownItsBlockerTakesTheTouchesMeantForCanvasesBelow) {
    Platform::GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();
    Platform::UI::Canvas* below = UiTests::MakeCanvas("Below");
    below->SetSortingOrder(100);
    // The button covers the whole reference screen, so the tap at (500, 500) must hit it unless
    // something above takes the touch.
    UiTests::ClickCounter* button = UiTests::MakeCountingButton(below->GetGameObject(), {0, 0, 1080, 1920});
    HelloWindow* window = DevImguiWindow::Create<HelloWindow>("Window");
    RunFrames(1);
    // Control case with the window still hidden: it proves that a tap does reach the button, so
    // the unchanged count further down means it was blocked and not missed.
    Testing::TapGuiRect({500, 500, 10, 10});
    RunFrames(3);
    EXPECT_EQ(button->clicks, 1);
    window->SetVisible(true);
    // Gives the newly shown canvas a frame to take its place before the tap is sent.
    RunFrames(1);
    Testing::TapGuiRect({500, 500, 10, 10});
    RunFrames(3);
    EXPECT_EQ(button->clicks, 1);
}

TEST_F(DevImguiWindowTest, TheScreenshotShowsTheThemedWindowOverTheCanvases) {
    Platform::UI::Canvas* below = UiTests::MakeCanvas("Below");
    // A white layer underneath makes a gap in the window's background, or a window drawn below the
    // canvases, show up in the sampled pixels.
    UiTests::MakeImage("White", below->GetGameObject(), {0, 0, 1080, 1920})->SetColor({1, 1, 1, 1});
    DevImguiWindow::Create<ButtonWindow>("Window")->SetVisible(true);
    RunFrames(1);
    const auto buttons = GuiCommandsWithText("Load bundle");
    ASSERT_EQ(buttons.size(), 1u);
    const Platform::Rect button = buttons.front().rect;
    // The top is 40 + 48 = 88, the width 1080 - 96 = 984 and the height the button style's fixed
    // 112.
    EXPECT_EQ(button, (Platform::Rect{48, 88, 1080 - 96, 112}));

    Platform::RenderTarget frame(1080, 1920);
    Platform::SceneRenderer::Current().Render(frame);
    // The layer measures from the top, the frame's rows from the bottom.
    auto at = [&](float x, float y) { return frame.GetPixel(static_cast<int>(x), 1919 - static_cast<int>(y)); };
    // These are the theme's float colours in 8 bits: 0.06, 0.07, 0.14 times 255 round to 15, 18,
    // 36, and 0.18, 0.22, 0.38 to 46, 56, 97.
    const Platform::Color32 background{15, 18, 36, 255}, buttonColour{46, 56, 97, 255};
    EXPECT_TRUE(Near(at(10, 10), background)) << int(at(10, 10).r);
    EXPECT_TRUE(Near(at(540, 1800), background));
    // The button's edge is its flat colour; its corner pixel is rounded off to the background.
    EXPECT_TRUE(Near(at(button.x + 4, button.y + button.height / 2), buttonColour));
    EXPECT_TRUE(Near(at(button.x, button.y), background));
    // White text in the button's middle.
    int light = 0;
    // The scan keeps 20 rows away from the top and bottom edges and covers the columns around the
    // centre at 540. The button's own red is about 46, so a red above 200 can only come from the
    // text.
    for (float y = button.y + 20; y < button.y + button.height - 20; ++y)
        for (float x = 300; x < 780; ++x)
            if (at(x, y).r > 200) ++light;
    EXPECT_GT(light, 100);
}

}  // namespace
