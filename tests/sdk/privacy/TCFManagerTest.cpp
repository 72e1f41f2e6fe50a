// The TCF platform: which CMP, its load results, the re-consent age of a stored TC string, the
// forced request of a revisit and the show count.

#include <gtest/gtest.h>

#include "platform/android/SharedPreferences.h"
#include "platform/lang/DateTime.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/vendors/VendorSettings.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/privacy/GdprManager.h"
#include "sdk/privacy/PrivacyManager.h"
#include "sdk/privacy/PrivacyTest.h"
#include "sdk/privacy/TCFManager.h"
#include "sdk/privacy/TCStringFields.h"
#include "sdk/core/UserData.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/core/OstrelData.h"

namespace SdkTests {
namespace {

using nlohmann::json;
using Velmo::Ostrel::Core::Internal::Initializer;
using Velmo::Ostrel::Privacy::ConsentStatus;
using Velmo::Ostrel::Privacy::GdprManager;
using Velmo::Ostrel::Privacy::PrivacyManager;
using Velmo::Ostrel::Privacy::TCFManager;
using Velmo::Ostrel::Privacy::TCFStatus;

class TCFManagerTest : public PrivacyTest {
protected:
    // A TC string last updated that many days before now.
    static void StoreTCString(double daysAgo) {
        const std::int64_t nowDeciseconds =
            (Platform::DateTime::UtcNow().Ticks() - Platform::DateTime::UnixEpochTicks) / 1'000'000;
        const auto updated = static_cast<std::uint64_t>(nowDeciseconds - static_cast<std::int64_t>(daysAgo * 864'000));
        StoreTCStringText(BuildCore({{"Version", 2}, {"Created", updated}, {"LastUpdated", updated}, {"CmpId", 300}}));
    }
    static void StoreTCStringText(const std::string& text) {
        ASSERT_TRUE(Platform::SharedPreferences::Default().Edit().Put("IABTCF_TCString", text).Commit());
    }
    bool FormShown() const {
        for (const std::string& call : ConsentCalls())
            if (call == "show_form") return true;
        return false;
    }
};

struct ChoiceCase {
    const char* name;
    const char* region;
    const char* manager;
    std::optional<SimulatedLocation> location;
    const char* expected;
};
const ChoiceCase choiceCases[] = {
    {"GoogleInATcfCountry", "DE", "google", std::nullopt, "google"},
    {"TheRegionIsUpperCased", "fr", "google", std::nullopt, "google"},
    {"UkCountsAsGb", "UK", "google", std::nullopt, "google"},
    {"AnyOtherManagerValue", "DE", "Google", std::nullopt, "placeholder"},
    {"TheShippedDefault", "DE", nullptr, std::nullopt, "google"},
    {"AnEmptyValueTakesTheBuiltInDefault", "DE", "", std::nullopt, "placeholder"},
    {"OutsideTheTcfCountries", "US", "google", std::nullopt, "placeholder"},
    {"AFreshLocationWinsOverTheRegion", "DE", "google", SimulatedLocation{"US", "NY", true, true}, "placeholder"},
    {"AStaleLocationLeavesTheRegion", "DE", "google", SimulatedLocation{"US", "NY", false, true}, "google"},
};

class CMPChoiceTest : public TCFManagerTest, public ::testing::WithParamInterface<int> {
protected:
    CMPChoiceTest() { region = choiceCases[GetParam()].region; }
};

TEST_P(CMPChoiceTest, ChoosesItsCMP) {
    const ChoiceCase& c = choiceCases[GetParam()];
    if (c.location) SetLocation(*c.location);
    if (c.manager) SetRemoteValue("OST_consent_manager", c.manager);
    StartEngine();
    ASSERT_NE(TCFManager::CMP(), nullptr);
    EXPECT_EQ(TCFManager::CMP()->Name(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Choices, CMPChoiceTest, ::testing::Range(0, static_cast<int>(std::size(choiceCases))),
                         [](const ::testing::TestParamInfo<int>& info) { return choiceCases[info.param].name; });

TEST_F(TCFManagerTest, TheThirtyThreeCountries) {
    EXPECT_EQ(TCFManager::TCFCountries().size(), 33u);
    EXPECT_TRUE(TCFManager::TCFCountries().contains("LI"));
    EXPECT_FALSE(TCFManager::TCFCountries().contains("TR"));
}

// The vendor reports consent required; a stored string less than 391 whole days old needs none.
TEST_F(TCFManagerTest, AConsentOf390DaysNeedsNoNewForm) {
    Platform::Vendors::VendorSettings::ChooseOutcome("consent", "required");
    StoreTCString(390.5);
    Start();
    ASSERT_TRUE(RunUntil([] { return Initializer::PostPrivacySystemsInitialized(); }));
    EXPECT_EQ(TCFManager::Status(), TCFStatus::Completed);
    EXPECT_FALSE(FormShown());
    EXPECT_EQ(TCFManager::GetShowCount(), 0) << "no show counted";
}

TEST_F(TCFManagerTest, AConsentOf391DaysIsAskedAgain) {
    Platform::Vendors::VendorSettings::ChooseOutcome("consent", "required");
    StoreTCString(391.5);
    Start();
    ASSERT_TRUE(RunUntil([] { return Initializer::PostPrivacySystemsInitialized(); }));
    RunFrames(1, Frame);
    EXPECT_TRUE(FormShown());
    EXPECT_EQ(TCFManager::GetShowCount(), 1);
}

// A stored TC string that cannot be read would throw inside the show, leave the request in
// Showing and keep the post-privacy services from ever starting.
TEST_F(TCFManagerTest, AnUnreadableTCStringIsAskedAgainLikeAnEmptyOne) {
    Platform::Vendors::VendorSettings::ChooseOutcome("consent", "required");
    StoreTCStringText("CPz3kAAPz3kAA");  // 9 bytes: too short for the CMP id
    Start();
    ASSERT_TRUE(RunUntil([] { return Initializer::PostPrivacySystemsInitialized(); }));
    RunFrames(1, Frame);
    EXPECT_TRUE(FormShown());
    EXPECT_EQ(TCFManager::Status(), TCFStatus::Completed);
}

TEST_F(TCFManagerTest, AFailedShowEndsTheRequestAndIsReported) {
    Platform::Vendors::VendorSettings::ChooseOutcome("consent", "show-error");
    Start();
    ASSERT_TRUE(RunUntil([] { return Initializer::PostPrivacySystemsInitialized(); }));
    RunFrames(1, Frame);
    EXPECT_EQ(TCFManager::Status(), TCFStatus::FailedToShow);
    const std::vector<json> statuses = Events("tcf_status");
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[1], json::parse(R"({"status": "-3", "value": 0, "type": "google"})"));
    EXPECT_EQ(TCFManager::GetShowCount(), 0);
}

// A status reported while the form is up (here a late load result) does not end the first
// request: it waits for the form's own end.
TEST_F(TCFManagerTest, TheFirstRequestWaitsUntilTheFormIsClosedWhateverIsReportedMeanwhile) {
    Start();
    ASSERT_TRUE(RunUntil([] { return TCFManager::Status() == TCFStatus::Showing; }));
    TCFManager::OnLoadCompleted(TCFStatus::Loaded);
    RunFrames(2, Frame);
    EXPECT_FALSE(Initializer::PostPrivacySystemsInitialized()) << "the form is still up";
    ASSERT_TRUE(RunUntil([] { return Initializer::PostPrivacySystemsInitialized(); }));
    RunFrames(1, Frame);
    EXPECT_EQ(TCFManager::Status(), TCFStatus::Completed);
    EXPECT_EQ(TCFManager::GetShowCount(), 1);
}

TEST_F(TCFManagerTest, ARevisitShowsThePrivacyOptionsFormAndCountsIt) {
    Start();
    ASSERT_TRUE(RunUntil([] { return TCFManager::GetShowCount() == 1; }));
    PrivacyManager::ReopenPrivacyView();
    ASSERT_TRUE(RunUntil([] { return TCFManager::GetShowCount() == 2; }));
    EXPECT_EQ(ConsentCalls().back(), "answer:show_privacy_options");
    const std::vector<json> statuses = Events("tcf_status");
    ASSERT_EQ(statuses.size(), 4u);
    EXPECT_EQ(statuses[2]["reason"], "forced");
    EXPECT_EQ(statuses[3], json::parse(R"({"status": "4", "value": 1, "type": "google"})"));
    EXPECT_EQ(Events("device_id_hash").size(), 3u) << "the analytics vendor's start on a first open, then each close";
    EXPECT_EQ(GdprManager::GetStatus(), ConsentStatus::TCFHandled) << "a forced show leaves California as it is";
}

TEST_F(TCFManagerTest, AForcedRequestWithoutALoadedCmpShowsNothing) {
    Engine().SetReachable(false);
    Start();
    RunFrames(2, Frame);
    Engine().SetReachable(true);
    RunFrames(50, Frame);  // the SDK sees the connection at its next poll
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Info);
    TCFManager::AskConsentAsync(true);
    EXPECT_EQ(console.WithFirstLine("OSTREL/PRV: TCF not loaded: None").size(), 1u) << "loaded anew, not yet answered";
}

TEST_F(TCFManagerTest, AForcedRequestAfterATimeOutWaitsUnderTheBlockerForAtMostThreeSeconds) {
    Platform::PlayerPrefs::SetInt(TCFManager::SHOW_COUNT_KEY, 1);
    Platform::Vendors::VendorSettings::ChooseOutcome("consent", "never");
    Start();
    ASSERT_TRUE(RunUntil([] { return TCFManager::Status() == TCFStatus::TimedOut; }, 150));
    TCFManager::AskConsentAsync(true);
    EXPECT_TRUE(Velmo::Ostrel::Core::Internal::UIElements::LoadingBlocker().ActiveSelf());
    EXPECT_EQ(TCFManager::Status(), TCFStatus::Loading);
    RunFrames(30, Frame);
    EXPECT_TRUE(Velmo::Ostrel::Core::Internal::UIElements::LoadingBlocker().ActiveSelf()) << "3 s of waiting";
    RunFrames(2, Frame);
    EXPECT_FALSE(Velmo::Ostrel::Core::Internal::UIElements::LoadingBlocker().ActiveSelf());
}

TEST_F(TCFManagerTest, CMPLoadedListenersRunWhenLoadedOrAtOnceAfter) {
    int calls = 0;
    const Velmo::Ostrel::Tools::Internal::Action listener("Loaded", [&] { ++calls; });
    TCFManager::AddCMPLoadedListener(listener);
    Start();
    ASSERT_TRUE(RunUntil([] { return TCFManager::Status() == TCFStatus::Showing; }));
    EXPECT_EQ(calls, 1);
    TCFManager::AddCMPLoadedListener(listener);
    EXPECT_EQ(calls, 2) << "inside the add";
}

TEST_F(TCFManagerTest, ConsentQueriesFollowTheStoredPurposes) {
    EXPECT_FALSE(TCFManager::IsAdStorageConsentGiven().has_value()) << "no CMP yet";
    Platform::Vendors::VendorSettings::ChooseOutcome("consent", "purposes 1111110111");
    Start();
    ASSERT_TRUE(RunUntil([] { return TCFManager::GetShowCount() == 1; }));
    EXPECT_EQ(TCFManager::IsAdStorageConsentGiven(), true);
    EXPECT_EQ(TCFManager::IsAdsPersonalizationConsentGiven(), false) << "purpose 7 refused";
    EXPECT_EQ(TCFManager::IsAdsUserDataConsentGiven(), true);
    EXPECT_EQ(TCFManager::IsAnalyticsConsentGiven(), true);
}

}  // namespace
}  // namespace SdkTests
