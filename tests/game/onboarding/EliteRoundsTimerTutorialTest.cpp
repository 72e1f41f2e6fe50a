// The arena timer's tutorial on a session of the shipped level 1 during an arena round with its
// weekly leaderboard: the popup over the lifted timer, the clock started by the press and the
// stored flag, a session ending first, and the timer's clock following the session's pauses.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TutorialSessionTest.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/SessionElapsedTimeTracker.h"
#include "game/meta/eliterounds/EliteRoundsInGameOnboardingViewController.h"
#include "game/meta/eliterounds/EliteRoundsState.h"
#include "game/meta/eliterounds/EliteRoundsTimerView.h"
#include "game/onboarding/EliteRoundsTimerTutorial.h"
#include "game/ui/common/OverlayView.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/RectTransform.h"

namespace TutorialTests {
namespace {

using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::InGame::Session::GameSession;
using ZuvodoRazidav::InGame::Session::GameSessionAdmin;
using ZuvodoRazidav::Meta::EliteRounds::EliteRoundsInGameOnboardingViewController;
using ZuvodoRazidav::Meta::EliteRounds::EliteRoundsState;
using ZuvodoRazidav::Meta::EliteRounds::EliteRoundsTimerView;
using ZuvodoRazidav::Onboarding::EliteRoundsTimerTutorial;
using ZuvodoRazidav::UI::ViewControllers::Gameplay::GameplayViewController;

// Drives a tutorial that holds back a round's clock until the player presses the timer. A test
// stores the arena's state with SeedArena, then StartRound builds the session and looks up screen
// and timer, and RunSeconds moves time on while the timer's clock is compared with the session's
// elapsed-time tracker. The stored flag links one round to the next: once it is true, a new round
// starts its clock without the popup. The screen and timer pointers are borrowed from the UI, so
// after UIAdmin::Clear they must not be used until StartRound has fetched them again.
class EliteRoundsTimerTutorialTest : public TutorialSessionTest {
protected:
    void SetUp() override {
        TutorialSessionTest::SetUp();
        // The arena timer's own tutorial still runs after this, as the popup tests need; a test
        // that wants none empties that slot itself.
        ClearSlots();
    }

    // Sets the three values in one edit and leaves the rest of the state as it was. Call it before
    // StartRound, because the round acts on the state it finds.
    void SeedArena(bool active, bool leaderboard, bool tutorialDone) {
        Data().EliteRoundsState.Edit([&](EliteRoundsState& state) {
            state.IsActive = active;
            state.LeaderboardIsActive = leaderboard;
            state.InGameEndOnboardingComplete = tutorialDone;
        });
    }
    bool StoredFlag() { return Data().EliteRoundsState.Value().InGameEndOnboardingComplete; }
    // The shipped level 1 as an arena round, its screen and timer shown.
    GameSession* StartRound() {
        // 7 is the level index the session is played under, while the content stays that of level
        // 1. The tutorial does not depend on the index, as the first test shows.
        GameSession* session = StartLevel1At(7);
        RunFrames(2);
        screen = UIAdmin::GetVisible<GameplayViewController>();
        EXPECT_NE(screen, nullptr);
        // EXPECT does not leave this helper, so a missing screen has to be guarded here. The timer
        // may then come back null, and the popup test stops on that with its own ASSERT.
        timer = screen ? screen->EliteRoundsTimer() : nullptr;
        EXPECT_NE(timer, nullptr);
        return session;
    }
    std::string TimerText() const { return timer->GetGameObject()->GetComponent<Kivo::Core::Tools::CompositeRichText>()->GetText(); }
    static EliteRoundsInGameOnboardingViewController* Popup() {
        return UIAdmin::GetVisible<EliteRoundsInGameOnboardingViewController>();
    }

    GameplayViewController* screen = nullptr;
    EliteRoundsTimerView* timer = nullptr;
};

TEST_F(EliteRoundsTimerTutorialTest, ItRunsOnlyWhileTheArenaAndItsLeaderboardRunUntilItIsDone) {
    struct Case {
        bool active, leaderboard, done;
        bool runs;
    };
    const Case cases[] = {
        {true, true, false, true},
        {true, false, false, false},  // the arena without its weekly leaderboard
        {false, true, false, false},
        {true, true, true, false},
    };
    // Built directly, without a session: ShouldRun reads the stored state at each call, so one
    // object serves all the cases and reseeding between them is enough.
    EliteRoundsTimerTutorial tutorial;
    EXPECT_EQ(tutorial.AnalyticsName(), "EliteRoundsTimer");
    EXPECT_FALSE(tutorial.IsDeferred());
    for (const Case& c : cases) {
        SeedArena(c.active, c.leaderboard, c.done);
        for (int levelIndex : {0, 7, 40})
            EXPECT_EQ(tutorial.ShouldRun(levelIndex), c.runs)
                << c.active << c.leaderboard << c.done << " at level index " << levelIndex;
    }
}

TEST_F(EliteRoundsTimerTutorialTest, ThePopupLiftsTheTimerAndItsPressStartsTheClockFromThePausedElapsedTimeAndStoresTheFlag) {
    SeedArena(true, true, false);
    GameSession* session = StartRound();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(timer->IsRunning()) << "no round is timed before the explanation";
    auto* timerRect = static_cast<Platform::RectTransform*>(timer->GetTransform());
    // Parent and position are noted before the lift, which moves the timer under the popup.
    // Positions are in world space, so they can be compared although the parent changes.
    Platform::Transform* home = timerRect->Parent();
    const Platform::Vector3 placed = timerRect->Position();

    // At 0.6 s the runner's 0.4 s pause is over, so a popup still absent shows that the tutorial
    // waits a while of its own. At 1.6 s both waits have passed.
    RunSeconds(0.6);
    EXPECT_EQ(Popup(), nullptr) << "the runner's pause and the tutorial's delay first";
    RunSeconds(1);
    EliteRoundsInGameOnboardingViewController* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsListening());
    EXPECT_TRUE(timerRect->IsChildOf(popup->GetTransform())) << "lifted above the popup's overlay";
    EXPECT_NEAR(timerRect->Position().x, placed.x, 1e-3f);
    EXPECT_NEAR(timerRect->Position().y, placed.y, 1e-3f) << "in its place";
    auto* overlay = Platform::FindObjectsOfType<ZuvodoRazidav::UI::Common::OverlayView>().front();
    EXPECT_FALSE(GameTests::SessionTest::FindBelow(overlay->GetGameObject(), "Background")->ActiveSelf())
        << "the overlay's own dim is hidden";
    // Corners 0, 1 and 2 are bottom left, top left and top right. The arrow's lower edge is
    // therefore held against the timer's upper edge, and the mean of corners 0 and 2 gives each
    // centre.
    const auto timerCorners = timerRect->GetWorldCorners();
    const auto arrowCorners = popup->Arrow()->GetWorldCorners();
    EXPECT_GE(arrowCorners[0].y, timerCorners[1].y) << "the arrow sits above the timer";
    EXPECT_NEAR((arrowCorners[0].x + arrowCorners[2].x) / 2, (timerCorners[0].x + timerCorners[2].x) / 2, 1e-3f);

    const float elapsedAtPopup = session->ElapsedTimeTracker()->ElapsedTime();
    RunSeconds(5);
    EXPECT_TRUE(session->ElapsedTimeTracker()->IsPaused()) << "the popup covers the gameplay screen";
    EXPECT_NEAR(session->ElapsedTimeTracker()->ElapsedTime(), elapsedAtPopup, 1e-3f);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_EQ(TimerText(), "0:00");
    EXPECT_FALSE(StoredFlag());

    // The button is pressed directly, not through a device tap. Listening stops within the press
    // itself, before a frame has run, so a quick second press finds nothing; hiding the popup
    // takes some time more.
    timer->Button()->Press();
    EXPECT_FALSE(popup->IsListening()) << "one press is enough";
    RunSeconds(1);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(timerRect->Parent(), home) << "back on the gameplay screen";
    EXPECT_NEAR(timerRect->Position().y, placed.y, 1e-3f);
    EXPECT_TRUE(StoredFlag());
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_FALSE(timer->IsClockPaused());
    EXPECT_NEAR(timer->ClockTime(), session->ElapsedTimeTracker()->ElapsedTime(), 0.05f);
    // About 1.6 s passed before the wait and 1 s after the press, so the clock stands near 2.6 s.
    // With the five seconds counted it would be near 7.6 s.
    EXPECT_LT(timer->ClockTime(), 3.5f) << "the five seconds under the popup are not counted";
    RunSeconds(61);
    EXPECT_NEAR(timer->ClockTime(), session->ElapsedTimeTracker()->ElapsedTime(), 0.05f);
    // Searching backwards from position 0 is a test for the beginning of the text. The clock
    // stands a little over a minute, so 1:00 to 1:09 all pass and a few frames more or less do not
    // matter.
    EXPECT_EQ(TimerText().rfind("1:0", 0), 0u) << TimerText();
    EXPECT_EQ(OnboardingEvents(), (std::vector<std::string>{"EliteRoundsTimer start", "EliteRoundsTimer end"}));

    timer->Button()->Press();
    RunSeconds(0.2);
    EXPECT_EQ(Popup(), nullptr) << "a later press opens nothing";
    GameSessionAdmin::TryDestroyActiveGameSession();
    UIAdmin::Clear();
    StartRound();
    RunSeconds(2);
    // Two seconds is longer than the 1.6 s after which the first round's popup was up, so its
    // absence is not just a matter of waiting.
    EXPECT_EQ(Popup(), nullptr) << "done for good";
    EXPECT_TRUE(timer->IsRunning()) << "the next round's clock starts by itself";
}

TEST_F(EliteRoundsTimerTutorialTest, ASessionEndingUnderThePopupLeavesTheFlagFalseSoTheNextRoundShowsItAgain) {
    SeedArena(true, true, false);
    StartRound();
    Platform::Transform* home = timer->GetTransform()->Parent();
    RunSeconds(1.6);
    ASSERT_NE(Popup(), nullptr);
    GameSessionAdmin::TryDestroyActiveGameSession();
    RunSeconds(1);
    EXPECT_EQ(Popup(), nullptr) << "hidden with the run";
    // This has to be checked before UIAdmin::Clear, which takes the gameplay screen down and the
    // timer with it.
    EXPECT_EQ(timer->GetTransform()->Parent(), home) << "the timer is back on its own screen";
    UIAdmin::Clear();
    RunSeconds(1);
    EXPECT_FALSE(StoredFlag());
    // A run cut short logs its start but no end, so the end event stands for a tutorial the player
    // really finished.
    EXPECT_EQ(OnboardingEvents(), std::vector<std::string>{"EliteRoundsTimer start"});

    StartRound();
    RunSeconds(1.6);
    ASSERT_NE(Popup(), nullptr) << "the next round shows it again";
    EXPECT_FALSE(timer->IsRunning());
    timer->Button()->Press();
    RunSeconds(0.5);
    EXPECT_TRUE(StoredFlag());
    EXPECT_TRUE(timer->IsRunning());
}

// Nothing could be pressed: the tutorial would wait for the popup for ever.
TEST_F(EliteRoundsTimerTutorialTest, WithoutAGameplayScreenThePopupHidesItselfWithAnError) {
    UIAdmin::Show<EliteRoundsInGameOnboardingViewController>();
    RunSeconds(1);
    EXPECT_EQ(Popup(), nullptr);
    // Exactly one entry: the popup reports the problem once and does not repeat it frame after
    // frame.
    EXPECT_EQ(ErrorsContaining("no gameplay screen with an arena timer to press"), 1u);
}

// Without the tutorial in the way (its slot emptied), the clock started by hand.
TEST_F(EliteRoundsTimerTutorialTest, TheTimersClockStartsOnceAndPausesWithTheSessionsClock) {
    // The flag is left false so that the round keeps its clock stopped. With true the round would
    // start it by itself, and there would be nothing left to start by hand.
    SeedArena(true, true, false);
    Config().EliteRoundsTimerTutorial_ = nullptr;
    GameSession* session = StartRound();
    ASSERT_FALSE(timer->IsRunning());

    // The app losing focus pauses the session's clock: the timer's clock starts paused.
    Engine().SetFocus(false);
    RunSeconds(1);
    ASSERT_TRUE(session->ElapsedTimeTracker()->IsPaused());
    // Running and paused are separate states: a clock started during a pause counts as running,
    // takes over the tracker's elapsed time and then stands still.
    timer->StartClockAndSubscribe();
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_TRUE(timer->IsClockPaused());
    const float started = timer->ClockTime();
    EXPECT_NEAR(started, session->ElapsedTimeTracker()->ElapsedTime(), 1e-3f);
    RunSeconds(2);
    EXPECT_NEAR(timer->ClockTime(), started, 1e-3f);

    Engine().SetFocus(true);
    RunSeconds(3);
    EXPECT_FALSE(timer->IsClockPaused());
    // The count goes on from the value it had at the start. Had the two paused seconds been added,
    // it would stand near started + 5, outside the tolerance.
    EXPECT_NEAR(timer->ClockTime(), started + 3, 0.6f);
    const float running = timer->ClockTime();
    timer->StartClockAndSubscribe();
    EXPECT_FLOAT_EQ(timer->ClockTime(), running) << "a running clock is left alone";

    GameSessionAdmin::TryDestroyActiveGameSession();
    // The UI is not cleared here, so the timer view outlives its session and can still be asked.
    // One frame is enough for it to let go.
    RunFrames(1);
    EXPECT_FALSE(timer->IsRunning()) << "let go with its session";
    timer->StartClockAndSubscribe();
    EXPECT_FALSE(timer->IsRunning()) << "no tracker, nothing to start";
}

}  // namespace
}  // namespace TutorialTests
