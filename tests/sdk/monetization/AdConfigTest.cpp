// The remote settings of interstitials, background interstitials and the banner, with their
// defaults and the level-scaled values.

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/gamedata/AnalyticsTest.h"
#include "sdk/monetization/BannerConfig.h"
#include "sdk/monetization/FullscreenAdConfig.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Monetization::BannerConfig;
using Velmo::Ostrel::Monetization::BlockedAreaType;
using Velmo::Ostrel::Monetization::FullscreenAdConfig;
using Inter = FullscreenAdConfig::InterstitialConfig;
using Background = FullscreenAdConfig::BackgroundInterConfig;

// Each test puts JSON text into the remote overrides, has the config class reload its records, and
// compares the static getters with the expected values. An override changes nothing by itself: the
// getters answer from the last loaded record until a refresh or a user property change. The
// records are static and shared by the tests, so those that begin by expecting defaults need them
// untouched on entry. Fullscreen records fall back to defaults when a value does not read, while
// the banner record stays as it was. The parameterized part feeds both fullscreen records and
// checks the values computed from the player's progress, up to the limits of int.
class AdConfigTest : public AnalyticsTest {
protected:
    // Overwrites an earlier value for the key; the loaded records do not follow until they are
    // refreshed.
    static void Remote(const std::string& key, const std::string& value) {
        Velmo::Ostrel::Admin::RemoteConfigPanel::ModifiedParametersDict[key] = value;
    }
    // Removes the key altogether, which is the missing-value case; erasing a key that is not there
    // does nothing.
    static void Unset(const std::string& key) { Velmo::Ostrel::Admin::RemoteConfigPanel::ModifiedParametersDict.erase(key); }
};

// The numbers within each record all differ, so a key bound to the wrong numeric member fails
// here.
TEST_F(AdConfigTest, BothInterstitialRecordsReadEveryMemberByItsKey) {
    Remote(FullscreenAdConfig::INTER_CONFIG_KEY,
           R"({"min_level": 3, "min_required_days": 1, "constraint_logic": "OR", "default": 60, "change": -5,
               "every_x_levels": 4, "level_interval": 2, "minimum": 20, "first_session_skip": true,
               "max_inter_per_session": 6, "reset_cooldown_after_rewarded": true, "disable_b2b": true})");
    Remote(FullscreenAdConfig::BG_INTER_CONFIG_KEY,
           R"({"required_time": 120, "required_time_change": 10, "every_x_levels": 3, "minimum_required_time": 30,
               "maximum_required_time": 600, "minimum_level": 5, "timeout": 3600, "restrictions": ["Shop", "Arena"],
               "pre_bg_inter_screen_enabled": true})");
    // One call reloads both the interstitial and the background record.
    FullscreenAdConfig::Refresh();
    EXPECT_EQ(Inter::MinLevel(), 3);
    EXPECT_EQ(Inter::MinRequiredDays(), 1);
    EXPECT_EQ(Inter::ConstraintLogic(), "OR");
    EXPECT_EQ(Inter::DefaultInterval(), 60);
    EXPECT_EQ(Inter::IntervalChange(), -5);
    EXPECT_EQ(Inter::IntervalChangeLevelPeriod(), 4);
    EXPECT_EQ(Inter::LevelInterval(), 2);
    EXPECT_EQ(Inter::MinimumInterval(), 20);
    EXPECT_TRUE(Inter::FirstSessionSkip());
    EXPECT_EQ(Inter::MaxInterPerSession(), 6);
    EXPECT_TRUE(Inter::ResetCooldownAfterRewarded());
    EXPECT_TRUE(Inter::DisableB2B());
    EXPECT_EQ(Background::RequiredTime(), 120);
    EXPECT_EQ(Background::RequiredTimeChange(), 10);
    // The key every_x_levels occurs in both records, with 4 in one and 3 in the other, so this
    // also shows that the two are kept apart.
    EXPECT_EQ(Background::RequiredTimeChangeLevelPeriod(), 3);
    EXPECT_EQ(Background::MinimumRequiredTime(), 30);
    EXPECT_EQ(Background::MaximumRequiredTime(), 600);
    EXPECT_EQ(Background::MinimumLevel(), 5);
    EXPECT_EQ(Background::Timeout(), 3600);
    // The scenes are held as a set, so their order in the JSON does not matter.
    EXPECT_EQ(Background::RestrictedScenes(), (std::set<std::string>{"Arena", "Shop"}));
    EXPECT_TRUE(Background::PreBgInterScreenEnabled());

    // A missing value, or one that does not read, gives that record's defaults.
    Unset(FullscreenAdConfig::BG_INTER_CONFIG_KEY);
    // Text that is not JSON must not escape as an exception; the OR and the 3 loaded above have to
    // give way to the defaults.
    Remote(FullscreenAdConfig::INTER_CONFIG_KEY, "not a record");
    FullscreenAdConfig::Refresh();
    EXPECT_EQ(Inter::ConstraintLogic(), "AND");
    EXPECT_EQ(Inter::MinLevel(), 0);
    EXPECT_EQ(Background::Timeout(), -1) << "no time-out";
    EXPECT_TRUE(Background::RestrictedScenes().empty()) << "no restricted scenes";
    Remote(FullscreenAdConfig::INTER_CONFIG_KEY, R"({"minLevel": 7})");
    FullscreenAdConfig::Refresh();
    EXPECT_EQ(Inter::MinLevel(), 7) << "the field's own name reads too";
    // The first value had set this to 60, so 0 shows that every reload starts from a fresh record
    // instead of merging into the old one.
    EXPECT_EQ(Inter::DefaultInterval(), 0) << "a member the value lacks keeps its default";
}

TEST_F(AdConfigTest, AUserPropertyChangeReloadsBothRecords) {
    StartAnalytics();
    // This read has to come before the property change, and it also pins the record at its
    // defaults before the overrides are written.
    EXPECT_EQ(Inter::MinLevel(), 0);  // the first use listens
    Remote(FullscreenAdConfig::INTER_CONFIG_KEY, R"({"min_level": 4})");
    Remote(FullscreenAdConfig::BG_INTER_CONFIG_KEY, R"({"minimum_level": 9})");
    EXPECT_EQ(Inter::MinLevel(), 0) << "read at a refresh only";
    // The reload happens within this call: no frame is run before the new values are read.
    Analytics::SetUserProperty("user_group", "12");
    EXPECT_EQ(Inter::MinLevel(), 4);
    EXPECT_EQ(Background::MinimumLevel(), 9);
}

// One row gives both JSON records, the progress, and the three results expected from them. Both
// records of a row use the same level period, so the one step count explains both computed times.
struct ScaledCase {
    const char* name;
    const char* inter;
    const char* background;
    int progress;
    int steps;
    int cooldown;
    int requiredTime;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const ScaledCase& c, std::ostream* out) { *out << c.name; }

class LevelScaledTest : public AdConfigTest, public ::testing::WithParamInterface<ScaledCase> {};

TEST_P(LevelScaledTest, StepsCooldownAndRequiredTimeFollowTheProgress) {
    const ScaledCase& c = GetParam();
    Remote(FullscreenAdConfig::INTER_CONFIG_KEY, c.inter);
    Remote(FullscreenAdConfig::BG_INTER_CONFIG_KEY, c.background);
    FullscreenAdConfig::Refresh();
    // The period comes from the loaded record, so the refresh must precede this. Progress is
    // divided by it in whole steps: 12 with a period of 5 gives 2.
    EXPECT_EQ(FullscreenAdConfig::LevelSteps(c.progress, Inter::IntervalChangeLevelPeriod()), c.steps);
    // The cooldown is the default plus steps times change, never below the minimum: 30 + 2 * 10 =
    // 50, but 100 - 30 * 5 = -50 is raised to 40.
    EXPECT_EQ(FullscreenAdConfig::InterstitialCooldown(c.progress), c.cooldown);
    // The sign of the change picks the bound. A negative one stops at the minimum: 90 - 5 * 10 =
    // 40 becomes 60. Otherwise the maximum applies: 100 + 2 * 10 = 120 becomes 110, and a maximum
    // left at 0 brings 90 down to 0.
    EXPECT_EQ(FullscreenAdConfig::BackgroundRequiredTime(c.progress), c.requiredTime);
}

constexpr int Most = std::numeric_limits<int>::max();

// A period of -1 turns the steps negative, and an absent period gives none, leaving the starting
// values as they are. The last row divides the smallest int by -1, whose true result does not fit
// an int, so steps and cooldown must stop at the largest int and the required time at the
// smallest.
INSTANTIATE_TEST_SUITE_P(
    Progress, LevelScaledTest,
    ::testing::Values(
        ScaledCase{"EveryFiveLevels", R"({"every_x_levels": 5, "default": 30, "change": 10, "minimum": 20})",
                   R"({"every_x_levels": 5, "required_time": 100, "required_time_change": 10, "maximum_required_time": 110})",
                   12, 2, 50, 110},
        ScaledCase{"EveryLevelDownward", R"({"every_x_levels": -1, "default": 100, "change": 5, "minimum": 40})",
                   R"({"every_x_levels": -1, "required_time": 100, "required_time_change": 2, "maximum_required_time": 500})",
                   30, -30, 40, 40},
        ScaledCase{"NoPeriodNoSteps", R"({"default": 30, "change": 10, "minimum": 0})",
                   R"({"required_time": 90, "required_time_change": -10, "minimum_required_time": 60})", 50, 0, 30, 90},
        ScaledCase{"ANegativeChangeStopsAtTheMinimum", R"({"every_x_levels": 1, "default": 30, "change": 10})",
                   R"({"every_x_levels": 1, "required_time": 90, "required_time_change": -10, "minimum_required_time": 60})",
                   5, 5, 80, 60},
        ScaledCase{"WithoutAMaximumTheTimeIsAtMost0", R"({})", R"({"required_time": 90})", 5, 0, 0, 0},
        ScaledCase{"HugeValuesStayInRange", R"({"every_x_levels": -1, "default": 2147483647, "change": 2147483647})",
                   R"({"every_x_levels": -1, "required_time": -2147483648, "required_time_change": -2147483648,
                       "minimum_required_time": -2147483648})",
                   -2147483647 - 1, Most, Most, -2147483647 - 1}),
    [](const ::testing::TestParamInfo<ScaledCase>& info) { return info.param.name; });

TEST_F(AdConfigTest, TheBannerSettingsKeepTheCurrentRecordUnlessAValueReads) {
    EXPECT_EQ(BannerConfig::BannerTimer(), 10);
    EXPECT_TRUE(BannerConfig::AdaptiveBanner());
    EXPECT_EQ(BannerConfig::BannerMinLevel(), 10);
    EXPECT_EQ(BannerConfig::ConstraintConfig(), "AND");
    EXPECT_TRUE(BannerConfig::DestroyOnRotate());
    EXPECT_EQ(BannerConfig::BannerBackground().color, "#00000000");
    EXPECT_EQ(BannerConfig::BannerBlocker().heightType, BlockedAreaType::None);
    // The timer, adaptive flag, minimum level, constraint and destroy flag all differ from the
    // defaults checked above, so a member that was not read shows up.
    Remote(BannerConfig::BANNER_CONFIG_KEY,
           R"({"timer": 30, "adaptive_banner": false, "blocker": {"height": 0.1, "heightType": 3}, "min_level": 0,
               "min_days": 2, "constraint_config": "or", "shift": true, "shift_range": 40, "refresh_on_click": true,
               "destroy_on_rotate": false, "background": {"color": "#FF000080", "soft_penalty": true, "hard_penalty": true}})");
    BannerConfig::Refresh();
    EXPECT_EQ(BannerConfig::BannerTimer(), 30);
    EXPECT_FALSE(BannerConfig::AdaptiveBanner());
    // 0.1 has no exact binary form, hence the comparison with a float tolerance.
    EXPECT_FLOAT_EQ(BannerConfig::BannerBlocker().height, 0.1f);
    EXPECT_EQ(BannerConfig::BannerBlocker().heightType, BlockedAreaType::RatioBased);
    // A 0 that is given counts as a value and replaces the default of 10.
    EXPECT_EQ(BannerConfig::BannerMinLevel(), 0);
    EXPECT_EQ(BannerConfig::BannerMinDays(), 2);
    // The text is stored as written; its case is not normalized on loading.
    EXPECT_EQ(BannerConfig::ConstraintConfig(), "or");
    EXPECT_TRUE(BannerConfig::BannerShift());
    EXPECT_EQ(BannerConfig::BannerShiftRange(), 40);
    EXPECT_TRUE(BannerConfig::BannerRefreshOnClick());
    EXPECT_FALSE(BannerConfig::DestroyOnRotate());
    EXPECT_EQ(BannerConfig::BannerBackground().color, "#FF000080");
    EXPECT_TRUE(BannerConfig::BannerBackground().softPenalty);
    EXPECT_TRUE(BannerConfig::BannerBackground().hardPenalty);

    // The timer tells the outcomes apart: 30 means that the record was kept, 10 would mean a reset
    // to defaults.
    for (const char* kept : {"not a record", ""}) {
        Remote(BannerConfig::BANNER_CONFIG_KEY, kept);
        BannerConfig::Refresh();
        EXPECT_EQ(BannerConfig::BannerTimer(), 30) << "'" << kept << "' keeps the current record";
    }
    Unset(BannerConfig::BANNER_CONFIG_KEY);
    BannerConfig::Refresh();
    EXPECT_EQ(BannerConfig::BannerTimer(), 30) << "a missing value keeps it too";
    // Timer 30 is still in force here, so the 10 read below can only come from a new record built
    // on the defaults.
    Remote(BannerConfig::BANNER_CONFIG_KEY, R"({"min_level": 3})");
    BannerConfig::Refresh();
    EXPECT_EQ(BannerConfig::BannerMinLevel(), 3);
    EXPECT_EQ(BannerConfig::BannerTimer(), 10) << "a value that reads replaces the record whole";
}

}  // namespace
}  // namespace SdkTests
