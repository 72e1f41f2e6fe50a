/*
 * Checks a clock that counts play time and stops while another screen covers the gameplay screen
 * or the application has lost focus. The fixture puts the gameplay screen on top first; a test
 * then makes the tracker with Start, changes screens or focus, and moves time with Tick. Pauses
 * from both sources add up to a depth, and the paused and resumed counters show that the events
 * fire on the way from depth 0 to 1 and back, not at the steps between. Log lines are read after
 * the time checks, because ClockLines itself runs further ticks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/LogFileLines.h"
#include "game/ingame/session/SessionElapsedTimeTracker.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "kivo/core/tools/ApplicationFocusChangeHandler.h"
#include "kivo/systems/uisystem/UISystemTestSupport.h"

namespace ClockTests {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using UITesting::ScreenTemplate;
using ZuvodoRazidav::InGame::Session::SessionElapsedTimeTracker;
using ZuvodoRazidav::UI::ViewControllers::Gameplay::GameplayViewController;

// A screen made from the gameplay screen is not the gameplay screen.
class TutorialGameplayViewController : public GameplayViewController {};
// Stands for a screen unrelated to the gameplay one. Its type name is what the log gives as the
// detail of a popup pause.
class PauseViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    void Initialize() override {}
};

// The real screen stack with the gameplay screen and a popup, both shown without a tween; frames
// of a quarter second.
class SessionElapsedTimeTrackerTest : public UITesting::UIAdminTest {
protected:
    void SetUp() override {
        UIAdminTest::SetUp();
        // Comes after the base set-up and before any tracker is made, so focus changes sent
        // through the engine can reach it.
        Kivo::Core::Tools::ApplicationFocusChangeHandler::Initialize();
        InitializeAdmin({ScreenTemplate<GameplayViewController>("Gameplay"), ScreenTemplate<PauseViewController>("Pause"),
                         ScreenTemplate<TutorialGameplayViewController>("TutorialGameplay")});
        // Shown before a tracker exists, so a test that opens nothing else starts with the clock
        // running.
        gameplay = UITesting::UIAdmin::Show<GameplayViewController>(GameplayViewController::InGameViewData{});
    }
    void TearDown() override {
        // The tracker goes first, while the engine and the screen stack it listens to still stand.
        tracker.reset();
        UIAdminTest::TearDown();
    }

    // The tracker, counting its pause events.
    SessionElapsedTimeTracker& Start(float previous = 0) {
        tracker = std::make_unique<SessionElapsedTimeTracker>(previous);
        // The listeners capture the fixture and not the tracker, so both counters can still be
        // read after the tracker is disposed or destroyed. They are added after construction, so
        // an event raised by the constructor would not be counted.
        tracker->Paused.Add([this] { ++paused; });
        tracker->Resumed.Add([this] { ++resumed; });
        return *tracker;
    }
    // Shows the popup over the gameplay screen and lets its dimmer settle.
    void OpenPopup() {
        UITesting::UIAdmin::Show<PauseViewController>();
        Tick(2);
    }
    void ClosePopup() {
        UITesting::UIAdmin::Hide<PauseViewController>();
        Tick(2);
    }
    // After any write a focus loss started, so the write asked for here holds every line.
    std::vector<std::string> ClockLines(std::string_view part) {
        // The first wait ends writes already running, the tick lets their results arrive, and the
        // second wait ends work which that tick started.
        WaitForThreadPool();
        Tick();
        WaitForThreadPool();
        return GameTests::LogFileLines(part, [this] { Tick(); });
    }

    GameplayViewController* gameplay = nullptr;
    std::unique_ptr<SessionElapsedTimeTracker> tracker;
    int paused = 0;
    int resumed = 0;
};

TEST_F(SessionElapsedTimeTrackerTest, APopupStopsTheClockForAsLongAsItIsOpen) {
    SessionElapsedTimeTracker& clock = Start();
    // 40 ticks of a quarter second make 10 s.
    Tick(40);
    EXPECT_FLOAT_EQ(clock.ElapsedTime(), 10.0f);
    OpenPopup();
    EXPECT_TRUE(clock.IsPaused());
    const float atPause = clock.ElapsedTime();
    // The pause begins somewhere within the two ticks of OpenPopup, so both values are taken after
    // it and the test compares differences, not totals.
    const float pausedBefore = clock.TotalPausedDuration();
    Tick(40);
    EXPECT_FLOAT_EQ(clock.ElapsedTime(), atPause);
    EXPECT_FLOAT_EQ(clock.TotalPausedDuration() - pausedBefore, 10.0f);
    ClosePopup();
    EXPECT_FALSE(clock.IsPaused());
    const float atResume = clock.ElapsedTime();
    Tick(4);
    EXPECT_FLOAT_EQ(clock.ElapsedTime() - atResume, 1.0f);
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(resumed, 1);
    EXPECT_THAT(ClockLines("EnterPause"),
                ElementsAre(HasSubstr("EnterPause source=popup detail=PauseViewController depth=1 totalPaused=0.0s")));
    // The total is a little over 10 s, as the ticks of opening and closing add a part of a second,
    // so just its first digit is matched.
    EXPECT_THAT(ClockLines("ExitPause"), ElementsAre(HasSubstr("ExitPause source=popup depth=0 totalPaused=1")));
}

TEST_F(SessionElapsedTimeTrackerTest, FocusLostDuringAPopupCountsAsOnePauseThatEndsWithTheLastSource) {
    SessionElapsedTimeTracker& clock = Start();
    OpenPopup();
    // The second source raises the depth from 1 to 2 without a second Paused event.
    Engine().SetFocus(false);
    EXPECT_EQ(clock.PauseDepth(), 2);
    ClosePopup();
    EXPECT_TRUE(clock.IsPaused()) << "focus is still lost";
    const float stillPaused = clock.ElapsedTime();
    Tick(8);
    EXPECT_FLOAT_EQ(clock.ElapsedTime(), stillPaused);
    // This takes the depth from 1 to 0, which is the single step that raises Resumed.
    Engine().SetFocus(true);
    EXPECT_FALSE(clock.IsPaused());
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(resumed, 1);
    EXPECT_THAT(ClockLines("ExitPause"), ElementsAre(HasSubstr("ExitPause source=popup depth=1 (still paused by other source)"),
                                                      HasSubstr("ExitPause source=focus depth=0 totalPaused=")));
    EXPECT_THAT(ClockLines("EnterPause source=focus"), ElementsAre(HasSubstr("detail=lost depth=2")));
}

TEST_F(SessionElapsedTimeTrackerTest, RepeatedFocusChangesCountOnce) {
    SessionElapsedTimeTracker& clock = Start();
    Engine().SetFocus(true);  // a gain without a loss
    EXPECT_FALSE(clock.IsPaused());
    Engine().SetFocus(false);
    Engine().SetFocus(false);
    EXPECT_EQ(clock.PauseDepth(), 1);
    // Four ticks are 1 s of pause. Had the second loss counted, one source would hold two levels
    // of depth and the clock would not start again on the first gain.
    Tick(4);
    Engine().SetFocus(true);
    Engine().SetFocus(true);
    EXPECT_EQ(clock.PauseDepth(), 0);
    EXPECT_FLOAT_EQ(clock.TotalPausedDuration(), 1.0f);
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(resumed, 1);
    EXPECT_THAT(console.ErrorTexts(), IsEmpty());
}

TEST_F(SessionElapsedTimeTrackerTest, AnyTopButExactlyTheGameplayScreenCovers) {
    SessionElapsedTimeTracker& clock = Start();
    // With nothing on the stack there is no top screen to name, which the log shows as
    // detail=null.
    UITesting::UIAdmin::Hide(gameplay);
    Tick(2);
    EXPECT_TRUE(clock.IsPaused()) << "an empty stack";
    UITesting::UIAdmin::Show<TutorialGameplayViewController>(GameplayViewController::InGameViewData{});
    Tick(2);
    EXPECT_EQ(clock.PauseDepth(), 1) << "a screen made from the gameplay screen still covers it";
    UITesting::UIAdmin::Hide<TutorialGameplayViewController>();
    // No tick runs between hiding the one screen and showing the other, so the clock is judged on
    // the gameplay screen being back on top.
    UITesting::UIAdmin::Show<GameplayViewController>(GameplayViewController::InGameViewData{});
    Tick(2);
    EXPECT_FALSE(clock.IsPaused());
    // One line in all: going from the empty stack to the tutorial screen kept the same pause and
    // did not enter a second one.
    EXPECT_THAT(ClockLines("EnterPause"), ElementsAre(HasSubstr("EnterPause source=popup detail=null depth=1")));
}

TEST_F(SessionElapsedTimeTrackerTest, TheScreenOnTopAtTheStartDecidesNothing) {
    OpenPopup();
    SessionElapsedTimeTracker& clock = Start();
    EXPECT_FALSE(clock.IsPaused());
    // Closing brings the gameplay screen to the top with no pause to end. An exit tried here would
    // log a mismatch error, which the last check rules out.
    ClosePopup();
    EXPECT_FALSE(clock.IsPaused()) << "the gameplay screen on top again";
    EXPECT_THAT(console.ErrorTexts(), IsEmpty());
}

TEST_F(SessionElapsedTimeTrackerTest, AResumedPlayContinuesFromItsStoredTime) {
    // Eight ticks put the session start at 2.0 s of game time, apart from the stored 42.5 s, so
    // the log line shows the two are kept separately. Six more ticks then give 42.5 + 1.5 = 44.0.
    Tick(8);
    SessionElapsedTimeTracker& clock = Start(42.5f);
    EXPECT_FLOAT_EQ(clock.ElapsedTime(), 42.5f);
    Tick(6);
    EXPECT_FLOAT_EQ(clock.ElapsedTime(), 44.0f);
    EXPECT_THAT(ClockLines("Started."), ElementsAre(HasSubstr("Started. previous=42.5s sessionStart=2.0s")));
}

TEST_F(SessionElapsedTimeTrackerTest, DisposeUnsubscribesDropsTheListenersAndLogsOnce) {
    SessionElapsedTimeTracker& clock = Start();
    Tick(8);
    // The clock is disposed while paused, with no time run since the focus loss, hence depth=1
    // beside totalPaused=0.0s in the log.
    Engine().SetFocus(false);
    clock.Dispose();
    clock.Dispose();
    // A tracker still listening would fall to depth 0 here and rise again with the popup.
    Engine().SetFocus(true);
    OpenPopup();
    EXPECT_EQ(clock.PauseDepth(), 1) << "no longer follows focus or screens";
    clock.EnterPause("test", "x");
    clock.ExitPause("test");
    EXPECT_EQ(paused, 1) << "the listeners are gone";
    EXPECT_EQ(resumed, 0);
    EXPECT_FLOAT_EQ(clock.ElapsedTime(), 2.0f) << "still answers";
    EXPECT_THAT(ClockLines("Disposed."), ElementsAre(HasSubstr("Disposed. elapsed=2.0s totalPaused=0.0s depth=1")));
}

TEST_F(SessionElapsedTimeTrackerTest, AnExitWithoutAnEnterIsLoggedAndChangesNothing) {
    SessionElapsedTimeTracker& clock = Start();
    // The depth stays at 0 and does not become -1, which would swallow the next real pause.
    clock.ExitPause("popup");
    EXPECT_EQ(clock.PauseDepth(), 0);
    EXPECT_EQ(resumed, 0);
    EXPECT_THAT(console.ErrorTexts(),
                ElementsAre(HasSubstr("ExitPause with depth=0 source=popup \u2014 mismatched enter/exit")));
}

TEST_F(SessionElapsedTimeTrackerTest, ATrackerDestroyedWithoutDisposeLeavesNoHandlerBehind) {
    Start();
    // The destructor alone has to take the handlers off. One left behind would run on a destroyed
    // tracker at the focus change below.
    tracker.reset();
    Engine().SetFocus(false);
    OpenPopup();
    EXPECT_EQ(paused, 0);
}

}  // namespace ClockTests
