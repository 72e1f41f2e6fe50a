/*
 * Runs the orchestrator against a real menu screen with scripted events, and judges it by the
 * journal those events write, the captured console and the log file. A test gives its events to
 * Use, hands out a context through Trigger_AppStart or Trigger_GameSessionEvent, shows the menu
 * and steps frames until the task from Trigger is over. A journal entry names the phase, the
 * event, its place in that phase, the menu's state and the context, so one comparison covers
 * order, blocking and context. The event list, the orchestrator and the game keep static state, so
 * the tear-down resets them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/LogFileLines.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/main/postlevel/PostLevelOrchestrator.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/MetaEventSortingConfig.h"
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"
#include "kivo/systems/uisystem/UISystemTestSupport.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "game/main/postlevel/MetaEventFakes.h"
#include "platform/task/Task.h"
#include "support/ConsoleCapture.h"

namespace PostLevelTests {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::Main::GameSessionEvent;
using ZuvodoRazidav::Main::GameSessionEventType;
using ZuvodoRazidav::Main::PostLevel::PostLevelOrchestrator;
using ZuvodoRazidav::Meta::MetaEventAdmin;
using ZuvodoRazidav::UI::ViewControllers::MainMenu::MainMenuViewController;

// The real screen stack with the main menu shown, the game's config with the declared delays
// (0.3 s, then 1.2 s once after the launch) and a sorting config the test fills; frames of 0.05 s.
class PostLevelOrchestratorTest : public UITesting::UIAdminTest {
protected:
    void SetUp() override {
        UIAdminTest::SetUp();
        config = std::make_shared<ZuvodoRazidav::Config::GameConfig>();
        // The config gets the fixture's own sorting object, so a test that fills the lists in
        // sorting later changes what a run reads without setting the config again.
        config->MetaEventSortingConfig_ = sorting;
        Game::SetConfig(config);
        // The game's own menu: a bare one lacks the tab container its set-up needs.
        MainMenuViewController::RegisterTemplate();
        InitializeAdmin({*Kivo::Systems::UISystem::ViewControllerTemplate::Find(MainMenuViewController::TemplateName)});
        // The menu is looked up afresh on each call, so the probe also works for a menu shown
        // after the set-up. With no visible menu the answer is false.
        journal.isMenuHeld = [] {
            auto* menu = UITesting::UIAdmin::GetVisible<MainMenuViewController>();
            return menu && menu->IsForcedNonInteractable();
        };
    }
    void TearDown() override {
        // The events are locals of the test body and are already destroyed here, so the static
        // list lets go of their pointers before anything else is reset.
        MetaEventAdmin::SetMetaEventsForTests({});
        PostLevelOrchestrator::ResetForTests();
        Game::ResetForTests();
        UIAdminTest::TearDown();
    }

    // The menu as on a return from a level; a visible one stays.
    // The menu hands over to the orchestrator once it has shown; that run meets no event, so the
    // tests' own runs are the ones they watch.
    MainMenuViewController* ShowMenu() {
        // In a test that loops over cases only the first call shows a menu; later ones get the
        // same menu back and start no run of its own. The log counts rely on this: the menu's own
        // run adds its lines once per test, not once per case.
        if (auto* visible = UITesting::UIAdmin::GetVisible<MainMenuViewController>()) return visible;
        // A copy, not a reference, because the next line empties the list this is read from and
        // the events have to be put back afterwards.
        const std::vector<ZuvodoRazidav::Meta::Interfaces::IMetaEvent*> events = MetaEventAdmin::MetaEvents();
        MetaEventAdmin::SetMetaEventsForTests({});
        auto* menu = UITesting::UIAdmin::Show<MainMenuViewController>(false);
        Frames(2);
        // The bound is 100 frames, 5 s of game time, while both delays together take 1.5 s or 30
        // frames. A run that hangs therefore ends in the failed expectation below instead of an
        // endless loop.
        for (int i = 0; i < 100 && PostLevelOrchestrator::IsBusy(); ++i) Frames(1);
        EXPECT_FALSE(PostLevelOrchestrator::IsBusy());
        MetaEventAdmin::SetMetaEventsForTests(events);
        return menu;
    }
    // A vector of derived pointers does not convert to a vector of base pointers, so each pointer
    // is converted on its own. The order given here is the creation order, which decides between
    // events the sorting lists don't name and picks the last blocker. The list keeps bare
    // pointers, so the events must outlive the runs.
    void Use(std::vector<ScriptedEvent*> events) {
        std::vector<ZuvodoRazidav::Meta::Interfaces::IMetaEvent*> all(events.begin(), events.end());
        MetaEventAdmin::SetMetaEventsForTests(all);
    }
    // At 0.05 s a frame, 20 frames make a second and 6 frames make up the initial delay of 0.3 s.
    void Frames(int count) { RunFrames(count, 0.05); }
    // Trigger run to its end.
    void TriggerToEnd() {
        // Steps at most 400 frames, 20 s of game time. Frames drive whatever else is under way
        // too, so a run started earlier by the test advances along with this one.
        Platform::Task<> run = PostLevelOrchestrator::Trigger();
        for (int i = 0; i < 400 && !run.IsCompleted(); ++i) Frames(1);
        // A failed ASSERT leaves only this helper, not the calling test. Here it keeps GetResult
        // from being asked of a task that has not finished.
        ASSERT_TRUE(run.IsCompleted());
        run.GetResult();
    }
    // The reader gets a callback that runs a frame, so a call may advance the game. The tests read
    // the log only once the runs they watch are over.
    std::vector<std::string> Lines(std::string_view part) {
        return GameTests::LogFileLines(part, [this] { Frames(1); });
    }
    // The journal's routine starts only.
    std::vector<std::string> Starts() const {
        // A start reads like "early RaceEvent 2 free count 1": third in the early phase, menu
        // free, context of the first counted session. Entries containing " done" mark a routine's
        // end and are dropped; tests that care about the end compare journal.entries itself.
        std::vector<std::string> starts;
        for (const auto& entry : journal.entries)
            if (entry.find(" done") == std::string::npos) starts.push_back(entry);
        return starts;
    }

    std::shared_ptr<ZuvodoRazidav::Config::GameConfig> config;
    // Created with the fixture and empty until a test fills it. With both lists empty no event has
    // a place, and each phase runs in creation order.
    std::shared_ptr<ZuvodoRazidav::Meta::MetaEventSortingConfig> sorting =
        std::make_shared<ZuvodoRazidav::Meta::MetaEventSortingConfig>();
    // The scripted events are built on this journal. As a fixture member it outlives the events,
    // which are locals of the test bodies.
    Journal journal;
    Testing::ConsoleCapture console;
};

// WillBegin and DidCreateItems change neither the count nor the last context, and no event hears
// of them. Each ended session raises the count before its context goes out, so the first context
// already carries 1 and the second 2.
TEST_F(PostLevelOrchestratorTest, OnlyAnEndedSessionIsCountedAndHandedOut) {
    ArenaEvent arena(journal);
    Use({&arena});
    for (GameSessionEventType type : {GameSessionEventType::WillBegin, GameSessionEventType::DidCreateItems})
        PostLevelOrchestrator::Trigger_GameSessionEvent(GameSessionEvent{type});
    EXPECT_EQ(PostLevelOrchestrator::GameSessionCount(), 0);
    EXPECT_FALSE(PostLevelOrchestrator::LastContext().has_value());
    EXPECT_THAT(arena.contexts, IsEmpty());

    // Two levels in a row without the menu between them: each is handed out at once.
    PostLevelOrchestrator::Trigger_GameSessionEvent(GameSessionEvent::Success());
    PostLevelOrchestrator::Trigger_GameSessionEvent(GameSessionEvent::Success());
    ASSERT_THAT(arena.contexts, SizeIs(2));
    EXPECT_EQ(arena.contexts[0].GameSessionCount, 1);
    EXPECT_EQ(arena.contexts[1].GameSessionCount, 2);
    EXPECT_TRUE(arena.contexts[1].IsPostGameSession());
    // Without a session the result is empty, which is reported.
    EXPECT_THAT(console.Matching("PostGame UpdateContext has null SessionResult.CollectedLevelItemIds"), SizeIs(2));

    ShowMenu();
    TriggerToEnd();
    // Both phases work with the last context only: the entries say count 2, and the first
    // session's context is not run through the routines as well.
    EXPECT_THAT(Starts(), ElementsAre("early ArenaEvent 0 free count 2", "late ArenaEvent 0 free count 2"));
}

TEST_F(PostLevelOrchestratorTest, AppStartHandsTheLaunchToEveryEventThatTakesContextsInOrder) {
    ArenaEvent arena(journal);
    CoinEvent coin(journal);
    SilentEvent silent;
    // The silent event stands between the other two, so a walk that stopped at an event taking no
    // contexts would never reach the coin event.
    MetaEventAdmin::SetMetaEventsForTests({&arena, &silent, &coin});
    PostLevelOrchestrator::Trigger_AppStart();
    ASSERT_THAT(arena.contexts, SizeIs(1));
    ASSERT_THAT(coin.contexts, SizeIs(1));
    EXPECT_TRUE(arena.contexts[0].IsAppLaunch());
    EXPECT_EQ(arena.contexts[0].GameSessionCount, 0);
    // The launch context carries the session type WillBegin, and its item ids are null, not an
    // empty list. Code that receives a context therefore has to ask IsAppLaunch before it reads
    // the session result.
    EXPECT_EQ(arena.contexts[0].GameSessionEvent.Type, GameSessionEventType::WillBegin);
    EXPECT_EQ(arena.contexts[0].SessionResult.CollectedLevelItemIds, nullptr);
    EXPECT_TRUE(PostLevelOrchestrator::LastContext()->IsAppLaunch());
}

// The default context, all zero, counts as a return from a level.
TEST(UpdateContextTest, TheDefaultContextIsPostGame) {
    // A context nobody filled in is thus taken for a return from a level, so a launch has to be
    // marked explicitly.
    const ZuvodoRazidav::Main::PostLevel::UpdateContext context;
    EXPECT_TRUE(context.IsPostGameSession());
    EXPECT_FALSE(context.IsAppLaunch());
}

TEST_F(PostLevelOrchestratorTest, TheFirstMenuAfterLaunchWaitsBothDelaysAndLaterOnesOnlyTheFirst) {
    ArenaEvent arena(journal);
    Use({&arena});
    // Shown before the launch is handed out, so the menu's own run leaves the post-launch delay.
    MainMenuViewController* menu = ShowMenu();
    PostLevelOrchestrator::Trigger_AppStart();

    // Trigger returns while the run waits in its first delay. The busy flag is already set at that
    // point, before a single frame has passed.
    Platform::Task<> first = PostLevelOrchestrator::Trigger();
    EXPECT_TRUE(PostLevelOrchestrator::IsBusy());
    Frames(27);  // 1.35 s: short of 0.3 + 1.2
    EXPECT_THAT(journal.entries, IsEmpty());
    // The menu is held during the delays even though the arena event doesn't block. It is let go
    // only when the routines are due, which is why the entries below say free.
    EXPECT_TRUE(menu->IsForcedNonInteractable()) << "held from the start";
    // 27 and 5 frames make 1.6 s, just past the 1.5 s of both delays, so the run has to finish
    // within these five.
    Frames(5);
    EXPECT_THAT(Starts(), ElementsAre("early ArenaEvent 0 free launch", "late ArenaEvent 0 free launch"));
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_FALSE(PostLevelOrchestrator::IsBusy());

    // A level left unfinished: the launch context again, now with the initial delay only.
    journal.entries.clear();
    Platform::Task<> second = PostLevelOrchestrator::Trigger();
    // 5 frames stay under the 0.3 s delay and 3 more reach 0.4 s. A second post-launch delay would
    // keep the journal empty until 1.5 s.
    Frames(5);  // 0.25 s
    EXPECT_THAT(journal.entries, IsEmpty());
    Frames(3);
    EXPECT_THAT(Starts(), SizeIs(2));
    EXPECT_TRUE(second.IsCompleted());
    // Three runs have passed, yet the post-launch delay is logged once: the menu's own run came
    // before the launch, and the second run here found the delay used up.
    EXPECT_THAT(Lines("Applying meta event post-launch delay"), SizeIs(1));
    EXPECT_THAT(Lines("Post-level routines completed."), SizeIs(3)) << "the menu's own run and these two";
}

TEST_F(PostLevelOrchestratorTest, PhasesRunInTheirSortingOrdersWithUnlistedEventsFirstInCreationOrder) {
    ArenaEvent arena(journal);
    CoinEvent coin(journal);
    RaceEvent race(journal);
    JourneyEvent journey(journal);
    journey.handle = nullptr;  // an event without a handle is unlisted everywhere
    // The race is listed at 0 and 2, and the first place counts. The early places are arena 1,
    // coin -1, race 0 and journey -1, giving coin, journey, race, arena; if the later place
    // counted, the arena would come before the race.
    sorting->MainMenuEarlySorting_ = {race.handle, arena.handle, race.handle};
    // Coin, race and journey all get -1 here and must keep their creation order ahead of the arena
    // at 0, so events with equal places may not change order in the sort.
    sorting->MainMenuLateSorting_ = {arena.handle};
    Use({&arena, &coin, &race, &journey});
    PostLevelOrchestrator::Trigger_GameSessionEvent(GameSessionEvent::Success());
    ShowMenu();
    TriggerToEnd();
    EXPECT_THAT(Starts(), ElementsAre("early CoinEvent 0 free count 1", "early JourneyEvent 1 free count 1",
                                      "early RaceEvent 2 free count 1", "early ArenaEvent 3 free count 1",
                                      "late CoinEvent 0 free count 1", "late RaceEvent 1 free count 1",
                                      "late JourneyEvent 2 free count 1", "late ArenaEvent 3 free count 1"));
    EXPECT_THAT(Lines("Running early main menu routine for RaceEvent"), SizeIs(1));
    EXPECT_THAT(Lines("Running late main menu routine for ArenaEvent"), SizeIs(1));
}

TEST(MetaEventSortingConfigTest, APositionIsTheFirstIndexByIdentityElseMinusOne) {
    auto a = std::make_shared<ZuvodoRazidav::Meta::MetaEventSortingHandle>();
    auto b = std::make_shared<ZuvodoRazidav::Meta::MetaEventSortingHandle>();
    auto twin = std::make_shared<ZuvodoRazidav::Meta::MetaEventSortingHandle>();
    ZuvodoRazidav::Meta::MetaEventSortingConfig config;
    EXPECT_EQ(config.GetSortingOrder(a.get(), true), -1);
    // Handle a stands at 1 and 2 and yields 1. The twin was made the same way but is another
    // object, so it yields -1, as null does. The late list is separate and still empty, so the
    // same a yields -1 there.
    config.MainMenuEarlySorting_ = {b, a, a};
    EXPECT_EQ(config.GetSortingOrder(a.get(), true), 1);
    EXPECT_EQ(config.GetSortingOrder(twin.get(), true), -1);
    EXPECT_EQ(config.GetSortingOrder(nullptr, true), -1);
    EXPECT_EQ(config.GetSortingOrder(a.get(), false), -1);
}

// Which routine the menu becomes interactable before: with no blocker, before all of them; with
// blockers, right after the late routine of the last one in creation order, even when another
// blocker's late routine comes later.
TEST_F(PostLevelOrchestratorTest, TheMenuIsHeldUntilTheLastBlockingEventsLateRoutine) {
    struct Case {
        bool arenaBlocks, coinBlocks, raceBlocks;
        std::vector<std::string> starts;
    };
    // In the second case only the coin blocks. The late order is race, coin, arena, so the coin's
    // own late routine still starts held and the arena's, right after it, starts free.
    const std::vector<Case> cases = {
        {false, false, false,
         {"early ArenaEvent 0 free launch", "early CoinEvent 1 free launch", "early RaceEvent 2 free launch",
          "late RaceEvent 0 free launch", "late CoinEvent 1 free launch", "late ArenaEvent 2 free launch"}},
        {false, true, false,
         {"early ArenaEvent 0 held launch", "early CoinEvent 1 held launch", "early RaceEvent 2 held launch",
          "late RaceEvent 0 held launch", "late CoinEvent 1 held launch", "late ArenaEvent 2 free launch"}},
        // The race blocks last in creation order and runs first in the late order.
        {true, false, true,
         {"early ArenaEvent 0 held launch", "early CoinEvent 1 held launch", "early RaceEvent 2 held launch",
          "late RaceEvent 0 held launch", "late CoinEvent 1 free launch", "late ArenaEvent 2 free launch"}},
    };
    for (const Case& c : cases) {
        journal.entries.clear();
        ArenaEvent arena(journal);
        CoinEvent coin(journal);
        RaceEvent race(journal);
        arena.blocks = c.arenaBlocks;
        coin.blocks = c.coinBlocks;
        race.blocks = c.raceBlocks;
        // The early list follows the creation order and the late list reverses it, so a release
        // tied to the last late routine, or to the last blocker in late order, would show up in
        // the entries.
        sorting->MainMenuEarlySorting_ = {arena.handle, coin.handle, race.handle};
        sorting->MainMenuLateSorting_ = {race.handle, coin.handle, arena.handle};
        // Must come before Trigger_AppStart: from the second case on, the list still points at the
        // previous case's events, which no longer exist, and the launch goes to whatever the list
        // holds.
        Use({&arena, &coin, &race});
        PostLevelOrchestrator::Trigger_AppStart();
        MainMenuViewController* menu = ShowMenu();
        TriggerToEnd();
        // The three flags are printed as digits, so 010 in a failure message means the case in
        // which only the coin blocks.
        EXPECT_EQ(Starts(), c.starts) << c.arenaBlocks << c.coinBlocks << c.raceBlocks;
        EXPECT_FALSE(menu->IsForcedNonInteractable());
    }
    EXPECT_THAT(Lines("No post-level routines block interaction. Reverting main menu to interactable."), SizeIs(2))
        << "the menu's own run and the one case without a blocker";
}

TEST_F(PostLevelOrchestratorTest, AFailingOrCancelledRoutineEndsOnlyItselfAndStillReleasesTheMenu) {
    ArenaEvent arena(journal);
    CoinEvent coin(journal);
    RaceEvent race(journal);
    // The arena throws early and the coin is cancelled early, yet both still get their late
    // routine. The coin is also the only blocker and throws in the very routine after which the
    // menu is let go, so the release may not depend on that routine's success.
    arena.early = Run::Throw;
    coin.early = Run::Cancel;
    coin.blocks = true;
    coin.late = Run::Throw;
    race.late = Run::Cancel;
    Use({&arena, &coin, &race});
    PostLevelOrchestrator::Trigger_AppStart();
    ShowMenu();
    TriggerToEnd();
    EXPECT_THAT(Starts(), ElementsAre("early ArenaEvent 0 held launch", "early CoinEvent 1 held launch",
                                      "early RaceEvent 2 held launch", "late ArenaEvent 0 held launch",
                                      "late CoinEvent 1 held launch", "late RaceEvent 2 free launch"));
    EXPECT_THAT(console.Matching("Exception occurred while running early main menu routine for ArenaEvent"), SizeIs(1));
    EXPECT_THAT(console.Matching("Exception occurred while running late main menu routine for CoinEvent"), SizeIs(1));
    EXPECT_THAT(Lines("Early main menu routine for CoinEvent was cancelled."), SizeIs(1));
    EXPECT_THAT(Lines("Late main menu routine for RaceEvent was cancelled."), SizeIs(1));
    EXPECT_FALSE(PostLevelOrchestrator::IsBusy());
}

TEST_F(PostLevelOrchestratorTest, TheMenuEndedDuringTheRoutinesStopsTheRestAndClearsTheFlag) {
    ArenaEvent arena(journal);
    CoinEvent coin(journal);
    arena.blocks = true;
    arena.early = Run::Wait;  // a level is started from the menu meanwhile
    Use({&arena, &coin});
    PostLevelOrchestrator::Trigger_AppStart();
    ShowMenu();
    // Clears all screens at the moment the arena's early routine starts, while that routine is
    // still waiting.
    journal.onRoutine = [](const std::string& entry) {
        if (entry.starts_with("early ArenaEvent")) UITesting::UIAdmin::Clear();
    };
    TriggerToEnd();
    // The full journal is compared because the end matters: the routine under way still finishes,
    // but the coin's early routine and both late ones never start.
    EXPECT_THAT(journal.entries, ElementsAre("early ArenaEvent 0 held launch", "early ArenaEvent done"));
    EXPECT_FALSE(PostLevelOrchestrator::IsBusy());
    EXPECT_THAT(Lines("Post-level routines completed."), SizeIs(2)) << "the menu's own run and this one";
}

TEST_F(PostLevelOrchestratorTest, WithoutAVisibleMenuNothingRuns) {
    ArenaEvent arena(journal);
    Use({&arena});
    PostLevelOrchestrator::Trigger_AppStart();
    TriggerToEnd();
    EXPECT_THAT(journal.entries, IsEmpty());
    EXPECT_FALSE(PostLevelOrchestrator::IsBusy());
    EXPECT_THAT(console.Matching("MainMenuViewController should be visible when running post-level feedback."), SizeIs(1));
}

TEST_F(PostLevelOrchestratorTest, ASecondTriggerWhileOneRunsIsReportedAndRunsAsWell) {
    ArenaEvent arena(journal);
    Use({&arena});
    PostLevelOrchestrator::Trigger_GameSessionEvent(GameSessionEvent::Success());
    ShowMenu();
    Platform::Task<> first = PostLevelOrchestrator::Trigger();
    // The second run neither replaces nor waits for the first. Both go through the one event's two
    // routines, which makes the four starts below.
    TriggerToEnd();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_THAT(console.Matching("PostLevelFeedbackOrchestrator is already running. This should not happen."), SizeIs(1));
    EXPECT_THAT(Starts(), SizeIs(4));
}

// An event's blocking question or sorting handle that throws ends the run, but the menu is let go
// and the flag cleared, so the next menu's run works.
TEST_F(PostLevelOrchestratorTest, AnEventThatThrowsBeforeTheRoutinesLeavesTheMenuUsable) {
    for (bool throwOnHandle : {false, true}) {
        journal.entries.clear();
        ArenaEvent arena(journal);
        CoinEvent coin(journal);
        coin.blocks = true;
        // Exactly one of the two questions throws in each pass. Both are asked before the first
        // routine, so not even the coin event, which throws nothing, gets to run.
        arena.throwOnBlockQuestion = !throwOnHandle;
        arena.throwOnHandle = throwOnHandle;
        Use({&arena, &coin});
        PostLevelOrchestrator::Trigger_AppStart();
        MainMenuViewController* menu = ShowMenu();
        // Each pass expects exactly one report, so what the first pass wrote has to go before the
        // second one counts.
        console.Clear();
        TriggerToEnd();
        EXPECT_THAT(journal.entries, IsEmpty());
        EXPECT_FALSE(menu->IsForcedNonInteractable());
        EXPECT_FALSE(PostLevelOrchestrator::IsBusy());
        EXPECT_THAT(console.Matching("Post-level routines stopped by an exception."), SizeIs(1));

        // The same events, menu and launch context serve for the retry. Two events with two
        // routines each make four starts, and no "already running" report shows that the failed
        // run had cleared its flag.
        arena.throwOnBlockQuestion = arena.throwOnHandle = false;
        TriggerToEnd();
        EXPECT_THAT(Starts(), SizeIs(4));
        EXPECT_THAT(console.Matching("already running"), IsEmpty());
    }
}

TEST_F(PostLevelOrchestratorTest, ActivatorsAreAttachedAndRefreshedInEventOrder) {
    ArenaEvent arena(journal);
    CoinEvent coin(journal);
    SilentEvent silent;
    MetaEventAdmin::SetMetaEventsForTests({&coin, &silent, &arena});
    // The walk follows the order of the event list, here coin before arena, and passes over the
    // silent event. The null activator is handed on as it is.
    PostLevelOrchestrator::Trigger_ActivatorAddListener(nullptr);
    PostLevelOrchestrator::Trigger_ActivatorRefresh(nullptr);
    EXPECT_THAT(journal.entries, ElementsAre("listen CoinEvent", "listen ArenaEvent", "refresh CoinEvent", "refresh ArenaEvent"));

    // What an event throws stops the walk and reaches the caller.
    journal.entries.clear();
    // The coin comes first in the list, so its exception keeps the arena from being refreshed.
    // Unlike a routine's exception, this one is not caught on the way.
    coin.throwOnActivator = true;
    EXPECT_THROW(PostLevelOrchestrator::Trigger_ActivatorRefresh(nullptr), std::runtime_error);
    EXPECT_THAT(journal.entries, IsEmpty());
}

}  // namespace PostLevelTests
