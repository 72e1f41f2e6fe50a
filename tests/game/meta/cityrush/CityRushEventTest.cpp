/*
 * Drives a race event inside a started game and checks its status, scoring, saved record,
 * analytics and screens. The tests shape the saved record through Edit, move the wall clock with
 * Jump, and then ask the event for its status or run the main menu flow. Status and rank follow
 * from the record, the config and the clock, so a test arranges those three first. Racing has to
 * come before Jump and before further edits, because it starts a new instance and stamps the stage
 * with the current time. In the menu tests, RunFrames brings the flow to a screen and hiding that
 * screen lets it continue.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/config/GameConfig.h"
#include "game/ingame/session/SessionTest.h"
#include "game/main/Game.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/MetaEventDriver.h"
#include "game/meta/cityrush/CityRushBotHandler.h"
#include "game/meta/cityrush/CityRushEvent.h"
#include "game/meta/cityrush/CityRushEventConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/cityrush/CityRushEventRewardDisplayViewController.h"
#include "game/ui/viewcontrollers/cityrush/CityRushFailViewController.h"
#include "game/ui/viewcontrollers/cityrush/CityRushMatchmakingViewController.h"
#include "game/ui/viewcontrollers/cityrush/CityRushOnboardingViewController.h"
#include "game/ui/viewcontrollers/cityrush/CityRushStartViewController.h"
#include "game/ui/viewcontrollers/cityrush/CityRushViewController.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/lang/DateTime.h"
#include "platform/loop/WallClock.h"

namespace CityRushEventTests {

using Kivo::Core::Tools::TimeTools::TimeProvider;
using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::Main::PostLevel::UpdateContext;
using ZuvodoRazidav::Meta::MetaEventAdmin;
using ZuvodoRazidav::Meta::CityRush::CityRushBot;
using ZuvodoRazidav::Meta::CityRush::CityRushEvent;
using ZuvodoRazidav::Meta::CityRush::CityRushEventConfig;
using ZuvodoRazidav::Meta::CityRush::CityRushEventState;
using ZuvodoRazidav::Meta::CityRush::CityRushResultState;
using ZuvodoRazidav::UI::ViewControllers::CityRush::CityRushEventRewardDisplayViewController;
using ZuvodoRazidav::UI::ViewControllers::CityRush::CityRushFailViewController;
using ZuvodoRazidav::UI::ViewControllers::CityRush::CityRushMatchmakingViewController;
using ZuvodoRazidav::UI::ViewControllers::CityRush::CityRushOnboardingViewController;
using ZuvodoRazidav::UI::ViewControllers::CityRush::CityRushStartViewController;
using ZuvodoRazidav::UI::ViewControllers::CityRush::CityRushViewController;
using ZuvodoRazidav::UI::ViewControllers::Coin::CoinCountView;
using Status = CityRushEvent::Status;

// Event timestamps are in seconds, so 48 * Hour is the 172800 seconds between an instance's start
// and its end.
constexpr std::int64_t Hour = 3600;

// The finish time counts from the stage's start, so Finishing(1000) is done once the clock stands
// 1000 seconds past StageStartTimestamp. The bot's other fields keep their defaults.
CityRushBot Finishing(std::int64_t seconds) {
    CityRushBot bot;
    bot.Name = "Rival";
    bot.FinishTimeSeconds = seconds;
    return bot;
}

// The game at its main menu with the shipped race settings switched on from the first level; the
// race is the only meta event.
class CityRushEventTest : public GameTests::SessionTest {
public:
    // The base set-up and StartGame come first because the config is reached through the running
    // game. A required level of 0 keeps a new player's status from being Locked, which would hide
    // the states the tests are after.
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
        StartAnalytics();
        Config().IsDisabled_ = false;
        Config().RequiredLevel_ = 0;
        MetaEventAdmin::SetMetaEventsForTests({&race});
    }
    // The animation count is static and the admin was given the address of race, so both would
    // reach into the next test. The fixture's members die after TearDown, so emptying the admin
    // here means it never holds a pointer to a destroyed event.
    void TearDown() override {
        CoinCountView::PendingAnimationCount = 0;
        MetaEventAdmin::SetMetaEventsForTests({});
        SessionTest::TearDown();
    }
    // A reference into the game's own config: a test's change takes effect at the event's next
    // call, and it stays until something sets it back.
    static CityRushEventConfig& Config() { return *Game::Config()->CityRushEventConfig_; }
    static std::int64_t Now() { return TimeProvider::Now_UnixTimestampUtc(); }
    // The wall clock jumps; frames and timed waits do not move.
    static void Jump(std::int64_t seconds) {
        // A tick is 100 nanoseconds, so one second is 10,000,000 ticks and Jump(1000) moves the
        // target by 10,000,000,000.
        const std::int64_t target = Platform::WallClock::UtcNowTicks() + seconds * 10'000'000;
        Platform::WallClock::SetManualStart(Platform::DateTime(target, Platform::DateTimeKind::Utc));
        // After the start is set, the clock may already read later than the target, by the time it
        // counts on top of that start. Setting the start again, earlier by that drift, makes the
        // clock read the target itself. With a drift of 5 seconds, the start goes 5 seconds before
        // the target. Without this step each jump would overshoot, and exact checks such as
        // time_left would fail.
        const std::int64_t drift = Platform::WallClock::UtcNowTicks() - target;
        Platform::WallClock::SetManualStart(Platform::DateTime(target - drift, Platform::DateTimeKind::Utc));
    }
    // Refers to the live record and is no snapshot, so a test that compares before and after has
    // to copy it.
    const CityRushEventState& State() { return Data().CityRushEventState.Value(); }
    void Edit(const std::function<void(CityRushEventState&)>& edit) { Data().CityRushEventState.Edit(edit); }
    // An instance running stage index stage since now, against rivals finishing at those seconds.
    void Racing(int stage, std::vector<std::int64_t> finishTimes) {
        // StartEvent resets the stage, the progress and the claimed chests, so the edit has to
        // follow it. Setting MatchmakingComplete by hand skips the rival search, which would
        // otherwise leave the status at Matchmaking.
        race.MarkActivatorOnboardingComplete();
        race.StartEvent();
        Edit([&](CityRushEventState& state) {
            state.CurrentStageIndex = stage;
            state.MatchmakingComplete = true;
            state.StageStartTimestamp = Now();
            state.CurrentStageTryCount = 1;
            for (std::int64_t seconds : finishTimes) state.Bots.push_back(Finishing(seconds));
            // One entry per bot is the rule that Initialize enforces; a different length would
            // count as a damaged record and be rewritten.
            state.LastShownBotProgress.assign(state.Bots.size(), 0);
        });
    }
    // Depends on the record's current stage, so call it after Racing: the goal is 1 for stage 0
    // and 5 for stage 1.
    int Goal() { return State().GetStageGoal(Config()); }
    // A fragment of the line is enough to match, so a short text also counts longer messages that
    // contain it.
    std::size_t Logged(std::string_view text) { return LogLines(text).size(); }
    // The parameters are compared as dumped text, in which "success" stands before "progress". The
    // order of the keys therefore matters as well as their values, and so does the difference
    // between the string "true" and a bare true.
    std::vector<std::string> StageEnds() {
        std::vector<std::string> ends;
        for (const auto& event : AnalyticsEvents("city_rush_stage_ended")) ends.push_back(event["parameters"].dump());
        return ends;
    }

    // The driver keeps working on this event, so race is declared first and is constructed before
    // it. Both are public because the case lambdas reach the members through a CityRushEventTest
    // reference, which protected access would not allow from the classes that TEST_F derives.
    CityRushEvent race;
    GameTests::MetaEventDriver driver{race};
};

// Runs a table of cases on one event object. Each case arranges the record, config or clock, and
// the status is then read afresh, so the table also shows which condition wins when several hold.
TEST_F(CityRushEventTest, TheStatusFollowsTheRecordAndTheClock) {
    struct Case {
        const char* name;
        std::function<void(CityRushEventTest&)> arrange;
        Status status;
    };
    // The clock is not put back between cases, but Racing stamps its times from Now(), so the
    // jumps of earlier cases do not count against later ones.
    const std::vector<Case> cases{
        {"switched off", [](CityRushEventTest&) { Config().IsDisabled_ = true; }, Status::Disabled},
        {"below its level", [](CityRushEventTest&) { Config().RequiredLevel_ = 5; }, Status::Locked},
        {"never tapped", [](CityRushEventTest&) {}, Status::Onboarding},
        {"between instances", [](CityRushEventTest& t) { t.race.MarkActivatorOnboardingComplete(); }, Status::Inactive},
        {"waiting for matchmaking",
         [](CityRushEventTest& t) {
             t.race.MarkActivatorOnboardingComplete();
             t.race.StartEvent();
         },
         Status::Matchmaking},
        {"racing", [](CityRushEventTest& t) { t.Racing(1, {1000}); }, Status::Active_Racing},
        {"goal reached",
         [](CityRushEventTest& t) {
             t.Racing(1, {1000});
             t.Edit([&](CityRushEventState& s) { s.PlayerProgress = t.Goal(); });
         },
         Status::Active_StageComplete},
        {"goal reached, chest claimed",
         [](CityRushEventTest& t) {
             t.Racing(1, {1000});
             t.Edit([&](CityRushEventState& s) {
                 s.PlayerProgress = t.Goal();
                 // Once its chest is claimed, a stage at its goal no longer reads as complete,
                 // although the index has not moved on yet. The status falls back to racing while
                 // the rival is still under way.
                 s.StageChestClaimed[1] = true;
             });
         },
         Status::Active_Racing},
        {"a rival finished",
         [](CityRushEventTest& t) {
             t.Racing(1, {1000});
             // The jump lands exactly on the finish time, so this pins the boundary: a rival has
             // finished at 1000 seconds, not only after it.
             Jump(1000);
         },
         Status::Active_StageFailed},
        {"the stage's time ran out",
         [](CityRushEventTest& t) {
             t.Racing(1, {});
             // With no rivals, only the stage's own duration can end it. It is read from the
             // config, so the case holds if the shipped hours change.
             Jump(Config().Stages()[1].DurationHours * Hour);
         },
         Status::Active_StageFailed},
        {"every stage complete",
         [](CityRushEventTest& t) {
             t.Racing(1, {1000});
             // The stages have indexes 0 to 2, so 3 is one past the last and stands for a finished
             // instance.
             t.Edit([](CityRushEventState& s) { s.CurrentStageIndex = 3; });
         },
         Status::Active_AllComplete},
        {"the instance is over",
         [](CityRushEventTest& t) {
             t.Racing(1, {});
             // By now the stage's 16 hours have run out too, so this case shows that the end of
             // the instance is judged before the failed stage.
             Jump(48 * Hour);
         },
         Status::EventEnded},
    };
    for (const Case& c : cases) {
        // Record and config outlive a case, so both go back to a known start; otherwise the first
        // case's switch would make all later ones Disabled.
        Data().CityRushEventState.SetValue(CityRushEventState::Default());
        Config().IsDisabled_ = false;
        Config().RequiredLevel_ = 0;
        c.arrange(*this);
        EXPECT_EQ(race.GetStatus(), c.status) << c.name;
        // These are the statuses in which the event expects to hold the menu at launch. Racing,
        // Matchmaking and Inactive are left out, so a player in those states can use the menu at
        // once.
        const bool blocks = c.status == Status::Onboarding || c.status == Status::Active_StageComplete ||
                            c.status == Status::Active_StageFailed || c.status == Status::Active_AllComplete ||
                            c.status == Status::EventEnded;
        EXPECT_EQ(race.ShouldPostLevelBlockInteraction(UpdateContext::AppLaunch()), blocks) << c.name;
    }
}

// A point is added by a finished level only, and the rank from before it is kept in the cycle so
// that a screen can show the move from the old place to the new one.
TEST_F(CityRushEventTest, ALevelScoresOnlyWhileRacingAndKeepsTheRankBeforeIt) {
    Racing(1, {2000, 4000});
    // At 1000 seconds the rivals have covered 5 * 1000 / 2000 = 2.5 and 5 * 1000 / 4000 = 1.25 of
    // the goal, which count as 2 and 1. The ranks below rely on whole numbers: at 2.5 the first
    // rival would still lead a player with 2.
    Jump(1000);  // the rivals stand at 2 and 1 of the goal of 5
    const int goal = Goal();
    ASSERT_EQ(goal, 5);
    race.UpdateStateWithContext(UpdateContext::AppLaunch());
    EXPECT_EQ(State().PlayerProgress, 0) << "an app launch scores nothing";
    race.UpdateStateWithContext(UpdateContext::PostGame({}, 1, {}));
    EXPECT_EQ(State().PlayerProgress, 1);
    EXPECT_EQ(race.CurrentCycle().PendingPlayerProgress, 1);
    // With 0 points the player is behind both rivals, which makes rank 1 + 2 = 3.
    EXPECT_EQ(race.CurrentCycle().PreCommitRank, 3) << "the rank before the level's point";
    EXPECT_EQ(CityRushEvent::GetPlayerRank(State()), 2) << "level with the second rival";
    Edit([](CityRushEventState& s) { s.PlayerProgress = 2; });
    EXPECT_EQ(CityRushEvent::GetPlayerRank(State()), 1) << "a tie does not push the player down";

    Edit([goal](CityRushEventState& s) { s.PlayerProgress = goal; });
    race.UpdateStateWithContext(UpdateContext::PostGame({}, 2, {}));
    EXPECT_EQ(State().PlayerProgress, goal) << "nothing past the goal";
    Edit([](CityRushEventState& s) { s.PlayerProgress = 0; });
    // The second jump brings the stage to 2000 seconds, exactly when the first rival finishes, so
    // the level that follows comes too late.
    Jump(1000);
    race.UpdateStateWithContext(UpdateContext::PostGame({}, 3, {}));
    EXPECT_EQ(State().PlayerProgress, 0) << "nothing once a rival has finished";
}

// The rank is one plus the number of rivals with more progress than the player. The first rival,
// at 8 * 1000 / 1600 = 5, is ahead of the player's 3; the other two are not, so the rank is 2.
TEST_F(CityRushEventTest, TheRankCountsOnlyRivalsStrictlyAhead) {
    Racing(2, {1600, 2667, 2667});  // capped progress 5, 3, 3 of 8 at 1000 s
    Jump(1000);
    Edit([](CityRushEventState& s) { s.PlayerProgress = 3; });
    EXPECT_EQ(CityRushEvent::GetPlayerRank(State()), 2);
    EXPECT_EQ(CityRushEvent::GetPlayerRank(CityRushEventState::Default()), 1) << "no rivals";
}

// The fields are filled with values that differ from their defaults, so that both a missed reset
// and a wrongly cleared latch show up.
TEST_F(CityRushEventTest, StartingAnInstanceResetsItButKeepsTheLatchesAndTheCounts) {
    Edit([](CityRushEventState& s) {
        s.EventInstanceIndex = 4;
        s.ActivatorOnboardingComplete = true;
        s.InfoOnboardingComplete = true;
        s.LastTrackedCompletedEventInstance = 4;
        s.CurrentStageIndex = 2;
        s.PlayerProgress = 7;
        s.StageChestClaimed = {true, true, false};
        s.LastTrackedFailedStageIndex = 2;
    });
    race.StartEvent();
    const CityRushEventState& s = State();
    // The index counts up from the stored one, 4 to 5, and must not restart: it feeds the rivals'
    // seed and tells a new instance from the last one tracked as completed.
    EXPECT_EQ(s.EventInstanceIndex, 5);
    EXPECT_EQ(s.EventStartTimestamp, Now());
    EXPECT_EQ(s.EventEndTimestamp, Now() + 48 * Hour);
    EXPECT_TRUE(s.ActivatorOnboardingComplete);
    EXPECT_TRUE(s.InfoOnboardingComplete);
    EXPECT_EQ(s.LastTrackedCompletedEventInstance, 4);
    EXPECT_EQ(s.CurrentStageIndex, 0);
    EXPECT_EQ(s.PlayerProgress, 0);
    EXPECT_EQ(s.StageChestClaimed, (std::vector<bool>{false, false, false}));
    // The failure marker belongs to a single instance, unlike the completed-instance marker above.
    // Left at 2, it could pass for a failure already reported in the new instance.
    EXPECT_EQ(s.LastTrackedFailedStageIndex, -1);
    const auto started = AnalyticsEvents("city_rush_event_started");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["parameters"].dump(), R"({"event_instance":5})");
    EXPECT_EQ(Logged("CityRush event started. Instance: 5, Duration: 48h, Stages: 3"), 1u);
}

// While the switch is on, an operation may write its log line but must leave the record alone, so
// that play resumes where it stopped. A new operation that changes the record needs the same guard
// and a row in this table.
TEST_F(CityRushEventTest, TheKillSwitchFreezesEveryStateOperation) {
    Racing(1, {1000});
    // 5 is the goal of stage 1, so claiming and advancing would have real work to do if the guard
    // let them through.
    Edit([](CityRushEventState& s) { s.PlayerProgress = 5; });
    Config().IsDisabled_ = true;
    // A copy, because State() refers to the live record and comparing that with itself would prove
    // nothing.
    const CityRushEventState before = State();
    struct Case {
        std::function<void(CityRushEvent&)> operation;
        const char* message;
    };
    const std::vector<Case> cases{
        {[](CityRushEvent& r) { r.ClaimStageReward(1); }, "Kill-switch freeze: ClaimStageReward \u2014 skipped grant."},
        {[](CityRushEvent& r) { r.AdvanceStage(); }, "Kill-switch freeze: AdvanceStage \u2014 skipped stage transition."},
        {[](CityRushEvent& r) { r.ResetStage(); }, "Kill-switch freeze: ResetStage \u2014 skipped reset."},
        {[](CityRushEvent& r) { r.ReplayLastStage(); }, "Kill-switch freeze: ReplayLastStage \u2014 skipped rewind."},
        {[](CityRushEvent& r) { r.EndEvent(); }, "Kill-switch freeze: EndEvent \u2014 skipped reset."},
        {[](CityRushEvent& r) { r.MarkActivatorOnboardingComplete(); },
         "Kill-switch freeze: MarkActivatorOnboardingComplete \u2014 skipped latch."},
        {[](CityRushEvent& r) { r.MarkInfoOnboardingComplete(); },
         "Kill-switch freeze: MarkInfoOnboardingComplete \u2014 skipped latch."},
        {[](CityRushEvent& r) { r.ShowStartView(); }, "Kill-switch freeze: ShowStartView \u2014 skipped open."},
        {[](CityRushEvent& r) { r.HandleActivatorClick(); }, "Kill-switch freeze: activator click \u2014 no-op."},
        {[](CityRushEvent& r) { r.UpdateStateWithContext(UpdateContext::PostGame({}, 1, {})); },
         "Kill-switch freeze: UpdateStateWithContext \u2014 skipped commit no-op."},
    };
    for (const Case& c : cases) {
        c.operation(race);
        // Exactly one line is expected, so an operation that passes through a second guarded one
        // must not log that message as well.
        EXPECT_EQ(Logged(c.message), 1u) << c.message;
    }
    // Comparing the JSON covers the serialised fields together, so a new one is included here
    // without a change to the test.
    EXPECT_EQ(nlohmann::json(State()), nlohmann::json(before));
    EXPECT_EQ(race.GetStatus(), Status::Disabled);
    EXPECT_FALSE(UIAdmin::IsVisible<CityRushStartViewController>());
    Config().IsDisabled_ = false;
    EXPECT_EQ(race.GetStatus(), Status::Active_StageComplete) << "the same stage and progress after the switch";
}

// A loaded record may have arrays whose lengths no longer fit the three stages or the number of
// bots. Initialize brings them into line before other code indexes them.
TEST_F(CityRushEventTest, StartUpRepairsTheArraysAndReArmsTheStartScreen) {
    Edit([](CityRushEventState& s) {
        s.EventStartTimestamp = 10;
        s.StageChestClaimed = {true};
        s.Bots = {Finishing(10), Finishing(20)};
        s.LastShownBotProgress = {4};
        s.StartViewForceConsumed = true;
    });
    race.Initialize();
    // The array is replaced, not padded: the single true is dropped and three false entries stand
    // in its place. In the same way, the shown progress {4} becomes {0, 0} for two bots.
    EXPECT_EQ(State().StageChestClaimed, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(State().LastShownBotProgress, (std::vector<int>{0, 0}));
    // The forced start screen is shown once per start of the game, so the stored flag is cleared
    // here even though it is saved with the record.
    EXPECT_FALSE(State().StartViewForceConsumed);
    EXPECT_EQ(Logged("NormalizePersistentState: arrays normalized after legacy/migrated save load."), 1u);
    race.Initialize();
    EXPECT_EQ(Logged("NormalizePersistentState"), 1u) << "sound arrays are left alone";
}

// The fields get values other than their defaults because a field lost while reading comes back as
// its default, and the loss shows only if it was something else.
TEST_F(CityRushEventTest, TheRecordKeepsEveryFieldThroughItsJson) {
    Racing(1, {900, 960});
    Edit([](CityRushEventState& s) {
        s.PlayerProgress = 3;
        s.StageChestClaimed = {true, false, false};
        s.LastTrackedCompletedStageIndex = 0;
    });
    const nlohmann::json json = State();
    // The number of saved fields; adding or removing one means changing this figure along with
    // both directions of the conversion.
    EXPECT_EQ(json.size(), 20u);
    const CityRushEventState back = json.get<CityRushEventState>();
    EXPECT_EQ(nlohmann::json(back), json);
    const nlohmann::json defaults = CityRushEventState::Default();
    EXPECT_EQ(defaults["StageChestClaimed"], nlohmann::json::parse("[false,false,false]"));
    // Stage 0 is a real stage, so 0 cannot mean that nothing has been tracked yet; -1 does.
    for (const char* tracked : {"LastTrackedCompletedStageIndex", "LastTrackedFailedStageIndex",
                                "LastTrackedFailedTryCount", "LastTrackedCompletedEventInstance"})
        EXPECT_EQ(defaults[tracked], -1) << tracked;
}

// The flag passed to OnSessionEnded decides: with true the pending star is kept for the menu, with
// false it is dropped together with its progress and earlier rank. These three must go together,
// or a later menu would animate from a stale rank.
TEST_F(CityRushEventTest, AStarPendingAtSessionEndWaitsForTheMenuOrIsDroppedForTheNextLevel) {
    Racing(1, {5000});
    race.UpdateStateWithContext(UpdateContext::PostGame({}, 1, {}));
    race.OnSessionEnded(nullptr, true);
    EXPECT_TRUE(race.CurrentCycle().HasPendingStarAnimation());
    race.OnSessionEnded(nullptr, false);
    EXPECT_FALSE(race.CurrentCycle().HasPendingStarAnimation());
    EXPECT_EQ(race.CurrentCycle().PendingPlayerProgress, 0);
    EXPECT_FALSE(race.CurrentCycle().PreCommitRank.has_value());
}

// Follows the whole menu flow of a win: result screen, grant and stage change, chest, then the
// start screen of the next stage. The flow waits at each screen until it is hidden.
TEST_F(CityRushEventTest, AWonStageReportsGrantsTheChestAndOffersTheNextStage) {
    Racing(0, {5000});
    race.UpdateStateWithContext(UpdateContext::PostGame({}, 1, {}));
    ASSERT_EQ(race.GetStatus(), Status::Active_StageComplete) << "stage 1 is won by one level";
    // Taken before the flow runs, so that the 50 coins can be told from what the player already
    // had.
    const int coins = Data().CoinCount.Value();
    auto run = driver.RunMainMenu(UpdateContext::PostGame({}, 1, {}));
    RunFrames(60);
    ASSERT_TRUE(UIAdmin::IsVisible<CityRushViewController>());
    EXPECT_EQ(UIAdmin::GetVisible<CityRushViewController>()->ViewData().ResultState, CityRushResultState::Won);
    // The clock has not been jumped since the stage began, so time_left is its full 12 hours: 12 *
    // 3600 = 43200.
    EXPECT_EQ(StageEnds(), (std::vector<std::string>{
                               R"({"success":"true","progress":1,"rank":1,"stage":0,"time_left":43200,"try_count":1})"}));
    EXPECT_EQ(State().LastShownPlayerProgress, 1);
    UIAdmin::Hide<CityRushViewController>();
    RunFrames(60);
    // The coins are in the balance while the chest is still on screen, so closing the game at that
    // moment does not lose the reward.
    EXPECT_EQ(Data().CoinCount.Value(), coins + 50) << "granted before the chest shows";
    bool claimed = false;
    for (const auto& event : AnalyticsEvents("game_currency_change"))
        if (event["parameters"]["reason"] == "city_rush_stage_claim") claimed = event["parameters"]["stage_index"] == 0;
    EXPECT_TRUE(claimed);
    EXPECT_EQ(State().CurrentStageIndex, 1);
    // Rivals belong to one stage, so moving on clears this flag; that is why the status at the end
    // of the test is Matchmaking and not racing.
    EXPECT_FALSE(State().MatchmakingComplete);
    EXPECT_TRUE(State().StageChestClaimed[0]);
    ASSERT_TRUE(UIAdmin::IsVisible<CityRushEventRewardDisplayViewController>());
    UIAdmin::Hide<CityRushEventRewardDisplayViewController>();
    RunFrames(60);
    ASSERT_TRUE(UIAdmin::IsVisible<CityRushStartViewController>());
    const auto& start = UIAdmin::GetVisible<CityRushStartViewController>()->ViewData();
    EXPECT_EQ(start.Stage, 1);
    EXPECT_TRUE(start.AnimateCompletion);
    // The start screen is part of the flow, so the run stays open until that screen is gone.
    EXPECT_FALSE(run.IsCompleted());
    UIAdmin::Hide<CityRushStartViewController>();
    RunFrames(60);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(race.GetStatus(), Status::Matchmaking);
}

// Follows the flow of a loss: result screen, fail screen, then the start screen for the same
// stage. The rival finished at 600 seconds, 100 before the clock's new time.
TEST_F(CityRushEventTest, ALostStageIsReportedOncePerTryAndOfferedAgain) {
    Racing(1, {600});
    Jump(700);
    auto run = driver.RunMainMenu(UpdateContext::AppLaunch());
    RunFrames(60);
    ASSERT_TRUE(UIAdmin::IsVisible<CityRushViewController>());
    EXPECT_EQ(UIAdmin::GetVisible<CityRushViewController>()->ViewData().ResultState, CityRushResultState::Lost);
    UIAdmin::Hide<CityRushViewController>();
    RunFrames(30);
    ASSERT_TRUE(UIAdmin::IsVisible<CityRushFailViewController>());
    UIAdmin::Hide<CityRushFailViewController>();
    RunFrames(90);
    ASSERT_TRUE(UIAdmin::IsVisible<CityRushStartViewController>());
    EXPECT_EQ(UIAdmin::GetVisible<CityRushStartViewController>()->ViewData().Stage, 1);
    EXPECT_FALSE(State().MatchmakingComplete);
    // Resetting the stage does not touch the count; it goes up when the next matchmaking
    // completes, so a reset alone is not a new try.
    EXPECT_EQ(State().CurrentStageTryCount, 1) << "the try count is kept";
    UIAdmin::Hide<CityRushStartViewController>();
    RunFrames(30);
    EXPECT_TRUE(run.IsCompleted());
    ASSERT_EQ(StageEnds().size(), 1u);
    // Stage 1 lasts 16 hours, so 57600 - 700 leaves 56900. The rank is 2 because the one rival is
    // ahead.
    EXPECT_EQ(StageEnds()[0], R"({"success":"false","progress":0,"rank":2,"stage":1,"time_left":56900,"try_count":1})");
}

TEST_F(CityRushEventTest, BeginningAStageMatchesRivalsThenRaces) {
    race.MarkActivatorOnboardingComplete();
    // BeginRace is not awaited here; it goes on as the frames run, which lets the test look at it
    // halfway through.
    race.BeginRace().Forget();
    RunFrames(2);
    ASSERT_TRUE(UIAdmin::IsVisible<CityRushMatchmakingViewController>());
    EXPECT_EQ(race.GetStatus(), Status::Matchmaking);
    EXPECT_EQ(State().Bots.size(), 3u) << "the shipped first stage's field";
    // The rivals are already chosen while the search screen is up, and at that point the try count
    // is still 0. The copy keeps them for the comparison at the end.
    const std::vector<CityRushBot> field = State().Bots;
    // 200 frames outlast the search as long as a frame takes more than 2.5 / 200 = 0.0125 seconds.
    RunFrames(200);  // past the 2.5 s search
    EXPECT_FALSE(UIAdmin::IsVisible<CityRushMatchmakingViewController>());
    EXPECT_TRUE(State().MatchmakingComplete);
    EXPECT_EQ(State().CurrentStageTryCount, 1);
    ASSERT_TRUE(UIAdmin::IsVisible<CityRushViewController>());
    EXPECT_EQ(UIAdmin::GetVisible<CityRushViewController>()->ViewData().ResultState, CityRushResultState::Racing);
    EXPECT_EQ(race.GetStatus(), Status::Active_Racing);

    // The same instance, stage and stored try count give the same field again.
    Edit([](CityRushEventState& s) { s.CurrentStageTryCount = 0; });
    ZuvodoRazidav::Meta::CityRush::CityRushBotHandler::InitializeBotsForStage(0);
    EXPECT_EQ(State().Bots, field);
}

// The button opens the start screen before a race has begun and the race screen once a stage has
// been raced. The icon follows the kill switch only when RefreshActivator is called.
TEST_F(CityRushEventTest, TheActivatorShowsTheStatusAndOpensTheRightScreen) {
    auto* home = UIAdmin::GetVisible<ZuvodoRazidav::UI::ViewControllers::Home::HomeViewController>();
    ASSERT_NE(home, nullptr);
    auto* activator = race.GetActivator(home);
    ASSERT_NE(activator, nullptr);
    race.AddActivatorListener(activator);
    race.AddActivatorListener(activator);  // bound once however often

    Config().IsDisabled_ = true;
    race.RefreshActivator(activator);
    EXPECT_FALSE(activator->GetGameObject()->ActiveSelf());
    Config().IsDisabled_ = false;

    race.RefreshActivator(activator);
    EXPECT_TRUE(activator->GetGameObject()->ActiveSelf());
    activator->Button()->Clicked.Invoke();
    RunFrames(30);
    EXPECT_TRUE(UIAdmin::IsVisible<CityRushStartViewController>()) << "the start screen, once";
    // A second binding would run the handler twice. Seeing the screen would not reveal that, but
    // the number of log lines does.
    EXPECT_EQ(Logged("Opening CityRush start view from activator."), 1u);
    UIAdmin::Hide<CityRushStartViewController>();
    RunFrames(30);

    // The start screen was hidden first, so the screen checked below can only come from the second
    // click.
    Racing(1, {1000});
    Jump(1000);
    activator->Button()->Clicked.Invoke();
    RunFrames(30);
    ASSERT_TRUE(UIAdmin::IsVisible<CityRushViewController>());
    EXPECT_EQ(UIAdmin::GetVisible<CityRushViewController>()->ViewData().ResultState, CityRushResultState::Lost);
    EXPECT_EQ(Logged("Opening CityRush race view from activator (status: Active_StageFailed)."), 1u);
}

// The pointer to the activator is limited per cycle, while the forced start screen is limited by a
// flag saved in the record.
TEST_F(CityRushEventTest, TheFirstMenuRunPointsAtTheActivatorOncePerCycle) {
    auto first = driver.RunMainMenu(UpdateContext::AppLaunch());
    RunFrames(10);
    EXPECT_TRUE(UIAdmin::IsVisible<CityRushOnboardingViewController>());
    UIAdmin::Hide<CityRushOnboardingViewController>();
    RunFrames(30);
    EXPECT_TRUE(first.IsCompleted());
    auto second = driver.RunMainMenu(UpdateContext::PostGame({}, 1, {}));
    RunFrames(10);
    EXPECT_FALSE(UIAdmin::IsVisible<CityRushOnboardingViewController>()) << "once per cycle";
    // Stands in for the start of another cycle, which clears what the last one remembered. Without
    // it the third run would stay as quiet as the second.
    race.Admin_NewCycle();
    auto third = driver.RunMainMenu(UpdateContext::PostGame({}, 2, {}));
    RunFrames(10);
    EXPECT_TRUE(UIAdmin::IsVisible<CityRushOnboardingViewController>()) << "again after the next level";
    UIAdmin::Hide<CityRushOnboardingViewController>();
    RunFrames(30);

    // With this latch set, the status moves from Onboarding to Inactive, so the launch run offers
    // the start screen in place of the pointer.
    race.MarkActivatorOnboardingComplete();
    race.Admin_NewCycle();
    auto launch = driver.RunMainMenu(UpdateContext::AppLaunch());
    RunFrames(10);
    EXPECT_TRUE(UIAdmin::IsVisible<CityRushStartViewController>()) << "forced once at launch";
    // The flag is stored in the record, so a new cycle does not clear it; Initialize does.
    EXPECT_TRUE(State().StartViewForceConsumed);
    UIAdmin::Hide<CityRushStartViewController>();
    RunFrames(30);
}

}  // namespace CityRushEventTests
