/*
 * Drives the static Ads facade against a simulated ads vendor and two test mediations. Remote
 * rules become one list of wrappers per ad type, each wrapper leads to a manager, and the getters
 * return the controller of the best active wrapper, or a placeholder while a level, day or ad-free
 * condition blocks the type. The facade, the player's data and the remote values are shared static
 * state, so rules and configurations must be in place before EarlyInit and Init, or be followed by
 * a rebuild or refresh. Vendor answers arrive only as frames run, which is why the tests count
 * frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lang/DateTime.h"
#include "platform/loop/Time.h"
#include "platform/loop/WallClock.h"
#include "platform/object/TypeName.h"
#include "platform/scene/SceneManager.h"
#include "platform/vendors/VendorSettings.h"
#include "sdk/SdkTest.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/Log.h"
#include "sdk/core/LogLevel.h"
#include "sdk/core/OstrelData.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/UserData.h"
#include "sdk/gamedata/AnalyticsTest.h"
#include "sdk/gamedata/RemoteConfigTest.h"
#include "sdk/gamedata/ScreenName.h"
#include "sdk/monetization/AdCallbacks.h"
#include "sdk/monetization/Ads.h"
#include "sdk/monetization/BannerConfig.h"
#include "sdk/monetization/FullscreenAdConfig.h"
#include "sdk/monetization/MediationConfig.h"
#include "sdk/monetization/TestMediations.h"
#include "sdk/tools/OstrelJson.h"

namespace SdkTests {
namespace {

using Platform::Vendors::VendorSettings;
using Velmo::Ostrel::ScreenName;
using Velmo::Ostrel::Core::OstrelData;
using Velmo::Ostrel::Monetization::AdAttemptResult;
using Velmo::Ostrel::Monetization::Ads;
using Velmo::Ostrel::Monetization::FullscreenAdConfig;
using Velmo::Ostrel::Monetization::RewardedAttemptResult;
using Velmo::Ostrel::Tools::OstrelJson;

class AdsTest : public SdkTest {};

// Each getter returns null and writes one error of its own, so three calls give three error texts.
TEST_F(AdsTest, BeforeTheEarlyStartThereAreNoControllers) {
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Error);
    EXPECT_EQ(Ads::Interstitial(), nullptr);
    EXPECT_EQ(Ads::RewardedVideo(), nullptr);
    EXPECT_EQ(Ads::Banner(), nullptr);
    EXPECT_EQ(console.ErrorTexts().size(), 3u);
}

TEST_F(AdsTest, ThePlaceholderRefusesAtOnceAndTheMediationAnswersOnceOnTheMainThread) {
    // Only the early step has run, so the getter gives a placeholder. It answers inside Show
    // itself, which is why the result is checked without running a frame.
    Ads::EarlyInit();
    std::vector<AdAttemptResult> results;
    Ads::Interstitial()->Show(ScreenName::Game, "start", {"R", [&](AdAttemptResult r) { results.push_back(r); }},
                              nullptr);
    EXPECT_EQ(results, (std::vector<AdAttemptResult>{AdAttemptResult::NotReady}));

    Ads::Init();
    // The 0.7 seconds cover the vendor's start and its first fills, so the rewarded ad can be
    // shown right away.
    RunFrames(7, 0.1);
    const std::vector<nlohmann::json> calls = VendorCalls("ads");
    ASSERT_GE(calls.size(), 3u);
    // The two calls before it pass the consent and the key, which have to reach the vendor before
    // it starts.
    EXPECT_EQ(calls[2]["call"], "initialize") << "after the consent and the key";

    std::vector<RewardedAttemptResult> rewarded;
    std::vector<int> frames;
    // The frame number is taken before Show, so the difference below counts the frames from the
    // request to the answer.
    const int shownAt = Platform::Time::FrameCount();
    Ads::RewardedVideo()->Show(ScreenName::Game, "hint", {"R", [&](RewardedAttemptResult r) {
                                                              rewarded.push_back(r);
                                                              frames.push_back(Platform::Time::FrameCount());
                                                          }});
    // Changed between the two shows: the first keeps the successful outcome it started with, and
    // only the second finds no fill.
    VendorSettings::ChooseOutcome("ads", "no-fill");
    Ads::RewardedVideo()->Show(ScreenName::Game, "hint", {"R", [&](RewardedAttemptResult r) { rewarded.push_back(r); }});
    RunFrames(10, 0.1);
    // The second request is answered first, as it has nothing to play, while the first one is
    // still playing. Each callback appears once.
    EXPECT_EQ(rewarded, (std::vector<RewardedAttemptResult>{RewardedAttemptResult::NoFill,
                                                            RewardedAttemptResult::Success}));
    ASSERT_EQ(frames.size(), 1u);
    // Five frames of 0.1 seconds each. Only the first callback records its frame.
    EXPECT_EQ(frames[0] - shownAt, 5) << "half a second of play";
}

TEST_F(AdsTest, AShownInterstitialRunsTheDismissedListenersAfterItsCallbackAndARefusalDoesNot) {
    std::vector<std::string> ran;
    // Kept in a variable because the same listener is needed again for its removal.
    const Velmo::Ostrel::Tools::Internal::Action listener("dismissed", [&] { ran.push_back("dismissed"); });
    Velmo::Ostrel::Monetization::AdCallbacks::AddPersistentInterstitialAdDismissedListener(listener);
    Ads::EarlyInit();
    Ads::Init();
    RunFrames(1, 0.1);
    for (const char* outcome : {"no-fill", "success"}) {
        VendorSettings::ChooseOutcome("ads", outcome);
        // The callback captures the loop variable by reference, so it must run within its own
        // pass. The 80 frames after it, eight seconds, leave time for the ad to play and close
        // before the next outcome is chosen.
        Ads::Interstitial()->Show(ScreenName::Game, "end", {"R", [&](AdAttemptResult) { ran.push_back(outcome); }},
                                  nullptr);
        RunFrames(80, 0.1);
    }
    // The refusal leaves only its callback's entry. The shown ad leaves two, with the callback
    // ahead of the dismissed listener.
    EXPECT_EQ(ran, (std::vector<std::string>{"no-fill", "success", "dismissed"}));
    Velmo::Ostrel::Monetization::AdCallbacks::RemovePersistentInterstitialAdDismissedListener(listener);
    // Raised by hand after the removal: the list stays at three entries, so the listener is really
    // gone.
    Velmo::Ostrel::Monetization::AdCallbacks::RaiseInterstitialAdDismissed();
    EXPECT_EQ(ran.size(), 3u);
}

TEST(InterConfigTest, TheRemoteRecordReadsItsMembersByTheirAliases) {
    // The JSON names differ from the members: "default" fills defaultInterval, for example. An
    // empty record is valid too and leaves the first-session skip off.
    const auto config = OstrelJson::Deserialize<FullscreenAdConfig::InterConfig>(
        R"({"first_session_skip": true, "min_level": 3, "default": 90, "constraint_logic": "OR"})");
    EXPECT_TRUE(config.firstSessionSkip);
    EXPECT_EQ(config.minLevel, 3);
    EXPECT_EQ(config.defaultInterval, 90);
    EXPECT_EQ(config.constraintLogic, "OR");
    EXPECT_FALSE(OstrelJson::Deserialize<FullscreenAdConfig::InterConfig>("{}").firstSessionSkip);
}

TEST_F(AdsTest, WithoutARemoteValueInterstitialsDoNotSkipTheFirstSession) {
    EXPECT_FALSE(OstrelData::GetFirstSessionSkip());
}

class InterConfigRemoteTest : public RemoteConfigTest {};

TEST_F(InterConfigRemoteTest, TheCachedRemoteValueDecidesWhetherTheFirstSessionIsSkipped) {
    // The value is only read by Refresh, so each change of it in this test is followed by one.
    Load({}, {{FullscreenAdConfig::INTER_CONFIG_KEY, R"({"first_session_skip": true, "min_level": 2})"}});
    FullscreenAdConfig::Refresh();
    EXPECT_TRUE(FullscreenAdConfig::InterstitialConfig::FirstSessionSkip());

    Override(FullscreenAdConfig::INTER_CONFIG_KEY, "not a record");
    FullscreenAdConfig::Refresh();
    // An unreadable value brings back the defaults. The true read before it is not kept.
    EXPECT_FALSE(FullscreenAdConfig::InterstitialConfig::FirstSessionSkip()) << "unreadable: the defaults";
}

// ---- The facade over its rules and managers ----

using Velmo::Ostrel::Admin::SuperUser;
using Velmo::Ostrel::Core::UserData;
using Velmo::Ostrel::Monetization::AdCallbacks;
using Velmo::Ostrel::Monetization::BannerConfig;
using Velmo::Ostrel::Monetization::InterstitialWrapper;
using Velmo::Ostrel::Monetization::LogicalExpression;
using Velmo::Ostrel::Monetization::MediationConfig;
using Velmo::Ostrel::Monetization::MediationRule;

// Adds two mediations, "alpha" and "beta", whose managers log what is asked of them and whose eCPM
// a test can set. This allows checks on choice and call counts without a vendor behind them.
class AdsFacadeTest : public AnalyticsTest {
protected:
    // Set in the constructor because the base class's SetUp runs before this class could change it
    // there.
    AdsFacadeTest() { ownResources = true; }
    void SetUp() override {
        AnalyticsTest::SetUp();
        RegisterTestMediations();
    }
    // Writes straight into the admin panel's modified parameters. Nothing is notified, so a value
    // takes effect when the code that uses it next reads it; tests therefore call this before
    // Start or before a rebuild.
    static void Remote(const std::string& key, const std::string& value) {
        Velmo::Ostrel::Admin::RemoteConfigPanel::ModifiedParametersDict[key] = value;
    }
    static void Rules(const std::string& rules) { Remote(MediationConfig::RC_KEY, rules); }
    // The facade's start-up steps, the frame of the ads vendor's start and the half second of
    // its first fills.
    void Start() {
        // EarlyInit has to precede Init. The single frame lets the vendor start, and the next six,
        // 0.6 seconds, pass the half second its first fills take.
        Ads::EarlyInit();
        Ads::Init();
        RunFrames(1);
        RunFrames(6, 0.1);
    }
    // Keeps the order of the list, which matters because an earlier rule wins a tie.
    template <typename Wrapper>
    static std::vector<std::string> Managers(const std::vector<Wrapper>& wrappers) {
        std::vector<std::string> names;
        for (const Wrapper& wrapper : wrappers) names.push_back(wrapper.ManagerName());
        return names;
    }
    template <typename Component>
    static std::string TypeOf(Component* component) {
        // typeid on the dereferenced pointer gives the dynamic type, so a placeholder can be told
        // from a real controller. Dereferencing null there would throw std::bad_typeid, hence the
        // test for null first.
        return component ? Platform::RuntimeTypeName(typeid(*component)) : "null";
    }
    // The cast of a reference throws std::bad_cast if "alpha" leads to another kind of manager, so
    // a missing registration ends the test instead of passing a wrong object on.
    static TestAdManager& Alpha() { return dynamic_cast<TestAdManager&>(Ads::GetAdManager("alpha")); }
    std::size_t VendorStarts() const {
        std::size_t starts = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const nlohmann::json& call : VendorCalls("ads")) starts += call["call"] == "initialize";
        return starts;
    }
};

// With no rules set, each type falls back to one default rule on Max, and all three types share
// one vendor start.
TEST_F(AdsFacadeTest, WithoutRulesEveryTypeRunsOnOneUnlimitedMaxRule) {
    Start();
    EXPECT_EQ(Managers(Ads::BannerAdAlternatives()), (std::vector<std::string>{"Max"}));
    EXPECT_EQ(Managers(Ads::InterstitialAdAlternatives()), (std::vector<std::string>{"Max"}));
    EXPECT_EQ(Managers(Ads::RewardedAdAlternatives()), (std::vector<std::string>{"Max"}));
    EXPECT_EQ(TypeOf(Ads::Interstitial()), "MaxInterstitialController");
    EXPECT_EQ(TypeOf(Ads::RewardedVideo()), "MaxRewardedController");
    EXPECT_TRUE(Ads::Interstitial()->IsReady()) << "activated once the vendor started";
    EXPECT_EQ(VendorStarts(), 1u);

    // A text that cannot be read as rules counts as none. The lists are built anew, but the
    // managers survive, so the vendor is not started a second time.
    Rules("not a configuration");
    Ads::InitAdManagers();
    EXPECT_EQ(Managers(Ads::InterstitialAdAlternatives()), (std::vector<std::string>{"Max"}));
    EXPECT_EQ(VendorStarts(), 1u) << "a rebuild keeps the managers";
}

// Expected manager names for each type, in list order. The names are those the managers report, so
// a rule's "alpha" appears as "Alpha".
struct RulesCase {
    const char* name;
    const char* rules;
    std::vector<std::string> banner;
    std::vector<std::string> interstitial;
    std::vector<std::string> rewarded;
};

// A main rule is one without an interval. Banners keep just that rule: of alpha "-5", beta and
// alpha "9-", only Beta remains. Fullscreen types keep their limited rules and gain the default at
// the end, so two limited Max rules give three entries. A limited beta rule plus that default
// would make two mediations, which only "admob" with "max" may form, so the default stands alone.
// In the last case 99999999999 exceeds a 32-bit integer; only the types with a bad interval fall
// back, and the banner keeps Alpha.
const RulesCase rulesCases[] = {
    {"BannersRunOnTheirMainRuleAlone",
     R"({"b": [{"n": "alpha", "l": "-5"}, {"n": "beta"}, {"n": "alpha", "l": "9-"}]})",
     {"Beta"}, {"Max"}, {"Max"}},
    {"BannersWithoutAMainRuleRunOnTheDefault", R"({"b": [{"n": "alpha", "l": "-5"}]})", {"Max"}, {"Max"}, {"Max"}},
    {"FullscreenRulesWithoutAMainRuleGainTheDefaultAtTheEnd",
     R"({"i": [{"n": "max", "l": "-5"}, {"n": "max", "d": "3-"}]})", {"Max"}, {"Max", "Max", "Max"}, {"Max"}},
    // With the default rule the list names two mediations, which needs "admob" and "max".
    {"AnotherMediationWithoutAMainRuleEndsOnTheDefaultAlone", R"({"r": [{"n": "beta", "l": "1-"}]})", {"Max"}, {"Max"},
     {"Max"}},
    {"AnyCaseReachesOneManager", R"({"i": [{"n": "ALPHA", "l": "-5"}, {"n": "Alpha"}]})", {"Max"}, {"Alpha", "Alpha"},
     {"Max"}},
    {"AMediationWithoutAManagerRunsOnMax", R"({"b": [{"n": "nowhere"}], "r": [{"n": "elsewhere"}]})", {"Max"},
     {"Max"}, {"Max"}},
    {"TwoMediationsWithoutAdMobFallBack", R"({"i": [{"n": "alpha", "l": "-5"}, {"n": "max"}]})", {"Max"}, {"Max"},
     {"Max"}},
    {"AdMobAloneWithoutItsAdUnitFallsBack", R"({"r": [{"n": "admob"}]})", {"Max"}, {"Max"}, {"Max"}},
    {"MissingRulesAreSkipped", R"({"i": [null, {"n": "alpha"}]})", {"Max"}, {"Alpha"}, {"Max"}},
    {"AnEmptyNameSendsItsTypeToTheDefault", R"({"i": [{"n": "alpha"}, {"n": ""}], "r": [{"n": "beta"}]})", {"Max"},
     {"Max"}, {"Beta"}},
    {"AnUnreadableIntervalSendsItsTypeToTheDefault",
     R"({"b": [{"n": "alpha"}], "i": [{"n": "beta", "l": "x-5"}], "r": [{"n": "alpha", "d": "4-99999999999"}]})",
     {"Alpha"}, {"Max"}, {"Max"}},
};

class AdsRulesTest : public AdsFacadeTest, public testing::WithParamInterface<RulesCase> {};

TEST_P(AdsRulesTest, TheListsFollowTheRules) {
    const RulesCase& c = GetParam();
    // Start builds the lists from the rules, so they have to be set first.
    Rules(c.rules);
    Start();
    EXPECT_EQ(Managers(Ads::BannerAdAlternatives()), c.banner);
    EXPECT_EQ(Managers(Ads::InterstitialAdAlternatives()), c.interstitial);
    EXPECT_EQ(Managers(Ads::RewardedAdAlternatives()), c.rewarded);
    // Whatever the rules say, even after a fallback, a getter gives an object to call, be it a
    // controller or a placeholder.
    EXPECT_NE(Ads::Banner(), nullptr);
    EXPECT_NE(Ads::Interstitial(), nullptr);
    EXPECT_NE(Ads::RewardedVideo(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, AdsRulesTest, testing::ValuesIn(rulesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The first rule is usable and the second is not. One error names the bad interval, and the empty
// log of alpha shows that all rules of a type are checked before a wrapper is made of any of them.
TEST_F(AdsFacadeTest, ARuleThatCannotBeUsedIsNamedAndNoListIsLeftHalfBuilt) {
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Error);
    Rules(R"({"i": [{"n": "alpha"}, {"n": "beta", "l": "1-x"}]})");
    Start();
    const std::vector<std::string> errors = console.ErrorTexts();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("OSTREL/ADS: Interstitial mediation rule cannot be used, running on the default rules: "),
              std::string::npos);
    EXPECT_NE(errors[0].find("1-x"), std::string::npos) << errors[0];
    EXPECT_TRUE(Alpha().log.empty()) << "no wrapper was made of the type's other rules";
}

TEST_F(AdsFacadeTest, TwoMediationsNeedBothMultiMediationAdUnits) {
    // Only Max gets its multi-mediation unit. The single limited admob rule gains the Max default
    // at the end, so two mediations are asked for while just one of them is ready, and the list
    // shrinks to the default.
    PatchResource("OstrelData.json", {{"ApplovinAndroidInterstitialMultiMediationAdUnitId", "max-multi"}});
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Verbose);
    Rules(R"({"i": [{"n": "admob", "l": "-50", "m": 5}]})");
    Start();
    EXPECT_FALSE(Ads::InterstitialMultipleMediation);
    EXPECT_EQ(Ads::InterstitialAdAlternatives().size(), 1u);
    EXPECT_FALSE(console
                     .WithFirstLine("OSTREL/ADS: Interstitial multi mediation ad units not properly configured, "
                                    "reverting to default mediation. Max ready: True, AdMob ready: False")
                     .empty());
    // An unlimited interval is held as the full range of a 32-bit integer, which is what the log
    // prints for both levels and days.
    EXPECT_FALSE(console
                     .WithFirstLine("OSTREL/ADS: Interstitial rule is set for Max | Level Interval: -2147483648 - "
                                    "2147483647 AND Days Interval: -2147483648 - 2147483647")
                     .empty());
    // Called for its log line alone, since the getter is what weighs the wrappers: 12 from the
    // loaded ad times the multiplier 1 is 12.
    Ads::Interstitial();
    EXPECT_FALSE(
        console.WithFirstLine("OSTREL/ADS: Best Interstitial eCPM: 12 from Max (multiplier: 1 multiplied: 12)").empty())
        << "the loaded ad's eCPM";
}

// Now both units exist, so the admob rule stays first with its multiplier and the Max default
// follows it. The flag is kept per type: the banner's stays false because its list has one
// mediation.
TEST_F(AdsFacadeTest, WithBothMultiMediationAdUnitsTwoMediationsShareTheList) {
    PatchResource("OstrelData.json", {{"ApplovinAndroidInterstitialMultiMediationAdUnitId", "max-multi"},
                                      {"AdMobAndroidInterstitialMultiMediationAdUnitId", "admob-multi"}});
    Rules(R"({"i": [{"n": "admob", "l": "-50", "m": 5}]})");
    Start();
    EXPECT_TRUE(Ads::InterstitialMultipleMediation);
    EXPECT_FALSE(Ads::BannerMultipleMediation);
    EXPECT_EQ(Managers(Ads::InterstitialAdAlternatives()), (std::vector<std::string>{"Admob", "Max"}));
    EXPECT_FLOAT_EQ(Ads::InterstitialAdAlternatives()[0].multiplier, 5);
}

// Two mediations of a list, as the admin's sample rules give them.
TEST_F(AdsFacadeTest, TheBestActiveWrapperWinsOnlyWhenStrictlyHeavier) {
    // The list is built by hand and the facade is not started, so the choice is tested apart from
    // the rules' fallbacks.
    std::vector<InterstitialWrapper> wrappers;
    wrappers.emplace_back(MediationRule{.mediationName = "alpha", .multiplier = 5, .levelInterval = "-50"});
    wrappers.emplace_back(MediationRule{.mediationName = "beta"});
    InterstitialWrapper::ReloadAllControllers(wrappers);
    auto& beta = dynamic_cast<TestAdManager&>(Ads::GetAdManager("beta"));
    // The weight is eCPM times multiplier: alpha has 2 × 5 = 10, and beta, with the default
    // multiplier, 9 × 1 = 9.
    Alpha().ecpm = 2;
    beta.ecpm = 9;
    UserData::SetProgress(10);
    EXPECT_EQ(InterstitialWrapper::GetBestAdController(wrappers), Alpha().Interstitial()) << "10 against 9";
    // 1.8 × 5 = 9 equals beta's weight. A later wrapper has to exceed the best one so far, so the
    // order of the rules settles a tie.
    Alpha().ecpm = 1.8;
    EXPECT_EQ(InterstitialWrapper::GetBestAdController(wrappers), Alpha().Interstitial())
        << "9 against 9: the earlier rule";
    // With all weights at zero the first active wrapper is still returned, so the caller gets a
    // controller even when no ad is loaded.
    Alpha().ecpm = 0;
    beta.ecpm = 0;
    EXPECT_EQ(InterstitialWrapper::GetBestAdController(wrappers), Alpha().Interstitial()) << "nothing loaded";
    // Level 60 lies outside "-50", which takes alpha out of the choice; beta then wins with any
    // weight.
    UserData::SetProgress(60);
    beta.ecpm = 0.1;
    EXPECT_EQ(InterstitialWrapper::GetBestAdController(wrappers), beta.Interstitial()) << "only the unlimited rule";
}

// Both rules have no level limit and start on day 3. On day 0 the default logic needs both
// conditions and fails, while OR is satisfied by the levels alone.
TEST_F(AdsFacadeTest, DayIntervalsCombineWithTheLevelsByTheRulesLogic) {
    const InterstitialWrapper both(MediationRule{.mediationName = "alpha", .daysInterval = "3-"});
    const InterstitialWrapper either(
        MediationRule{.mediationName = "alpha", .constraintLogic = LogicalExpression::OR, .daysInterval = "3-"});
    EXPECT_FALSE(both.IsActive()) << "day 0";
    EXPECT_TRUE(either.IsActive()) << "an unlimited level interval always holds";
}

TEST_F(AdsFacadeTest, WithoutAnActiveWrapperTheGetterSaysSoAndGivesNull) {
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Error);
    // The only wrapper is inactive on day 0. Unlike the case where nothing is loaded, there is no
    // controller to fall back on, so the caller has to expect null.
    const MediationRule rule{.mediationName = "alpha", .daysInterval = "3-"};
    std::vector<InterstitialWrapper> wrappers;
    wrappers.emplace_back(rule);
    EXPECT_EQ(InterstitialWrapper::GetBestAdController(wrappers), nullptr);
    EXPECT_EQ(console.ErrorTexts().size(), 1u);
    EXPECT_FALSE(console.Matching("OSTREL/ADS: No active Interstitial configurations found!").empty());
}

TEST_F(AdsFacadeTest, AReloadLoadsEachManagerOfAListOnce) {
    // Three rules lead to one manager. Work is done per manager and not per rule, so alpha is
    // initialized once and, on a reload, refreshed once.
    Rules(R"({"i": [{"n": "alpha", "l": "-5"}, {"n": "alpha", "l": "6-"}, {"n": "alpha"}]})");
    Start();
    EXPECT_EQ(Alpha().log, (std::vector<std::string>{"Initialize interstitial"}));
    Alpha().log.clear();
    Ads::ReloadAdComponents();
    // A reload refreshes the ad units and neither initializes the controller again nor starts the
    // mediation's SDK a second time.
    EXPECT_EQ(Alpha().log, (std::vector<std::string>{"RefreshAdUnitIds interstitial"}));
    EXPECT_EQ(Alpha().sdkStarts, 1);
}

TEST_F(AdsFacadeTest, ProgressListenersReloadOnceTheirGateOpens) {
    // The gates are read during Start, so they are set first. At level 8 both types are still held
    // back by their minimum of 10.
    Remote(BannerConfig::BANNER_CONFIG_KEY, R"({"min_level": 10})");
    Remote(FullscreenAdConfig::INTER_CONFIG_KEY, R"({"min_level": 10})");
    UserData::SetProgress(8);
    Start();
    EXPECT_EQ(TypeOf(Ads::Banner()), "BannerLLPlaceholder");
    EXPECT_EQ(TypeOf(Ads::Interstitial()), "InterstitialLLPlaceholder");
    // The interstitial is released at 10 - 1 = 9, so that an ad can be loading before it may be
    // shown. The banner waits for 10 itself.
    UserData::SetProgress(9);
    EXPECT_EQ(TypeOf(Ads::Interstitial()), "MaxInterstitialController") << "one level before it may show";
    EXPECT_EQ(TypeOf(Ads::Banner()), "BannerLLPlaceholder");
    UserData::SetProgress(10);
    EXPECT_EQ(TypeOf(Ads::Banner()), "MaxBannerController");
}

TEST_F(AdsFacadeTest, NewDayListenersReloadOnTheDayTheGateOpens) {
    using Platform::DateTime;
    // The wall clock at that instant; frame time stands still.
    auto setNow = [&](const DateTime& now) {
        // The wall clock is a start plus the engine's running time, so that running time is taken
        // off. If the engine has run 0.7 seconds, the start is put 0.7 seconds before the wanted
        // instant, and the clock then reads exactly that instant.
        const auto elapsed = static_cast<std::int64_t>(Engine().Clock().Now() * DateTime::TicksPerSecond);
        Platform::WallClock::SetManualStart(DateTime(now.Ticks() - elapsed, Platform::DateTimeKind::Utc));
    };
    const DateTime first(2024, 3, 4, 10, 0, 0, 0, Platform::DateTimeKind::Utc);
    // The clock is set before the session tracker starts, so that the first open falls on this day
    // and later days are counted from it.
    setNow(first);
    Velmo::Ostrel::Core::AppPauseTracker::Init();
    Velmo::Ostrel::Core::SessionTracker::Init();
    Remote(BannerConfig::BANNER_CONFIG_KEY, R"({"min_level": 0, "min_days": 1})");
    Remote(FullscreenAdConfig::INTER_CONFIG_KEY, R"({"min_required_days": 1})");
    Start();
    EXPECT_EQ(TypeOf(Ads::Banner()), "BannerInsufficientDaysPlaceholder");
    EXPECT_EQ(TypeOf(Ads::Interstitial()), "InterstitialInsufficientDaysPlaceholder");
    // A night in the background: the next session is on day 1.
    Engine().SetPause(true);
    // Moved while the engine is paused, so the whole day passes in the background and the resume
    // begins a new session.
    setNow(DateTime(first.Ticks() + DateTime::TicksPerDay, Platform::DateTimeKind::Utc));
    Engine().SetPause(false);
    // A frame of zero length handles the resume without moving the clock off the instant just set.
    RunFrames(1, 0);
    // Without this the checks below could fail for a wrong day count and look like a fault of the
    // gates. Both gates ask for one day.
    ASSERT_EQ(Velmo::Ostrel::Core::SessionTracker::DaysSinceFirstOpen(), 1);
    EXPECT_EQ(TypeOf(Ads::Banner()), "MaxBannerController");
    EXPECT_EQ(TypeOf(Ads::Interstitial()), "MaxInterstitialController");
}

TEST_F(AdsFacadeTest, ALowLevelInterstitialIsPreparedOnce) {
    Remote(FullscreenAdConfig::INTER_CONFIG_KEY, R"({"min_level": 10})");
    Rules(R"({"i": [{"n": "alpha"}]})");
    UserData::SetProgress(2);
    Start();
    EXPECT_EQ(TypeOf(Ads::Interstitial()), "InterstitialLLPlaceholder");
    // Level 2 is far below the gate, yet this call opens it for the interstitial: the flag is set
    // and the components are reloaded, so alpha's own controller replaces the placeholder.
    Ads::PrepareForLowLevelInterstitial();
    EXPECT_TRUE(Ads::LowLevelInterstitialPreparation);
    EXPECT_EQ(TypeOf(Ads::Interstitial()), "TestInterstitial");
    // Cleared so that an entry made by the second call would stand out.
    Alpha().log.clear();
    Ads::PrepareForLowLevelInterstitial();
    EXPECT_TRUE(Alpha().log.empty()) << "a second call reloads nothing";
}

TEST_F(AdsFacadeTest, AnAdFreePlayerKeepsTheInterstitialAndTheAdminCanForceBannersOnAndOff) {
    Remote(BannerConfig::BANNER_CONFIG_KEY, R"({"min_level": 0})");
    Start();
    Ads::Banner()->Show();
    // Kept to show that the controller is hidden and reused, not replaced, through all the changes
    // of status below.
    Velmo::Ostrel::Monetization::IBannerController* banner = Ads::Banner();
    ASSERT_EQ(TypeOf(banner), "MaxBannerController");
    ASSERT_TRUE(banner->OnScreen());

    // Buying out of ads stops banners only: the getter turns to a placeholder and the real banner
    // leaves the screen, while the interstitial getter is unchanged.
    UserData::SetNoAds();
    EXPECT_EQ(TypeOf(Ads::Banner()), "BannerVipPlaceholder");
    EXPECT_FALSE(banner->OnScreen()) << "deactivated";
    EXPECT_EQ(TypeOf(Ads::Interstitial()), "MaxInterstitialController");

    SuperUser::ForceAds(true);
    EXPECT_EQ(Ads::Banner(), banner) << "the same controller";
    // The 0.6 seconds let the new view fill. Show is not called again; the controller remembers
    // that the game last asked for the banner.
    RunFrames(6, 0.1);
    EXPECT_TRUE(banner->OnScreen()) << "shown again once its new view filled, as the game last asked";
    SuperUser::ForceAds(false);
    EXPECT_EQ(TypeOf(Ads::Banner()), "BannerVipPlaceholder");
    // Forcing has three states: on, off and not forced. Once it is revoked the player's own status
    // decides again, and that is still ad-free until RevokeNoAds.
    SuperUser::RevokeForcedAdsStatus();
    EXPECT_EQ(TypeOf(Ads::Banner()), "BannerVipPlaceholder") << "ad-free again";
    UserData::RevokeNoAds();
    EXPECT_EQ(Ads::Banner(), banner);
}

TEST_F(AdsFacadeTest, TheTestSuiteOpensOnTheFirstManagerWhoseKeyHoldsTheText) {
    Rules(R"({"b": [{"n": "alpha"}]})");
    Start();
    Ads::ShowTestSuite("");
    EXPECT_TRUE(Alpha().log.empty()) << "the placeholder's manager comes first";
    // "LPH" is found inside "alpha", so the match takes a part of the key and ignores case.
    Ads::ShowTestSuite("LPH");
    EXPECT_EQ(Alpha().log.back(), "panel");
}

// ---- Load and dismiss listeners ----

TEST_F(AdsFacadeTest, ListenersRunInOrderEachIsolatedAndRemovalTakesTheLastOccurrence) {
    std::vector<std::string> heard;
    // Added twice, before and after the others, so that the order of the calls shows which of the
    // two entries a removal takes.
    const AdCallbacks::DismissListener first("First", [&] { heard.push_back("first"); });
    AdCallbacks::AddPersistentInterstitialAdDismissedListener(first);
    // The exception of this listener must not stop the ones after it, nor reach the code that
    // raises the event.
    AdCallbacks::AddInterstitialAdDismissedListener({"Broken", [] { throw std::runtime_error("broken"); }});
    AdCallbacks::AddPersistentInterstitialAdDismissedListener({"Second", [&] { heard.push_back("second"); }});
    AdCallbacks::AddPersistentInterstitialAdDismissedListener(first);
    // The last entry goes, which leaves "first" ahead of "second". Had the earlier one been taken,
    // the order heard would be reversed.
    AdCallbacks::RemovePersistentInterstitialAdDismissedListener(first);
    AdCallbacks::RaiseInterstitialAdDismissed();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));

    std::vector<float> loads;
    // An interstitial's load is also reported to the rewarded-interstitial listeners. This one is
    // added first but heard second, and the other negates its value so that the two can be told
    // apart.
    AdCallbacks::AddRewardedInterAdLoadListener({"Inter", [&](float revenue) { loads.push_back(revenue); }});
    AdCallbacks::AddPersistentInterstitialAdLoadListener({"Own", [&](float revenue) { loads.push_back(-revenue); }});
    AdCallbacks::RaiseInterstitialAdLoaded(0.5f);
    EXPECT_EQ(loads, (std::vector<float>{-0.5f, 0.5f})) << "the type's own lists first";
}

TEST_F(AdsFacadeTest, ASceneUnloadEmptiesTheSceneScopedListsOnly) {
    int sceneScoped = 0;
    int persistent = 0;
    AdCallbacks::AddInterstitialAdDismissedListener({"Scene", [&] { ++sceneScoped; }});
    AdCallbacks::AddPersistentInterstitialAdDismissedListener({"Lasting", [&] { ++persistent; }});
    // Loading the next scene unloads the current one, and that empties the scene-scoped list
    // before the event is raised. The persistent listener stays and is still called.
    Platform::SceneManager::Current().LoadScene("Next");
    AdCallbacks::RaiseInterstitialAdDismissed();
    EXPECT_EQ(sceneScoped, 0);
    EXPECT_EQ(persistent, 1);
}

}  // namespace
}  // namespace SdkTests
