// The arcade promotion popup in an AppStore build: its remote settings, the pacing counters, the
// cold-start and after-ad triggers, its analytics, its buttons and its picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/android/ActivityStarts.h"
#include "platform/render/Color32.h"
#include "platform/render/Screen.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/UserData.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/core/tools/ArcadePromotion.h"
#include "sdk/core/tools/ArcadePromotionManager.h"
#include "sdk/gamedata/AnalyticsTest.h"
#include "sdk/monetization/AdCallbacks.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Core::ResourceData;
using Velmo::Ostrel::Core::Store;
using Velmo::Ostrel::Core::UserData;
using Velmo::Ostrel::Monetization::AdCallbacks;
using Velmo::Ostrel::Tools::ArcadePromotion;
using Velmo::Ostrel::Tools::ArcadePromotionManager;

class ArcadePromotionManagerTest : public AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        ResourceData::OverrideBuildStore(Store::AppStore);
        Platform::Screen::SetResolution(1080, 1920);
    }
    void TearDown() override {
        ResourceData::OverrideBuildStore(std::nullopt);
        AnalyticsTest::TearDown();
    }
    // The remote settings, fetched as the start-up fetches them, then the late start-up step.
    void Start(const std::string& config) {
        Serve(ArcadePromotionManager::ARCADE_PROMOTION_KEY, config);
        StartAnalytics();
        ShowInfo();
        ArcadePromotionManager::Init();
    }
    // A cold start ends: the build's first scene (index 0) is left; later loads leave others.
    void LeaveFirstScene() { Engine().Scenes().LoadScene("Next"); }
    std::vector<json> Shown() const { return Events(ArcadePromotionManager::POPUP_SHOWN_EVENT_NAME); }
    static std::vector<std::string> Opened() {
        std::vector<std::string> urls;
        for (const Platform::Intent& intent : Platform::ActivityStarts::Started()) urls.push_back(intent.data);
        return urls;
    }
    static ArcadePromotion* Popup() {
        Platform::GameObject* popup = ArcadePromotionManager::PopupInstance();
        return popup ? popup->GetComponent<ArcadePromotion>() : nullptr;
    }
};

TEST_F(ArcadePromotionManagerTest, WithoutSettingsTheFeatureIsInactive) {
    const ArcadePromotionManager::ArcadePromotionConfig defaults;
    EXPECT_FALSE(defaults.isActive);
    EXPECT_EQ(defaults.coldStartConfig.frequency, -1);
    EXPECT_EQ(defaults.afterAdConfig.maxShowCount, -1);
    EXPECT_TRUE(defaults.afterAdConfig.enabled);
    Start("not json");
    EXPECT_TRUE(Lines("CROSSPROMO").empty());
}

TEST_F(ArcadePromotionManagerTest, AnotherStoreStopsAtTheStoreTest) {
    ResourceData::OverrideBuildStore(Store::PlayStore);
    Start(R"({"active": true, "cold_start_config": {"frequency": 0, "max_show_count": 9}})");
    LeaveFirstScene();
    EXPECT_TRUE(Lines("CROSSPROMO").empty());
    EXPECT_EQ(ArcadePromotionManager::PopupInstance(), nullptr);
}

TEST_F(ArcadePromotionManagerTest, MaxShowCountsOfMinusOneNeverHook) {
    Start(R"({"active": true, "cold_start_config": {"frequency": 0}, "after_ad_config": {"frequency": 0}})");
    EXPECT_EQ(Lines("CROSSPROMO"), std::vector<std::string>{"Arcade Promotion Manager Initialized"});
    LeaveFirstScene();
    AdCallbacks::RaiseInterstitialAdDismissed();
    EXPECT_EQ(ArcadePromotionManager::PopupInstance(), nullptr);
}

TEST_F(ArcadePromotionManagerTest, TheColdStartPopupShowsOnTheFourthOpeningWithFrequencyThree) {
    Start(R"({"active": true, "affiliate_links": ["https://store.example/cold", "https://store.example/ad"],
              "cold_start_config": {"frequency": 3, "max_show_count": 5}})");
    for (int opening = 0; opening < 3; ++opening) {
        Engine().Scenes().LoadFirstScene("Main");
        LeaveFirstScene();
        Engine().Scenes().LoadScene("Level");  // leaves build index 1: not a cold start
        EXPECT_EQ(ArcadePromotionManager::PopupInstance(), nullptr) << opening;
    }
    Engine().Scenes().LoadFirstScene("Main");
    LeaveFirstScene();
    EXPECT_NE(Popup(), nullptr);
    EXPECT_EQ(Lines("CROSSPROMO"),
              (std::vector<std::string>{"Arcade Promotion Manager Initialized", "Arcade Promotion Cold Start Hooked",
                                        "Remaining cold opens until next show: 2", "Remaining cold opens until next show: 1",
                                        "Remaining cold opens until next show: 0", "Remaining cold opens until next show: -1",
                                        "Showing Arcade Promotion Cold Start Popup"}));
    EXPECT_EQ(ArcadePromotionManager::GetColdOpenCount(), 0);
    EXPECT_EQ(ArcadePromotionManager::GetColdStartShowCount(), 1);
    RunFrames(1);
    EXPECT_EQ(Shown(), (std::vector<json>{json{{"type", 0}}}));
    Popup()->_playNowButton->onClick.Invoke();
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://store.example/cold"});
    EXPECT_NE(ArcadePromotionManager::PopupInstance(), nullptr) << "the popup stays open";
    RunFrames(1);
    EXPECT_EQ(Events(ArcadePromotionManager::BUTTON_CLICK_EVENT_NAME), (std::vector<json>{json{{"type", 0}}}));
}

TEST_F(ArcadePromotionManagerTest, AfterAnInterstitialThePopupFollowsTheLevelsSinceTheLastShow) {
    Start(R"({"active": true, "affiliate_links": ["https://store.example/only"],
              "after_ad_config": {"frequency": 5, "min_level": 2, "max_show_count": 1}})");
    EXPECT_EQ(Lines("CROSSPROMO").size(), 1u) << "progress 0 is under the minimum level";
    UserData::SetProgress(2);
    ArcadePromotionManager::HookAfterAds();
    UserData::SetProgress(4);
    AdCallbacks::RaiseInterstitialAdDismissed();
    EXPECT_EQ(ArcadePromotionManager::PopupInstance(), nullptr);
    UserData::SetProgress(5);
    AdCallbacks::RaiseInterstitialAdDismissed();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(ArcadePromotionManager::GetLastShownLevel(), 5);
    EXPECT_EQ(ArcadePromotionManager::GetAfterAdShowCount(), 1);
    EXPECT_EQ(Lines("CROSSPROMO").back(), "Showing Arcade Promotion After Ad Popup");
    EXPECT_EQ(Lines("CROSSPROMO")[2], "Remaining level until next show: 1");
    Popup()->_playNowButton->onClick.Invoke();
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://store.example/only"}) << "the first link for a missing index";
    RunFrames(1);
    EXPECT_EQ(Shown(), (std::vector<json>{json{{"type", 1}}}));
    EXPECT_EQ(Events(ArcadePromotionManager::BUTTON_CLICK_EVENT_NAME), (std::vector<json>{json{{"type", 1}}}));
}

TEST_F(ArcadePromotionManagerTest, TheCloseButtonDestroysThePopupInARoutineAndPressesAfterwardsDoNothing) {
    Start(R"({"active": true, "cold_start_config": {"frequency": 0, "max_show_count": 1}})");
    LeaveFirstScene();
    ArcadePromotion* popup = Popup();
    ASSERT_NE(popup, nullptr);
    Platform::Ref<Platform::GameObject> object = popup->GetGameObject();
    EXPECT_EQ(object->GetTransform()->Parent(), &Velmo::Ostrel::Core::Internal::UIElements::CanvasTransform())
        << "under the SDK canvas";
    popup->_closeButton->onClick.Invoke();
    EXPECT_EQ(ArcadePromotionManager::PopupInstance(), nullptr);
    EXPECT_NE(object.GetOrNull(), nullptr) << "destroyed by the routine, not in the click";
    RunFrames(3);
    EXPECT_EQ(object.GetOrNull(), nullptr);
    ArcadePromotionManager::ClosePopup();
    ArcadePromotionManager::RedirectToStore();
    EXPECT_TRUE(Opened().empty()) << "no link configured";
}

TEST_F(ArcadePromotionManagerTest, ThePopupShowsItsCardAndButtonsOverTheGame) {
    Start(R"({"active": true, "cold_start_config": {"frequency": 0, "max_show_count": 1}})");
    LeaveFirstScene();
    ASSERT_NE(Popup(), nullptr);
    Platform::ScreenCapture::CaptureScreenshot("arcade-promotion.png");
    RunFrames(1);
    WaitForThreadPool();
    ASSERT_TRUE(std::filesystem::exists(DataDir() / "arcade-promotion.png"));
    const Platform::RenderTarget& frame = Platform::SceneRenderer::Current().Frame();
    auto green = [](Platform::Color32 c) { return c.g > 120 && c.g > c.r + 40 && c.g > c.b + 40; };
    auto red = [](Platform::Color32 c) { return c.r > 150 && c.r > c.g + 60 && c.r > c.b + 60; };
    auto purple = [](Platform::Color32 c) { return c.b > c.g + 40 && c.r > c.g + 20; };
    auto dark = [](Platform::Color32 c) { return c.r < 40 && c.g < 40 && c.b < 40; };
    EXPECT_TRUE(green(frame.GetPixel(260, 600))) << "the play button";
    EXPECT_TRUE(red(frame.GetPixel(880, 1450))) << "the close button at the card's corner";
    EXPECT_TRUE(purple(frame.GetPixel(150, 520))) << "the card";
    EXPECT_TRUE(dark(frame.GetPixel(30, 30))) << "the veil";
}

}  // namespace
}  // namespace SdkTests
