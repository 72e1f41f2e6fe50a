// The ad managers' gates: which component each ad type hands out for the player's state, the
// stored controllers that are switched off and on again rather than made anew, and the answers of
// the gating placeholders.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "platform/lang/DateTime.h"
#include "platform/loop/WallClock.h"
#include "platform/object/TypeName.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/UserData.h"
#include "sdk/gamedata/AnalyticsTest.h"
#include "sdk/gamedata/ScreenName.h"
#include "sdk/monetization/Ads.h"
#include "sdk/monetization/BannerConfig.h"
#include "sdk/monetization/FullscreenAdConfig.h"
#include "sdk/monetization/TestMediations.h"
#include "sdk/monetization/internal/AdManagerPlaceholder.h"
#include "sdk/monetization/internal/BannerInsufficientDaysPlaceholder.h"
#include "sdk/monetization/internal/BannerLLPlaceholder.h"
#include "sdk/monetization/internal/BannerPlaceholder.h"
#include "sdk/monetization/internal/BannerVipPlaceholder.h"
#include "sdk/monetization/internal/InterstitialFirstSessionPlaceholder.h"
#include "sdk/monetization/internal/InterstitialInsufficientDaysPlaceholder.h"
#include "sdk/monetization/internal/InterstitialLLPlaceholder.h"
#include "sdk/monetization/internal/InterstitialPlaceholder.h"
#include "sdk/monetization/internal/RewardedPlaceholder.h"

namespace SdkTests {
namespace {

using Monetization::AdAttemptResult;
using Monetization::Ads;
using Monetization::BannerConfig;
using Monetization::FullscreenAdConfig;
using Monetization::RewardedAttemptResult;
using Platform::DateTime;
using Velmo::Ostrel::ScreenName;
using Velmo::Ostrel::Admin::SuperUser;
using Velmo::Ostrel::Core::SessionTracker;
using Velmo::Ostrel::Core::UserData;
using namespace Monetization::Internal;
using Monetization::IBannerController;
using Monetization::IInterstitialController;
using Monetization::IRewardedController;

// These tests set up a player state and remote settings, ask an ad manager to load a component,
// and check the runtime type of what it hands out. The state lives in statics such as the user
// data, the session tracker and the config records, so it must be in place before the load call
// that reads it. Later tests follow one stored controller through changes of that state and
// through failed activations. The rest call the placeholders directly and check their result
// codes, log lines and analytics events.
class AdManagerTest : public AnalyticsTest {
protected:
    static void Remote(const std::string& key, const std::string& value) {
        Velmo::Ostrel::Admin::RemoteConfigPanel::ModifiedParametersDict[key] = value;
    }
    // Writes and refreshes in one step. The text must be readable JSON, since the banner config
    // keeps its current record otherwise.
    static void Banner(const std::string& config) {
        Remote(BannerConfig::BANNER_CONFIG_KEY, config);
        BannerConfig::Refresh();
    }
    // The refresh also reloads the background record, from whatever its own key holds at that
    // moment.
    static void Inter(const std::string& config) {
        Remote(FullscreenAdConfig::INTER_CONFIG_KEY, config);
        FullscreenAdConfig::Refresh();
    }
    // The first open on day 0, then a later session on the day (none more for day 0, which
    // stays the first session ever).
    void StartOnDay(int day) {
        // A fixed UTC instant keeps the day count independent of the machine's clock and time
        // zone.
        const DateTime first(2024, 3, 4, 10, 0, 0, 0, Platform::DateTimeKind::Utc);
        std::vector<DateTime> starts{first};
        // Day 2 gives two starts, 4 and 6 March, both at 10:00; whole days are added so that the
        // time of day stays the same.
        if (day > 0) starts.emplace_back(first.Ticks() + day * DateTime::TicksPerDay, Platform::DateTimeKind::Utc);
        for (const DateTime& now : starts) {
            // Each pass plays one app start: reset, set the wall clock, then initialize the
            // trackers. The clock must be set before the trackers, which take the current date
            // from it.
            ResetLifecycle();
            // The engine clock may already have run, and the wall clock adds that time to its
            // manual start. Taking it off first makes the date come out as intended: with 1.5 s
            // elapsed, the start is set 1.5 s before 10:00.
            const auto elapsed = static_cast<std::int64_t>(Engine().Clock().Now() * DateTime::TicksPerSecond);
            Platform::WallClock::SetManualStart(DateTime(now.Ticks() - elapsed, Platform::DateTimeKind::Utc));
            Velmo::Ostrel::Core::AppPauseTracker::Init();
            SessionTracker::Init();
        }
        // Confirms the setup itself, so a gate test does not run on a wrong day unnoticed. A fatal
        // assertion needs a void function and ends only this helper, not the calling test.
        ASSERT_EQ(SessionTracker::DaysSinceFirstOpen(), day);
    }
    // Gives the class name of the object behind an interface pointer, which lets the case tables
    // name the expected component as text.
    template <typename Component>
    static std::string TypeOf(Component* component) {
        // The pointer is dereferenced so that typeid yields the dynamic type rather than the
        // interface. The null test comes first because typeid on a dereferenced null pointer
        // throws.
        return component ? Platform::RuntimeTypeName(typeid(*component)) : "null";
    }

    // GoogleTest builds a new fixture for each test, so every test starts with a manager that has
    // no stored controllers, unlike the static state around it.
    TestAdManager manager;
};

// The logic text goes into the JSON as the constraint, and the expected text is the class name of
// the component.
struct BannerGateCase {
    const char* name;
    const char* logic;
    int progress;
    int day;
    const char* expected;
};

// With a minimum of level 10 and 3 days, AND needs both: level 12 on day 1 lacks the days, level 5
// on day 4 lacks the level. OR needs one of them, and when both fail the days placeholder is
// chosen over the level one. The mixed spellings show that the constraint is compared without
// regard to case.
const BannerGateCase bannerGateCases[] = {
    {"AndLevelWithoutDays", "AND", 12, 1, "BannerInsufficientDaysPlaceholder"},
    {"AndDaysWithoutLevel", "AND", 5, 4, "BannerLLPlaceholder"},
    {"AndBoth", "AND", 12, 4, "TestBanner"},
    {"OrLevelWithoutDays", "or", 12, 1, "TestBanner"},
    {"OrDaysWithoutLevel", "Or", 5, 4, "TestBanner"},
    {"OrNeither", "OR", 5, 1, "BannerInsufficientDaysPlaceholder"},
};

class BannerGateTest : public AdManagerTest, public testing::WithParamInterface<BannerGateCase> {};

TEST_P(BannerGateTest, MinimumLevelTenAndThreeDays) {
    const BannerGateCase& c = GetParam();
    StartOnDay(c.day);
    UserData::SetProgress(c.progress);
    // The raw string ends with the opening quote of the constraint's value; the last piece closes
    // the quote and the object.
    Banner(std::string(R"({"min_level": 10, "min_days": 3, "constraint_config": ")") + c.logic + "\"}");
    manager.LoadBannerComponent();
    EXPECT_EQ(TypeOf(manager.Banner()), c.expected);
}

// The returned name becomes part of the test name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BannerGateTest, testing::ValuesIn(bannerGateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One row is a player state plus an interstitial config, with the class name expected after a
// load.
struct InterGateCase {
    const char* name;
    const char* config;
    int progress;
    int day;
    // -1: none stored; else forced on (1) or off (0).
    int forcedAds;
    // Asks for interstitials to be loaded below the minimum level; the row that sets it loads at
    // level 2 of 10.
    bool prepared;
    // Owning no-ads does not stop an interstitial from loading, whereas the banner is replaced by
    // a VIP placeholder.
    bool adFree;
    const char* expected;
};

// The level gate opens one level early, so that an ad can be loaded by the time it may be shown: 9
// + 1 reaches 10, 8 + 1 does not. The first-session skip applies on day 0 even with ads forced on,
// and no longer in the later session of day 1. A stored forced-off value lets the load through at
// level 0, where having none stored would give the low-level placeholder.
const InterGateCase interGateCases[] = {
    {"OneLevelBeforeTheMinimum", R"({"min_level": 10})", 9, 2, -1, false, false, "TestInterstitial"},
    {"TwoLevelsBefore", R"({"min_level": 10})", 8, 2, -1, false, false, "InterstitialLLPlaceholder"},
    {"PreparedBelowTheLevel", R"({"min_level": 10})", 2, 2, -1, true, false, "TestInterstitial"},
    {"TooFewDays", R"({"min_required_days": 3})", 20, 2, -1, false, false, "InterstitialInsufficientDaysPlaceholder"},
    {"OrLevelWithoutDays", R"({"min_required_days": 3, "min_level": 5, "constraint_logic": "or"})", 20, 2, -1, false,
     false, "TestInterstitial"},
    {"OrDaysWithoutLevel", R"({"min_required_days": 1, "min_level": 50, "constraint_logic": "OR"})", 0, 2, -1, false,
     false, "TestInterstitial"},
    {"FirstSessionSkipped", R"({"first_session_skip": true})", 5, 0, -1, false, false,
     "InterstitialFirstSessionPlaceholder"},
    {"FirstSessionSkippedAlsoWhenForcedOn", R"({"first_session_skip": true})", 5, 0, 1, false, false,
     "InterstitialFirstSessionPlaceholder"},
    {"FirstSessionSkipOnlyInTheFirstSession", R"({"first_session_skip": true})", 5, 1, -1, false, false,
     "TestInterstitial"},
    {"ForcedOffStillLoadsBelowTheLevel", R"({"min_level": 10})", 0, 2, 0, false, false, "TestInterstitial"},
    {"AdFreeStillLoads", R"({})", 5, 2, -1, false, true, "TestInterstitial"},
};

class InterstitialGateTest : public AdManagerTest, public testing::WithParamInterface<InterGateCase> {};

TEST_P(InterstitialGateTest, Gates) {
    const InterGateCase& c = GetParam();
    StartOnDay(c.day);
    UserData::SetProgress(c.progress);
    if (c.adFree) UserData::SetNoAds();
    // Nothing is stored for -1, because a stored off behaves differently from no stored value.
    if (c.forcedAds >= 0) SuperUser::ForceAds(c.forcedAds == 1);
    // This is static, so it is assigned in every case, including the false ones, to keep a
    // previous case's value out.
    Ads::LowLevelInterstitialPreparation = c.prepared;
    Inter(c.config);
    manager.LoadInterstitialComponent();
    EXPECT_EQ(TypeOf(manager.Interstitial()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, InterstitialGateTest, testing::ValuesIn(interGateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The manager's log records which hooks ran, so exact comparison also catches extra calls. Only
// the no-ads state changes during the test; level 20 stays above the minimum of 10 throughout.
TEST_F(AdManagerTest, TheRealControllerIsMadeOnceAndSwitchedOffAndOnByTheGates) {
    StartOnDay(2);
    UserData::SetProgress(20);
    Banner(R"({"min_level": 10})");
    manager.LoadBannerComponent();
    // The manager owns the controller; the raw pointer serves to recognize the same object later.
    IBannerController* controller = manager.Banner();
    ASSERT_EQ(TypeOf(controller), "TestBanner");
    EXPECT_EQ(manager.log, (std::vector<std::string>{"Initialize banner"})) << "a new controller activates itself";

    manager.log.clear();
    manager.LoadBannerComponent();
    manager.LoadBannerComponent();
    // A load that finds the real controller already in place only refreshes its ad unit ids, once
    // per load.
    EXPECT_EQ(manager.log, (std::vector<std::string>{"RefreshAdUnitIds banner", "RefreshAdUnitIds banner"}))
        << "an unchanged state switches nothing";
    EXPECT_EQ(manager.Banner(), controller);

    manager.log.clear();
    // The VIP gate now fails, so the controller is switched off but must stay alive in the manager
    // to be handed out again below.
    UserData::SetNoAds();
    manager.LoadBannerComponent();
    IBannerController* vip = manager.Banner();
    EXPECT_EQ(TypeOf(vip), "BannerVipPlaceholder");
    manager.LoadBannerComponent();
    EXPECT_EQ(manager.Banner(), vip) << "a gating placeholder in place stays";
    // One entry for two loads: the second neither deactivates again nor refreshes the ids of a
    // controller that is off.
    EXPECT_EQ(manager.log, (std::vector<std::string>{"Deactivate banner"}));

    manager.log.clear();
    UserData::RevokeNoAds();
    manager.LoadBannerComponent();
    EXPECT_EQ(manager.Banner(), controller) << "the same controller comes back";
    // The stored controller is activated before its ids are refreshed, and there is no second
    // initialization.
    EXPECT_EQ(manager.log, (std::vector<std::string>{"Activate banner", "RefreshAdUnitIds banner"}));
}

// A failure is not remembered: the plain placeholder fills the slot, and the next load or check
// may still create the controller.
TEST_F(AdManagerTest, AFailedActivationLeavesThePlainPlaceholderAndALaterLoadTriesAgain) {
    manager.canActivate = false;
    manager.LoadRewardedComponent();
    IRewardedController* placeholder = manager.RewardedVideo();
    EXPECT_EQ(TypeOf(placeholder), "RewardedPlaceholder");
    manager.LoadRewardedComponent();
    EXPECT_EQ(manager.RewardedVideo(), placeholder) << "the plain placeholder in place stays";
    manager.canActivate = true;
    // The check does more than answer: it creates and installs the missing controller, and returns
    // true because it did so.
    EXPECT_TRUE(manager.CheckRewardedVideoComponent());
    EXPECT_EQ(TypeOf(manager.RewardedVideo()), "TestRewarded");
    EXPECT_FALSE(manager.CheckRewardedVideoComponent()) << "a stored controller is not made again";
}

// A mediation whose controller cannot be made throws.
class ThrowingAdManager : public TestAdManager {
public:
    // Throws where the base would return a bool, so the exception has to be caught in the
    // manager's own loading code.
    bool ActivateInterstitialComponent() override { throw std::runtime_error("no SDK"); }
};

TEST_F(AdManagerTest, AnActivationThatThrowsIsAFailedOne) {
    // Set before the check runs, because the test looks for the error message in the console.
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Error);
    ThrowingAdManager throwing;
    // False here means that no controller could be made; the same call also gives false when one
    // is already stored.
    EXPECT_FALSE(throwing.CheckInterstitialComponent());
    EXPECT_EQ(TypeOf(throwing.Interstitial()), "InterstitialPlaceholder");
    EXPECT_FALSE(console.Matching("could not be made: ").empty());
}

// Unlike the manager above, which leaves a plain placeholder in place, this one replaces it on
// each load.
TEST_F(AdManagerTest, ThePlaceholderManagerInstallsAFreshPlainPlaceholderAtEveryLoad) {
    ShowInfo();
    AdManagerPlaceholder placeholders;
    placeholders.InitializeSDK();
    // The second call must be silent, which the count of one log line confirms.
    placeholders.InitializeSDK();
    EXPECT_EQ(console.WithFirstLine("OSTREL/ADS: Ad manager placeholder initialized.").size(), 1u);
    placeholders.LoadInterstitialComponent();
    const IInterstitialController* first = placeholders.Interstitial();
    placeholders.LoadInterstitialComponent();
    EXPECT_EQ(TypeOf(placeholders.Interstitial()), "InterstitialPlaceholder");
    EXPECT_NE(placeholders.Interstitial(), first);
}

// One row pairs a placeholder type with the code it answers and the lines it logs.
struct InterPlaceholderCase {
    const char* name;
    // A factory rather than an object, since the table is built before any test runs and the
    // placeholder should be made only after the day and config are set.
    std::unique_ptr<IInterstitialController> (*make)();
    AdAttemptResult code;
    const char* showLine;
    // Logged by calls other than Show. It differs from the line above only for the days
    // placeholder, which leaves out the number of days here.
    const char* otherLine;
};

// Gives each placeholder type a plain function with the same signature, so that the table can hold
// them as function pointers.
template <typename T>
std::unique_ptr<IInterstitialController> Make() {
    return std::make_unique<T>();
}

// Minimum level 10 and 3 days; the player on day 1.
const InterPlaceholderCase interPlaceholderCases[] = {
    {"Plain", &Make<InterstitialPlaceholder>, AdAttemptResult::NotReady, "Component is not initialized",
     "Component is not initialized"},
    {"FirstSession", &Make<InterstitialFirstSessionPlaceholder>, AdAttemptResult::NoAdFirstSession,
     "Component is not initialized (First session)", "Component is not initialized (First session)"},
    {"InsufficientDays", &Make<InterstitialInsufficientDaysPlaceholder>, AdAttemptResult::InsufficientDays,
     "Component is not initialized. (Insufficient days since first open, Required Days: 2)",
     "Component is not initialized. (Insufficient days since first open)"},
    {"LowLevel", &Make<InterstitialLLPlaceholder>, AdAttemptResult::LowLevel,
     "Component is not initialized. (Low Level, Required Level: 10)",
     "Component is not initialized. (Low Level, Required Level: 10)"},
};

class InterstitialPlaceholderTest : public AdManagerTest, public testing::WithParamInterface<InterPlaceholderCase> {};

TEST_P(InterstitialPlaceholderTest, AnswersItsCodeAndReportsTheAttempt) {
    const InterPlaceholderCase& c = GetParam();
    StartOnDay(1);
    StartAnalytics();
    ShowInfo();
    // The days line reports what is still missing, 3 - 1 = 2, while the level line reports the
    // configured 10.
    Inter(R"({"min_level": 10, "min_required_days": 3})");
    const auto placeholder = c.make();
    // Lifts the level requirement and the no-ads check, yet the placeholder must still answer its
    // own code: there is no ad behind it to show.
    Monetization::AdConditionModifier ignoreEverything{.MinimumLevel = 0, .IgnoreNoAds = true};
    EXPECT_EQ(placeholder->CanShow(&ignoreEverything), c.code);
    EXPECT_FALSE(placeholder->IsReady());
    EXPECT_EQ(placeholder->LoadedAdEcpm(), 0);
    std::vector<AdAttemptResult> results;
    placeholder->Show(ScreenName::Game, "level_end", {"R", [&](AdAttemptResult r) { results.push_back(r); }}, nullptr);
    // An empty callback is allowed. The attempt is still logged and reported, which is why two
    // lines and two events are expected but only one result.
    placeholder->Show(ScreenName::Game, "level_end", {}, nullptr);
    // The callback has run by now, before any frame, so the answer arrives within Show itself.
    EXPECT_EQ(results, (std::vector<AdAttemptResult>{c.code}));
    EXPECT_EQ(console.WithFirstLine(std::string("OSTREL/INT: ") + c.showLine).size(), 2u);
    placeholder->SkipNextBgInter(true);
    EXPECT_FALSE(console.WithFirstLine(std::string("OSTREL/INT: ") + c.otherLine).empty());
    // The analytics events are read only after frames have run, unlike the callback and the log
    // lines.
    RunFrames(2);
    const json expected = {{"screen", "Game"}, {"reason", "level_end"}, {"status", static_cast<int>(c.code)}};
    EXPECT_EQ(Events("Inter_Attempt"), (std::vector<json>{expected, expected}));
    // Counted once per Show and only for the low-level code; the CanShow call above adds nothing.
    EXPECT_EQ(SuperUser::InterStats.LowLevelCount, c.code == AdAttemptResult::LowLevel ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, InterstitialPlaceholderTest, testing::ValuesIn(interPlaceholderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Reports ready, in contrast to the interstitial placeholders, so a caller learns of the refusal
// only from the result of Show.
TEST_F(AdManagerTest, TheRewardedPlaceholderIsReadyYetRefusesWithNotReady) {
    StartAnalytics();
    RewardedPlaceholder placeholder;
    EXPECT_TRUE(placeholder.IsReady());
    std::vector<RewardedAttemptResult> results;
    placeholder.Show(ScreenName::Game, "hint", {"R", [&](RewardedAttemptResult r) { results.push_back(r); }});
    EXPECT_EQ(results, (std::vector<RewardedAttemptResult>{RewardedAttemptResult::NotReady}));
    RunFrames(2);
    // The event carries the result code as a number, and -100 is the value of NotReady.
    EXPECT_EQ(Events("Rewarded_Attempt"),
              (std::vector<json>{{{"screen", "Game"}, {"reason", "hint"}, {"status", -100}}}));
}

// The wishes are static flags shared by all banner placeholders, so they survive the exchange of
// one placeholder for another. The test uses a different type for each step to show this.
TEST_F(AdManagerTest, BannerPlaceholdersKeepWhatTheGameLastAskedAndSayWhyTheyServe) {
    StartOnDay(1);
    ShowInfo();
    Banner(R"({"min_level": 10, "min_days": 3})");
    EXPECT_TRUE(BannerPlaceholder::ManualHide) << "hidden until the game shows it";
    EXPECT_FALSE(BannerPlaceholder::ManualDestroy);
    BannerInsufficientDaysPlaceholder days;
    // Show clears the hide flag and Destroy sets the destroy flag, but no banner appears, so
    // OnScreen stays false.
    days.Show();
    days.Destroy();
    EXPECT_FALSE(BannerPlaceholder::ManualHide);
    EXPECT_TRUE(BannerPlaceholder::ManualDestroy);
    EXPECT_FALSE(days.OnScreen());
    // Show and Destroy log this line once each. The 2 is the days still missing on day 1 of 3.
    EXPECT_EQ(console
                  .WithFirstLine("OSTREL/BNR: Banner component is not initialized. (Insufficient days since first "
                                 "open, Required Days: 2)\", Required Level: 10)")
                  .size(),
              2u);
    // The temporary is gone after this statement, but the flag it set remains.
    BannerLLPlaceholder().Hide();
    EXPECT_TRUE(BannerPlaceholder::ManualHide);
    EXPECT_FALSE(
        console.WithFirstLine("OSTREL/BNR: Banner component is not initialized. (Low Level, Required Level: 10)")
            .empty());
    // Create withdraws the earlier Destroy. The player has no no-ads state here, so the VIP reason
    // comes from the placeholder's type, not from the user data.
    BannerVipPlaceholder().Create();
    EXPECT_FALSE(BannerPlaceholder::ManualDestroy);
    EXPECT_FALSE(console.WithFirstLine("OSTREL/BNR: Banner component is not initialized. (VIP)").empty());
}

}  // namespace
}  // namespace SdkTests
