// The banner controller over the simulated mediation: its blockers and their text, the game's
// requests kept through the placeholder's flags, the bottom area each step brings in line, and
// the timed reloads while the eCPM flow has the mediation's refresh off.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/ScreenOrientation.h"
#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/ads/AdsVendor.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/gamedata/AnalyticsTest.h"
#include "sdk/monetization/BannerConfig.h"
#include "sdk/monetization/BottomArea.h"
#include "sdk/monetization/FlowConfig.h"
#include "sdk/monetization/internal/BannerPlaceholder.h"
#include "sdk/monetization/internal/AmazonInterpreterPlaceholder.h"
#include "sdk/monetization/max/MaxBannerController.h"
#include "sdk/monetization/max/MaxInterpreterAndroid.h"

namespace SdkTests {
namespace {

using Platform::ScreenOrientation;
using Platform::Vendors::AdsVendor;
using Platform::Vendors::VendorSettings;
using Velmo::Ostrel::Admin::SuperUser;
using Velmo::Ostrel::Monetization::AdType;
using Velmo::Ostrel::Monetization::BannerConfig;
using Velmo::Ostrel::Monetization::BottomArea;
using Velmo::Ostrel::Monetization::FlowConfig;
using Velmo::Ostrel::Monetization::Internal::BannerBlocker;
using Velmo::Ostrel::Monetization::Internal::BannerPlaceholder;
using Velmo::Ostrel::Monetization::Internal::Max::MaxBannerController;

// One frame is 100 ms, so the frame counts below read as tenths of a second: 6 frames are 0.6 s,
// enough for the simulated load to fill, and 31 frames are 3.1 s, just past a refresh rate of 3 s.
constexpr double Frame = 0.1;

// Destroy is a mask over several flags. When the whole mask is set, the text gives its one name in
// place of the flags in it, and a flag outside it, such as ManualHide, is still added after a
// comma.
TEST(BannerBlockerTest, TheTextNamesTheSetFlagsWithAWholeMaskForItsFlags) {
    const std::pair<BannerBlocker, const char*> cases[] = {
        {BannerBlocker::None, "None"},
        {BannerBlocker::Deactivate | BannerBlocker::ManualHide, "Deactivate, ManualHide"},
        {BannerBlocker::Network | BannerBlocker::Orientation, "Network, Orientation"},
        {BannerBlocker::Destroy, "Destroy"},
        {BannerBlocker::Destroy | BannerBlocker::ManualHide, "Destroy, ManualHide"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(ToString(value), text);
}

// Each test makes its own controller through Make and checks it from two sides: the controller's
// own state, and the calls that reached the ads vendor, read step by step with BannerCalls.
class BannerControllerTest : public AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        StartAnalytics();
        // The vendor is initialized and given a frame before a test body runs, so Make builds the
        // controller on a mediation that is already started.
        AdsVendor::Instance().Initialize(nullptr);
        RunFrames(1, Frame);
    }
    void TearDown() override {
        // The controller goes first, while the environment that the base class takes down is still
        // there for its destructor.
        banner.reset();
        AnalyticsTest::TearDown();
    }
    // Call this before Make: the settings are read while the controller is being made, so a value
    // written later would not reach it.
    static void Remote(const std::string& key, const std::string& value) {
        Velmo::Ostrel::Admin::RemoteConfigPanel::ModifiedParametersDict[key] = value;
    }
    void Make() {
        // The banner settings are kept statically, so they are read again here. Without this a
        // test would run with the settings of whichever test came before it.
        BannerConfig::Refresh();
        banner = std::make_unique<MaxBannerController>(
            std::make_shared<Velmo::Ostrel::Monetization::Internal::Max::MaxInterpreterAndroid>(),
            std::make_shared<Velmo::Ostrel::Monetization::Internal::AmazonInterpreterPlaceholder>());
        banner->Initialize();
    }
    // The banner view's calls the vendor recorded since the last look.
    std::vector<std::string> BannerCalls() {
        // Reading also moves the mark forward, so a bare call to BannerCalls throws away what was
        // recorded so far and the next check sees just the calls of the step under test. Width and
        // auto-refresh calls are left out because they are not steps in the view's life.
        std::vector<std::string> names;
        const std::vector<nlohmann::json> calls = VendorCalls("ads");
        for (std::size_t i = seen; i < calls.size(); ++i) {
            const std::string name = calls[i]["call"];
            if (name.starts_with("banner_") && name != "banner_width" && name != "banner_auto_refresh")
                names.push_back(name);
        }
        // The mark counts the vendor's calls of every kind, not just the names returned, because
        // it is an index into the full list.
        seen = calls.size();
        return names;
    }

    std::unique_ptr<MaxBannerController> banner;
    std::size_t seen = 0;
};

TEST_F(BannerControllerTest, ActivationCreatesTheViewHiddenUntilTheGameShowsIt) {
    Make();
    // The view exists but ManualHide is set from the start, so a filled banner stays off the
    // screen until Show clears that flag.
    EXPECT_EQ(banner->BlockerStatus(), BannerBlocker::ManualHide);
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"banner_create"}));
    EXPECT_TRUE(BottomArea::IsActive()) << "reserved, its banner strip empty";
    RunFrames(6, Frame);
    EXPECT_TRUE(banner->IsLoaded());
    EXPECT_FALSE(banner->OnScreen());
    // The impression comes with the fill, not with the show: it is counted here once although the
    // banner is still hidden.
    EXPECT_EQ(Events("Banner_Impression").size(), 1u);
    EXPECT_EQ(SuperUser::BannerStats.ImpressionCount, 1);
    banner->Show();
    EXPECT_TRUE(banner->OnScreen());
    EXPECT_FALSE(BannerPlaceholder::ManualHide);
    // Only the show appears, which proves that the view made at activation is used again rather
    // than created a second time.
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"banner_show"}));
    EXPECT_FLOAT_EQ(static_cast<float>(banner->LoadedAdEcpm()), 0.5f);
    banner->Hide();
    banner->Hide();
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"banner_hide"})) << "a hide that changes nothing does nothing";
}

TEST_F(BannerControllerTest, GoingOfflineDestroysTheBannerButKeepsItsArea) {
    Make();
    RunFrames(6, Frame);
    banner->Show();
    // Drops the create and show recorded so far, so that the next check can expect the destroy
    // alone.
    BannerCalls();
    banner->OnReachabilityChanged(false);
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"banner_destroy"}));
    EXPECT_TRUE(BottomArea::IsActive());
    // The loaded ad went with the view, so its eCPM must not linger at the 0.5 that a filled
    // banner reports.
    EXPECT_EQ(banner->LoadedAdEcpm(), 0);
    banner->OnReachabilityChanged(true);
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"banner_create"}));
    RunFrames(6, Frame);
    // Show is not called again. The game's earlier request outlives the destroyed view, and the
    // new view is shown when its ad has loaded, not when it is created.
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"banner_show"})) << "shown again once it filled";
}

TEST_F(BannerControllerTest, TurningTheScreenWithDestroyOnRotateReleasesTheAreaUntilItTurnsBack) {
    Remote(BannerConfig::BANNER_CONFIG_KEY, R"({"destroy_on_rotate": true})");
    Make();
    BannerCalls();
    banner->OnOrientationChanged(ScreenOrientation::LandscapeLeft, {});
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"banner_destroy"}));
    // Unlike going offline, which keeps the area reserved, turning the screen gives the area back
    // until the orientation allows a banner again.
    EXPECT_FALSE(BottomArea::IsActive());
    banner->OnOrientationChanged(ScreenOrientation::Portrait, {});
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"banner_create"}));
    EXPECT_TRUE(BottomArea::IsActive());
}

TEST_F(BannerControllerTest, BlockerFormsAddAndClearOnlyTheirRange) {
    Make();
    BannerCalls();
    banner->Destroy(BannerBlocker::Orientation);
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"banner_destroy"}));
    // Clearing a flag that is not set changes nothing. Orientation still blocks, so no view is
    // created.
    banner->Create(BannerBlocker::Network);
    EXPECT_TRUE(BannerCalls().empty()) << "Network was not set";
    EXPECT_EQ(banner->BlockerStatus(), BannerBlocker::Orientation | BannerBlocker::ManualHide);
    // Orientation is set already and Network is not. One new flag in the mask is enough for a
    // second destroy call, even though the view is already gone.
    banner->Destroy(BannerBlocker::Network | BannerBlocker::Orientation);
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"banner_destroy"})) << "Network is new";
    // Each form takes only the flags of its own range: Destroy ignores FullscreenAd and Hide
    // ignores Network. The status below would show FullscreenAd if it had been let through.
    banner->Destroy(BannerBlocker::FullscreenAd);
    banner->Hide(BannerBlocker::Network);
    EXPECT_EQ(banner->BlockerStatus(),
              BannerBlocker::Network | BannerBlocker::Orientation | BannerBlocker::ManualHide);
    // With both destroying flags cleared the view comes back. ManualHide is still set, but it only
    // hides the view and does not hold up its creation.
    banner->Create(BannerBlocker::Network | BannerBlocker::Orientation);
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"banner_create"}));
}

TEST_F(BannerControllerTest, TheGamesRequestsWaitInThePlaceholderFlagsWhileDeactivated) {
    Make();
    RunFrames(6, Frame);
    banner->Deactivate();
    EXPECT_TRUE(BannerPlaceholder::ManualHide);
    EXPECT_FALSE(BottomArea::IsActive());
    BannerCalls();
    // This stands for a game that asks for the banner while the controller is deactivated: just
    // the static flag changes. Activate takes it over, so the banner shows after its fill without
    // a call to Show.
    BannerPlaceholder::ManualHide = false;
    banner->Activate();
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"banner_create"}));
    RunFrames(6, Frame);
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"banner_show"}));
}

// With a floor step the mediation's own refresh is off: the controller reloads after the refresh
// rate, defers that while hidden, and retries failed loads even then.
TEST_F(BannerControllerTest, WithAFloorStepTheControllerReloadsItself) {
    Remote(FlowConfig::RemoteKey(AdType::Banner), R"({"floor_factors": [0.5]})");
    Remote(BannerConfig::BANNER_CONFIG_KEY, R"({"timer": 3})");
    Make();
    RunFrames(6, Frame);
    banner->Show();
    BannerCalls();
    // 3.1 s pass the 3 s rate once, so exactly one reload is expected.
    RunFrames(31, Frame);
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"banner_load"}));
    banner->Hide();
    // 4 s are longer than the rate, yet no load may appear while the banner is hidden.
    RunFrames(40, Frame);
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"banner_hide"})) << "the reload waits for the show";
    banner->Show();
    // The outcome is chosen before the frames run, so the reload that was held back ends without a
    // fill and prepares the retry checked below.
    VendorSettings::ChooseOutcome("ads", "no-fill");
    RunFrames(31, Frame);
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"banner_show", "banner_load"}));
    banner->Hide();
    // 8 s while hidden bring a single load. A due refresh would wait for the show, so this load
    // can only be the retry after the failure.
    RunFrames(80, Frame);
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"banner_hide", "banner_load"}))
        << "a failed load retries while hidden";
    EXPECT_GE(SuperUser::BannerStats.NoFillCount, 1);
}

TEST_F(BannerControllerTest, WithoutAFloorStepTheMediationRefreshesByItself) {
    Remote(BannerConfig::BANNER_CONFIG_KEY, R"({"timer": 3})");
    Make();
    RunFrames(6, Frame);
    banner->Show();
    BannerCalls();
    // 10 s are more than three times the rate of 3 s, so a controller that reloaded by itself
    // would have left a load call here.
    RunFrames(100, Frame);
    EXPECT_TRUE(BannerCalls().empty());
    bool rateSet = false;
    // The whole vendor log is searched, not BannerCalls, because the rate is handed over as a
    // parameter call, which that helper leaves out. The value travels as text, hence "3" in
    // quotes.
    for (const nlohmann::json& call : VendorCalls("ads"))
        rateSet |= call["call"] == "parameter" && call["name"] == "ad_refresh_seconds" && call["value"] == "3";
    EXPECT_TRUE(rateSet);
}

}  // namespace
}  // namespace SdkTests
