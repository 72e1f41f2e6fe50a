// The player's early and eCPM classes from the first ad fills, the campaign, the sessions and
// purchases, and the short history of daily ad revenue.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/storage/PlayerPrefs.h"
#include "sdk/SessionClock.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/AnalyticsTest.h"
#include "sdk/gamedata/AppsFlyer.h"
#include "sdk/gamedata/RevenueTracker.h"
#include "sdk/gamedata/UserClassification.h"
#include "sdk/monetization/AdCallbacks.h"

namespace SdkTests {
namespace {

using Platform::PlayerPrefs;
using Velmo::Ostrel::Core::AppPauseTracker;
using Velmo::Ostrel::Core::SessionTracker;
using Velmo::Ostrel::GameData::AppsFlyer;
using Velmo::Ostrel::GameData::EarlyUserClass;
using Velmo::Ostrel::GameData::RevenueTracker;
using Velmo::Ostrel::GameData::UserClassification;
using Velmo::Ostrel::GameData::UserEcpmClass;
using Velmo::Ostrel::Monetization::AdCallbacks;
using Velmo::Ostrel::Monetization::AdType;
using Velmo::Ostrel::Tools::Internal::ListenerControlExtensions;

// Plays the events that move a player between classes (ad fills, campaign data, new sessions,
// purchases) and checks the class in memory, in PlayerPrefs and in the published user properties.
// Each test stores its starting values, calls Start, and then raises the events through the same
// services the classification listens to. A relaunch is imitated by RestartEngine, ResetLifecycle
// and ResetDataServices followed by another Start; PlayerPrefs keep their content across it, which
// is how the tests tell stored state from state in memory. The daily revenue lists pair up by
// index, one amount for each day.
class UserClassificationTest : public SessionClock<AnalyticsTest> {
protected:
    UserClassificationTest() { ownResources = true; }
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = SessionClock<AnalyticsTest>::MakeOptions();
        options.device.region = region;
        // The setting is JSON text inside a JSON string, so it is parsed a second time. Its
        // country codes are lower case while the device regions are upper case. DE has two levels,
        // GB one, and FR none.
        PatchResource("OstrelData.json", {{"EarlyClassRewardedLevels", R"({"de": [0.02, 0.08], "gb": [0.05]})"}});
        return options;
    }
    // The start-up's services up to the classification, which starts with what is stored.
    void Start() {
        StartAnalytics();
        AppPauseTracker::Init();
        SessionTracker::Init();
        AppsFlyer::EarlyInit();
        // The classification comes last because it looks at the session count on starting, and
        // SessionTracker::Init has to have counted the present session by then.
        UserClassification::Init();
    }
    static void RewardedFill(float revenue) {
        AdCallbacks::RaiseRewardedAdLoaded(revenue);
    }
    static void InterFill(float revenue) {
        AdCallbacks::RaiseInterstitialAdLoaded(revenue);
    }
    // Has an effect when called before Start, since the classification picks up the stored class
    // as it starts.
    static void StoreClass(EarlyUserClass earlyClass) {
        PlayerPrefs::SetInt(UserClassification::EARLY_CLASS_KEY, static_cast<int>(earlyClass));
    }
    // "(none)" means that the property was never published, which lets a test show that an
    // unchanged class is not sent.
    std::string LastProperty(std::string_view name) const {
        const std::vector<json> values = Properties(name);
        return values.empty() ? "(none)" : values.back().get<std::string>();
    }
    void PauseAndResume() {
        Engine().SetPause(true);
        RunFrames(1);
        Engine().SetPause(false);
        RunFrames(1, 0);
    }

    // MakeOptions reads this while the engine is being set up, so a derived fixture changes it in
    // its constructor; in a test body it would be too late.
    std::string region = "DE";
};

// A case gives the class stored beforehand, the revenue of the first rewarded fill, and the two
// classes expected after it.
struct FillCase {
    const char* name;
    const char* region;
    EarlyUserClass before;
    float revenue;
    EarlyUserClass after;
    UserEcpmClass ecpm;
};
// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }

// For DE, 0.01 is Low, 0.05 lies between 0.02 and 0.08 and is Mid, and 0.08 itself is already
// High. At 0.08 a new player becomes Normal, yet one who is already Potential keeps that class.
// With fewer than two levels the eCPM class stays Low, and the early class hangs on one threshold:
// 0.05 for GB, and for FR a default that 0.07 does not pass and 0.073 does.
const FillCase fillCases[] = {
    {"AboveTheFirstLevelIsMidAndPotential", "DE", EarlyUserClass::None, 0.05f, EarlyUserClass::Potential,
     UserEcpmClass::Mid},
    {"NormalBecomesPotential", "DE", EarlyUserClass::Normal, 0.05f, EarlyUserClass::Potential, UserEcpmClass::Mid},
    {"AtTheSecondLevelIsHighAndNotAboveIt", "DE", EarlyUserClass::None, 0.08f, EarlyUserClass::Normal,
     UserEcpmClass::High},
    {"PotentialStaysAtTheSecondLevel", "DE", EarlyUserClass::Potential, 0.08f, EarlyUserClass::Potential,
     UserEcpmClass::High},
    {"BelowTheFirstLevelIsLow", "DE", EarlyUserClass::None, 0.01f, EarlyUserClass::Normal, UserEcpmClass::Low},
    {"OneLevelIsTheThresholdAlone", "GB", EarlyUserClass::None, 0.06f, EarlyUserClass::Potential, UserEcpmClass::Low},
    {"NoLevelsIsTheDefaultThreshold", "FR", EarlyUserClass::None, 0.07f, EarlyUserClass::Normal, UserEcpmClass::Low},
    {"AboveTheDefaultThreshold", "FR", EarlyUserClass::None, 0.073f, EarlyUserClass::Potential, UserEcpmClass::Low},
};

class FirstRewardedFillTest : public UserClassificationTest, public ::testing::WithParamInterface<FillCase> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam can be used
    // here.
    FirstRewardedFillTest() { region = GetParam().region; }
};

TEST_P(FirstRewardedFillTest, WeighsItAgainstTheCountrysLevels) {
    const FillCase& c = GetParam();
    StoreClass(c.before);
    Start();
    RewardedFill(c.revenue);
    EXPECT_EQ(UserClassification::EarlyClass(), c.after);
    EXPECT_EQ(UserClassification::EcpmClass(), c.ecpm);
    EXPECT_EQ(PlayerPrefs::GetInt(UserClassification::EARLY_CLASS_KEY, -1), static_cast<int>(c.after));
    // Keeping the stored class publishes nothing, as in the case where a Potential player stays
    // Potential.
    EXPECT_EQ(LastProperty("e_class"),
              c.after == c.before ? std::string("(none)") : std::to_string(static_cast<int>(c.after)));
    EXPECT_EQ(LastProperty("ecpm_class"),
              c.ecpm == UserEcpmClass::Low ? std::string("(none)") : std::to_string(static_cast<int>(c.ecpm)))
        << "the class starts Low and is published when it changes";
    ASSERT_EQ(Events("first_ad_fill").size(), 1u);
    EXPECT_FLOAT_EQ(Events("first_ad_fill")[0]["value"].get<float>(), c.revenue);
    EXPECT_EQ(Events("first_ad_fill")[0]["type"], "Rewarded");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(UserClassification::FIRST_REWARDED_REVENUE_KEY, 0), c.revenue);

    // 0.5 is far above the levels in use, so weighing this second fill as well could not pass
    // unnoticed.
    RewardedFill(0.5f);
    EXPECT_EQ(Events("first_ad_fill").size(), 1u) << "only the first fill counts";
    EXPECT_EQ(UserClassification::EarlyClass(), c.after);
}

// The case names become test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FirstRewardedFillTest, ::testing::ValuesIn(fillCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserClassificationTest, TheFirstInterstitialFillIsReportedOnceAndChangesNoClass) {
    Start();
    InterFill(0.3f);
    InterFill(0.4f);
    ASSERT_EQ(Events("first_ad_fill").size(), 1u);
    EXPECT_EQ(Events("first_ad_fill")[0]["type"], "Inter");
    // The two fills differ so that the stored value shows which of them was kept.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(UserClassification::FIRST_INTER_REVENUE_KEY, 0), 0.3f);
    EXPECT_EQ(UserClassification::EarlyClass(), EarlyUserClass::None);

    // The new start forgets what was in memory; the stored first fill is what keeps the third one
    // from being reported.
    RestartEngine();
    ResetLifecycle();
    ResetDataServices();
    Start();
    InterFill(0.5f);
    EXPECT_EQ(Events("first_ad_fill").size(), 1u) << "recorded once per install";
}

class CampaignTest : public UserClassificationTest,
                     public ::testing::WithParamInterface<std::pair<const char*, EarlyUserClass>> {};

TEST_P(CampaignTest, ACampaignAboutPurchasesMakesThePlayerPotential) {
    Start();
    const AppsFlyer::Service::ConversionDictionary conversion{{"campaign", std::string(GetParam().first)},
                                                              {"af_status", std::string("Non-organic")}};
    // The data arrives after Start, so the classification has to react to it and not just read it
    // once.
    AppsFlyer::SetConversionData(&conversion);
    EXPECT_EQ(UserClassification::EarlyClass(), GetParam().second);
}

// The word is matched in lower case: "winter_purchase_push" contains "purchase" and "Purchase_now"
// does not. The test names come from the position, so a further value needs a name of its own
// here.
INSTANTIATE_TEST_SUITE_P(Cases, CampaignTest,
                         ::testing::Values(std::pair{"winter_purchase_push", EarlyUserClass::Potential},
                                           std::pair{"Purchase_now", EarlyUserClass::None}),
                         [](const auto& info) { return std::string(info.index == 0 ? "LowerCase" : "CapitalP"); });

TEST_F(UserClassificationTest, TwentySessionsWithoutAPurchaseMakeThePlayerNormal) {
    StoreClass(EarlyUserClass::Potential);
    // Start counts one more session, 19 + 1 = 20, and on starting 20 is already enough.
    PlayerPrefs::SetInt(SessionTracker::SESSION_COUNT_KEY, 19);
    Start();  // the 20th session
    EXPECT_EQ(UserClassification::EarlyClass(), EarlyUserClass::Normal);
    EXPECT_EQ(LastProperty("e_class"), "1");
}

TEST_F(UserClassificationTest, ASessionPastTwentyMakesThePlayerNormal) {
    StoreClass(EarlyUserClass::Potential);
    // Start makes this the 19th session, and each stay of 1801 seconds in the background adds
    // another. While the app runs, the 20th session changes nothing and the 21st does, unlike the
    // check on starting.
    PlayerPrefs::SetInt(SessionTracker::SESSION_COUNT_KEY, 18);
    Start();
    Background(1801);  // the 20th
    EXPECT_EQ(UserClassification::EarlyClass(), EarlyUserClass::Potential);
    Background(1801);  // the 21st
    EXPECT_EQ(UserClassification::EarlyClass(), EarlyUserClass::Normal);
}

TEST_F(UserClassificationTest, APurchaseMakesABuyerAtOnceAndAPayerStartsAsOne) {
    Start();
    RevenueTracker::AddIAPRevenue(1.99f);
    EXPECT_EQ(UserClassification::EarlyClass(), EarlyUserClass::Buyer);
    EXPECT_EQ(PlayerPrefs::GetInt(UserClassification::EARLY_CLASS_KEY, -1), 3);
    EXPECT_EQ(LastProperty("e_class"), "3");

    RestartEngine();
    ResetLifecycle();
    ResetDataServices();
    // With the stored class gone, the money spent is the one thing left that can make this player
    // a Buyer.
    PlayerPrefs::DeleteKey(UserClassification::EARLY_CLASS_KEY);
    Start();
    EXPECT_EQ(UserClassification::EarlyClass(), EarlyUserClass::Buyer) << "a payer is a Buyer from the start";
    EXPECT_FALSE(PlayerPrefs::HasKey(UserClassification::EARLY_CLASS_KEY)) << "in memory only";
    EXPECT_EQ(LastProperty("e_class"), "3");
}

TEST_F(UserClassificationTest, TheDailyRevenuesKeepTodayAndTheEightDaysBefore) {
    Start();  // day 0
    PauseAndResume();
    // Written after the pause, because a pause stores the lists and would overwrite these.
    PlayerPrefs::SetString(UserClassification::DAYS_KEY, "[0,1,2,9]");
    PlayerPrefs::SetString(UserClassification::REVENUE_KEY, "[0.1,0.2,0.3,0.9]");
    RestartEngine();
    ResetLifecycle();
    ResetDataServices();
    Start();
    EXPECT_EQ(UserClassification::Days(), (std::vector<int>{0, 1, 2, 9}));
    Background(11 * 86400.0);
    EXPECT_EQ(SessionTracker::DaysSinceFirstOpen(), 11);
    // On day 11 the oldest day kept is 11 - 8 = 3, so 0, 1 and 2 go together with their amounts, 9
    // stays, and today is added with 0.
    EXPECT_EQ(UserClassification::Days(), (std::vector<int>{9, 11}));
    EXPECT_EQ(UserClassification::Revenues(), (std::vector<float>{0.9f, 0}));
    RevenueTracker::AddAdRevenue(20, AdType::Inter);
    RevenueTracker::AddIAPRevenue(1);
    // The impression adds 20 / 1000 = 0.02 to the last entry; the purchase of 1 leaves the list
    // alone.
    EXPECT_EQ(UserClassification::Revenues(), (std::vector<float>{0.9f, 0.02f})) << "ad revenue only, today's";
    Engine().SetPause(true);
    RunFrames(1);
    EXPECT_EQ(PlayerPrefs::GetString(UserClassification::DAYS_KEY, ""), "[9,11]") << "stored at the pause";
}

// Lists of different lengths used to make the revenue step add to an element that does not exist.
TEST_F(UserClassificationTest, StoredListsThatDoNotPairUpStartBothEmpty) {
    ShowInfo();
    Start();
    // The first pair has two days for one amount, and the second has days that cannot be read as a
    // list.
    for (const auto& [days, revenues] : {std::pair{"[0,1]", "[0.5]"}, std::pair{"nope", "[0.5]"}}) {
        SCOPED_TRACE(days);
        ResetDataServices();
        PlayerPrefs::SetString(UserClassification::DAYS_KEY, days);
        PlayerPrefs::SetString(UserClassification::REVENUE_KEY, revenues);
        UserClassification::Init();
        // Both lists are dropped together and today's entry, day 0 with 0, is added, so the
        // revenue that follows has an element to go to: 10 / 1000 = 0.01.
        EXPECT_EQ(UserClassification::Days(), std::vector<int>{0});
        EXPECT_EQ(UserClassification::Revenues(), std::vector<float>{0});
        RevenueTracker::AddAdRevenue(10, AdType::Rewarded);
        EXPECT_EQ(UserClassification::Revenues(), std::vector<float>{0.01f});
    }
    // One message for each of the two pairs.
    EXPECT_EQ(console.Matching("The stored daily revenues do not match their days; they start again empty").size(), 2u);
}

TEST_F(UserClassificationTest, TheServiceLogShowsTheClassesAndTheFills) {
    Start();
    // The lowest float stands for a fill that has not happened yet.
    EXPECT_EQ(UserClassification::GetServiceLog(),
              "early class: None\nfirst rewarded fill: -3.4028235E+38\nfirst interstitial fill: -3.4028235E+38\n"
              "daily revenues: [0.0]");
    RewardedFill(0.05f);
    // Just the beginning of the log is compared. In DE, 0.05 lies above the first level, which
    // makes the player Potential.
    EXPECT_EQ(UserClassification::GetServiceLog().rfind("early class: Potential\nfirst rewarded fill: 0.05\n", 0), 0u);
}

}  // namespace
}  // namespace SdkTests
