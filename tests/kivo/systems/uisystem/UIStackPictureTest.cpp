// What the player sees of the stack: the screens, the dimmer between them and the overlays, read
// from rendered frames (PictureTestSupport.h keeps them as pictures when asked).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PictureTestSupport.h"
#include "UISystemTestSupport.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"

namespace UITesting {
namespace {

constexpr int Width = 120;
// The same numbers set the screen resolution and the size of the rendered picture, so a pixel
// coordinate in a test is also a place on the screen.
constexpr int Height = 200;

class GreenHomeViewController : public ViewController<> {
public:
    void Initialize() override {}
};

class RedPopupViewController : public ViewController<> {
public:
    void Initialize() override {}
    // With half alpha, the green of 255 below the dimmer comes out as 127.5, which the picture
    // test expects as 128.
    Kivo::Core::Types::Optional::OptionalValue<float> PopupBackgroundAlpha() const override { return 0.5f; }
};

Platform::GameObject* ColouredChild(Platform::GameObject& root, Platform::Color color, Platform::Vector2 size) {
    Platform::GameObject* panel = Platform::GameObject::CreateUI("Panel");
    panel->GetTransform()->SetParent(root.GetTransform(), false);
    auto* rect = static_cast<Platform::RectTransform*>(panel->GetTransform());
    // A zero width selects stretching, so {} fills the whole root, while {40, 40} gives a small
    // panel that covers the centre at (60, 100) but not the corner at (5, 5).
    if (size.x == 0) {
        Kivo::Core::Utilities::Engine::RectTransformUtilities::Stretch(*rect);
    } else {
        rect->SetSizeDelta(size);
    }
    panel->AddComponent<Platform::UI::Image>()->SetColor(color);
    return panel;
}

class UIStackPictureTest : public UIAdminTest {
protected:
    void SetUp() override {
        // The base set-up has to come first: it resets the admin, registers the loading templates
        // looked up below and creates _mainCanvas.
        UIAdminTest::SetUp();
        Platform::Screen::SetResolution(Width, Height);
        auto config = std::make_shared<UIAdminConfig>();
        config->LoadingTemplate = Platform::PrefabLibrary::Find(LoadingTemplates::LoadingViewName);
        // The level loading view is set here as well because the second test covers a level load,
        // which InitializeAdmin of the base fixture makes no provision for.
        config->LevelLoadingTemplate = Platform::PrefabLibrary::Find(LoadingTemplates::LevelLoadingViewName);
        std::vector<ViewControllerTemplate> screens{
            ScreenTemplate<GreenHomeViewController>("Home", 0,
                                                    [](Platform::GameObject& root, GreenHomeViewController&) {
                                                        ColouredChild(root, {0, 1, 0, 1}, {});
                                                    }),
            ScreenTemplate<RedPopupViewController>("Popup", 1.0f, [](Platform::GameObject& root, RedPopupViewController&) {
                ColouredChild(root, {1, 0, 0, 1}, {40, 40});
            })};
        UIAdmin::Initialize(config, std::make_shared<ViewControllerContainer>(std::move(screens)), _mainCanvas, nullptr);
    }

    Platform::Color32 PixelAfterRender(int x, int y, const char* picture) {
        // Each call renders afresh without advancing time, so two calls with no Tick between them
        // read the same state, and the same picture name can serve both.
        return RenderPicture(Width, Height, picture)->GetPixel(x, y);
    }
};

TEST_F(UIStackPictureTest, ThePopupDimsTheScreenBelowItAndHidingItBringsItBack) {
    UIAdmin::Show<GreenHomeViewController>();
    Tick();
    EXPECT_THAT(PixelAfterRender(5, 5, "1-home.png"), IsColour(0, 255, 0));

    UIAdmin::Show<RedPopupViewController>();
    Tick(6);
    // The corner lies outside the red panel, so it shows the dimmed home screen; the centre below
    // shows that the popup itself is drawn above the dimmer.
    EXPECT_THAT(PixelAfterRender(5, 5, "2-popup.png"), IsColour(0, 128, 1));
    EXPECT_THAT(PixelAfterRender(Width / 2, Height / 2, "2-popup.png"), IsColour(255, 0, 0));

    UIAdmin::Hide<RedPopupViewController>();
    Tick(6);
    EXPECT_THAT(PixelAfterRender(5, 5, "3-hidden.png"), IsColour(0, 255, 0));
    EXPECT_THAT(PixelAfterRender(Width / 2, Height / 2, "3-hidden.png"), IsColour(0, 255, 0));
}

TEST_F(UIStackPictureTest, TheSplashCoversTheScreensUntilItIsLiftedAndALevelLoadIsCoveredToo) {
    // No task is passed, so nothing ends this loading by itself; the splash stays until
    // HideManualLoading is called.
    UIAdmin::ShowLoading(nullptr, true, true, true).Forget();
    UIAdmin::Show<GreenHomeViewController>();
    Tick();
    // Home is already shown at this point. The check asks only that its green is covered and
    // leaves the splash's own colour open.
    EXPECT_THAT(PixelAfterRender(5, 5, "4-splash.png"), ::testing::Not(IsColour(0, 255, 0)));
    UIAdmin::HideManualLoading(nullptr);
    Tick(6);
    EXPECT_THAT(PixelAfterRender(5, 5, "5-lifted.png"), IsColour(0, 255, 0));

    bool loaded = false;
    UIAdmin::ShowLoading([&]() -> Platform::Task<> {
        // The flag is captured by reference, so the task has to run while this test body is still
        // alive; the ticks below drive it.
        loaded = true;
        co_return;
    }, false, false, false).Forget();
    Tick(5);
    EXPECT_THAT(PixelAfterRender(5, 5, "6-level-loading.png"), IsColour(0, 0, 5));
    Tick(3);
    EXPECT_TRUE(loaded);
    Tick(6);
    // Home was not shown again after the load, so the green proves that it stayed on the stack
    // under the cover.
    EXPECT_THAT(PixelAfterRender(5, 5, "7-level-loaded.png"), IsColour(0, 255, 0));
}

}  // namespace
}  // namespace UITesting
