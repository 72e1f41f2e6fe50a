/*
 * Tests the welcome-back gift from the launch decision to the claim. A launch context makes the
 * event weigh the time since the later of the last session and the last claim, and decide whether
 * a gift is pending; the main-menu routine then grants it, stores the claim time and holds the
 * menu until the popup closes. The tests steer this through remote values, stored timestamps and a
 * scripted ad adapter, and read the outcome from the saved data, the log and the analytics. Remote
 * values and timestamps must be set before the launch context is handed out.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/GameConfig.h"
#include "game/ingame/session/SessionTest.h"
#include "game/main/Game.h"
#include "game/main/ScriptedAds.h"
#include "game/meta/MetaEventDriver.h"
#include "game/meta/welcomeback/WelcomeBackEvent.h"
#include "game/meta/welcomeback/WelcomeBackEventConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "game/ui/viewcontrollers/rewards/WelcomeBackRewardDisplayViewController.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "kivo/systems/uisystem/UIAdmin.h"

namespace WelcomeBackEventTests {

using ZuvodoRazidav::InGame::Skill::SkillType;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::Main::PostLevel::UpdateContext;
using ZuvodoRazidav::Meta::Reward;
using ZuvodoRazidav::Meta::RewardType;
using ZuvodoRazidav::Meta::WelcomeBack::WelcomeBackEvent;
using ZuvodoRazidav::UI::ViewControllers::Coin::CoinCountView;
using ZuvodoRazidav::UI::ViewControllers::Rewards::WelcomeBackRewardDisplayViewController;
using Kivo::Core::Tools::TimeTools::TimeProvider;
using Kivo::Systems::UISystem::UIAdmin;

constexpr std::int64_t Day = WelcomeBackEvent::SECONDS_PER_DAY;
// Switches the gift on with a seven-day threshold and one day without ads. The tables and log
// texts below are worked out from these numbers.
constexpr const char* Enabled = R"({"Disabled":false,"MinAbsenceDays":7,"TempRemoveAdsDays":1})";

// The game at its main menu with the shipped gift settings and a player-status adapter that
// records the timed ad removals.
class WelcomeBackEventTest : public GameTests::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // The adapter is installed before the game starts, so that the started game works with the
        // scripted one.
        Game::SetOstrelUserData(userData);
        StartGame();
    }
    void TearDown() override {
        // The counter is static and outlives the fixture; coins left waiting here would show up in
        // a later test.
        CoinCountView::PendingAnimationCount = 0;
        SessionTest::TearDown();
    }
    // Without a value the parameter is absent altogether, so the feature falls back to its
    // default, which the first table case expects to be off.
    void UseRemote(std::optional<const char*> welcomeBack) {
        if (welcomeBack)
            SetRemoteValues({{"KIVO_welcome_back_feature", *welcomeBack}});
        else
            SetRemoteValues({});
        // The manager is created after the values are set, for both branches, so an earlier case's
        // parameter does not linger.
        CreateRemoteConfigManager();
    }
    static std::int64_t Now() { return TimeProvider::Now_UnixTimestampUtc(); }
    // Counts matching lines since logging began, so callers compare a count from before with one
    // from after.
    std::size_t Logged(std::string_view text) { return LogLines(text).size(); }

    // Shared with the game: the fixture keeps its own pointer to change the bought flag and to
    // read the recorded ad-free days.
    std::shared_ptr<GameTests::ScriptedUserData> userData = std::make_shared<GameTests::ScriptedUserData>();
};

TEST_F(WelcomeBackEventTest, TheLaunchDecisionCountsWholeDaysSinceTheLaterOfTheLastSessionAndTheLastClaim) {
    struct Case {
        const char* name;
        std::optional<const char*> remote;
        // Seconds before now; none: the stored 0 of a first launch.
        std::optional<std::int64_t> lastSessionAgo;
        // 0 means no claim and is stored as 0, not as a claim made just now.
        std::int64_t claimAgo;
        bool withRewards, boughtAdRemoval;
        bool pending;
        std::vector<std::string> lines;
    };
    // Whole days are counted by rounding down: 7 days less an hour is 604800 - 3600 = 601200
    // seconds, which is 6 days and too few, while exactly 604800 is enough. A session end in the
    // future counts as 0 seconds. A claim 2 days ago outweighs a session 10 days ago, giving
    // 172800 seconds. Past the threshold there must also be something to give: rewards, or ad-free
    // days for a player who has not bought ad removal.
    const std::vector<Case> cases = {
        {"off by its default", std::nullopt, 30 * Day, 0, true, false, false, {"Disabled via config"}},
        {"a first launch", Enabled, std::nullopt, 0, true, false, false, {"First launch, skipping welcome back check"}},
        {"6 days 23 hours", Enabled, 7 * Day - 3600, 0, true, false, false,
         {"Absence: 6 days (601200s), required: 7 days"}},
        {"7 days exactly", Enabled, 7 * Day, 0, true, false, true,
         {"Absence: 7 days (604800s), required: 7 days", "Will show welcome back rewards"}},
        {"the clock set back", Enabled, -5000, 0, true, false, false, {"Absence: 0 days (0s), required: 7 days"}},
        {"a later claim counts as a return", Enabled, 10 * Day, 2 * Day, true, false, false,
         {"Absence: 2 days (172800s), required: 7 days"}},
        {"no rewards, ad removal bought", Enabled, 8 * Day, 0, false, true, false,
         {"Nothing to grant \u2014 no rewards and no eligible no-ads grant."}},
        {"no rewards, days without ads to give", Enabled, 8 * Day, 0, false, false, true,
         {"Will show welcome back rewards"}},
        {"no rewards and no days to give", R"({"Disabled":false,"MinAbsenceDays":7,"TempRemoveAdsDays":0})", 8 * Day, 0,
         false, false, false, {"Nothing to grant \u2014 no rewards and no eligible no-ads grant."}},
    };
    // A copy, because the loop overwrites the configured rewards and later cases need them back.
    const std::vector<Reward> shippedRewards = Game::Config()->WelcomeBackEventConfig()->Rewards();
    // If the shipped list were empty, the cases with and without rewards would test the same
    // thing.
    ASSERT_FALSE(shippedRewards.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseRemote(c.remote);
        Game::Config()->WelcomeBackEventConfig_->Rewards_ = c.withRewards ? shippedRewards : std::vector<Reward>{};
        userData->hasRemoveAds = c.boughtAdRemoval;
        // Reading the log runs frames: done before the times are set, so the absence is exact.
        std::vector<std::size_t> before;
        for (const std::string& line : c.lines) before.push_back(Logged(line));
        // Counted apart from the expected lines, to notice an absence check that a case does not
        // list.
        const std::size_t absences = Logged("Absence: ");
        // The stored 0 marks a first launch; other cases store a moment relative to now, which a
        // negative offset moves into the future.
        Data().LastSessionEndTime.SetValue(c.lastSessionAgo ? Now() - *c.lastSessionAgo : 0);
        Data().LastWelcomeBackClaimTime.SetValue(c.claimAgo ? Now() - c.claimAgo : 0);
        WelcomeBackEvent gift;
        GameTests::MetaEventDriver driver(gift);
        // The post-game context goes first: it must leave the gift undecided, and the launch after
        // it must still decide.
        driver.HandOut(UpdateContext::PostGame({}, 1, {}));
        EXPECT_FALSE(gift.PendingClaim()) << "a post-game context decided";
        driver.HandOut(UpdateContext::AppLaunch());
        EXPECT_EQ(gift.PendingClaim(), c.pending);
        // Interaction is blocked exactly when a gift is pending, so a launch without one leaves
        // the menu free.
        EXPECT_EQ(gift.ShouldPostLevelBlockInteraction(UpdateContext::AppLaunch()), c.pending);
        // Only the launch weighs the absence, once switched on and past a first launch.
        const std::size_t weighed = c.remote && c.lastSessionAgo ? 1 : 0;
        EXPECT_EQ(Logged("Absence: "), absences + weighed) << "a post-game context was weighed";
        // One more than before, not one in total, because several cases expect the same text.
        for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(Logged(c.lines[i]), before[i] + 1) << c.lines[i];
    }
}

// Follows one claim from launch to closed popup. The grant happens while the popup is still open,
// so closing it releases the menu but pays out nothing further.
TEST_F(WelcomeBackEventTest, TheClaimGrantsTheGiftStoresItsTimeAndHoldsTheMenuUntilThePopupIsHidden) {
    UseRemote(Enabled);
    auto& config = *Game::Config()->WelcomeBackEventConfig_;
    // Fixed rewards replace the shipped ones, so the exact amounts, the analytics entries and
    // rewardCount=2 can be checked.
    config.Rewards_ = {{RewardType::Coin, SkillType::Hint, 200}, {RewardType::Skill, SkillType::Hint, 1}};
    Data().LastSessionEndTime.SetValue(Now() - 8 * Day);
    const int coins = Data().CoinCount.Value();
    const int hints = Data().HintState.Value().Count;
    // Cleared so that the 200 expected later comes from this claim alone.
    CoinCountView::PendingAnimationCount = 0;

    WelcomeBackEvent gift;
    GameTests::MetaEventDriver driver(gift);
    const UpdateContext launch = UpdateContext::AppLaunch();
    driver.HandOut(launch);
    // Without a pending gift the rest of the test would have nothing to claim.
    ASSERT_TRUE(gift.PendingClaim());
    // Opens a window for the claim time. The clock may move on during the frames, so the stored
    // time is checked against both ends and not for equality.
    const std::int64_t claimStart = Now();
    Platform::Task<> run = driver.RunMainMenu(launch);
    // Five frames are meant to bring the routine past the grant and up to its wait on the popup.
    RunFrames(5);
    EXPECT_FALSE(driver.MenuInteractable()) << "a pending gift did not hold the menu";
    // The gift is already used up while its popup is still on screen.
    EXPECT_FALSE(gift.PendingClaim());
    EXPECT_EQ(Data().CoinCount.Value(), coins + 200);
    // The balance holds the coins at once, while this counter tracks the same 200 for the fly-in
    // animation.
    EXPECT_EQ(CoinCountView::PendingAnimationCount, 200) << "the coins are not flown in";
    EXPECT_EQ(Data().HintState.Value().Count, hints + 1);
    // One entry of 1: the removal was asked for once, with the day count from the remote value.
    EXPECT_EQ(userData->tempRemoveAdsDays, std::vector<int>{1});
    EXPECT_GE(Data().LastWelcomeBackClaimTime.Value(), claimStart);
    EXPECT_LE(Data().LastWelcomeBackClaimTime.Value(), Now());
    EXPECT_EQ(Logged("Claimed welcome-back: rewardCount=2 grantNoAds=True tempRemoveAdsDays=1"), 1u);
    std::vector<std::string> granted;
    // Filters by reason, since other currency changes may be recorded too. The remaining entries
    // follow the order of the configured rewards.
    for (const auto& event : AnalyticsEvents("game_currency_change"))
        if (event["parameters"]["reason"] == "welcome_back_rewards_claim") granted.push_back(event["parameters"]["cur"]);
    EXPECT_EQ(granted, (std::vector<std::string>{"coin", "hint"}));
    EXPECT_TRUE(UIAdmin::IsVisible<WelcomeBackRewardDisplayViewController>());
    EXPECT_FALSE(run.IsCompleted()) << "the late routine did not wait for the popup";

    // Hiding the popup ends the routine's wait; the frames let it finish and hand the menu back.
    UIAdmin::Hide<WelcomeBackRewardDisplayViewController>();
    RunFrames(60);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_TRUE(driver.MenuInteractable());
    EXPECT_TRUE(driver.Failures().empty());

    // The claim was a return: the next launch finds no absence.
    WelcomeBackEvent nextRun;
    GameTests::MetaEventDriver nextDriver(nextRun);
    // The test leaves the session end it stored eight days back, so the later claim time is what
    // keeps this launch below the threshold.
    nextDriver.HandOut(launch);
    EXPECT_FALSE(nextRun.PendingClaim());
}

// Ad removal already bought takes away the ad-free days but not the gift, as the shipped rewards
// still give it something to grant.
TEST_F(WelcomeBackEventTest, APlayerWhoBoughtAdRemovalGetsTheRewardsWithoutTheNoAdsDays) {
    UseRemote(Enabled);
    // Set before the launch context, because the decision depends on it as well as the grant.
    userData->hasRemoveAds = true;
    Data().LastSessionEndTime.SetValue(Now() - 9 * Day);
    WelcomeBackEvent gift;
    GameTests::MetaEventDriver driver(gift);
    driver.HandOut(UpdateContext::AppLaunch());
    ASSERT_TRUE(gift.PendingClaim());
    Platform::Task<> run = driver.RunMainMenu(UpdateContext::AppLaunch());
    RunFrames(5);
    EXPECT_TRUE(userData->tempRemoveAdsDays.empty());
    const std::size_t rewardCount = Game::Config()->WelcomeBackEventConfig()->Rewards().size();
    // The line still reports the configured day count of 1; grantNoAds=False is what tells that no
    // days were given.
    EXPECT_EQ(Logged("Claimed welcome-back: rewardCount=" + std::to_string(rewardCount) +
                     " grantNoAds=False tempRemoveAdsDays=1"),
              1u);
    // Closes the popup so that the routine can end before the test does.
    UIAdmin::Hide<WelcomeBackRewardDisplayViewController>();
    RunFrames(60);
    EXPECT_TRUE(run.IsCompleted());
}

}  // namespace WelcomeBackEventTests
