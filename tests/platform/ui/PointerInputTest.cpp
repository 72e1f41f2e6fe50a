/*
 * Injects fingers and mouse input and checks which pointer events two buttons receive, and in what
 * order. The probes on both buttons append to one shared log, with entries such as "A:down".
 * Injected input takes effect when a frame runs, so a test injects first and then either calls
 * Frame, which returns the events of a single frame, or runs several frames and reads the log
 * itself. The event system is also asked what a given finger, or with no argument the mouse, is
 * over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "EventProbe.h"
#include "UiTestSupport.h"
#include "platform/input/InputInjection.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "support/AllocationCounter.h"

namespace UiTests {
namespace {

using Platform::GameObject;
using Platform::InputInjection;
using Platform::Rect;
using Platform::Vector2;
using Strings = std::vector<std::string>;

// A screen with two buttons side by side: A on (0, 0)-(100, 100), B on (200, 0)-(300, 100).
class PointerInputTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
        a = Button("A", {0, 0, 100, 100});
        b = Button("B", {200, 0, 100, 100});
    }

    GameObject* Button(const char* name, Rect area) {
        Platform::UI::Image* image = MakeImage(name, ObjectOf(canvas), area);
        // Both probes write to the same log, so the order of events between the two buttons can be
        // checked as well.
        ObjectOf(image)->AddComponent<EventProbe>(&log);
        return ObjectOf(image);
    }

    // The events of the next frame.
    Strings Frame() {
        // Emptied first, so events from earlier RunFrames calls do not count as this frame's.
        log.clear();
        RunFrames(1);
        return log;
    }

    static constexpr Vector2 OnA{50, 50};
    static constexpr Vector2 OnB{250, 50};
    static constexpr Vector2 OffButtons{150, 500};

    Platform::UI::Canvas* canvas = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    Strings log;
};

TEST_F(PointerInputTest, ATapPressesAndClicksTheButtonUnderTheFinger) {
    InputInjection::PressFinger(0, OnA);
    EXPECT_EQ(Frame(), (Strings{"A:enter", "A:down"}));
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    EXPECT_EQ(Frame(), Strings{}) << "a finger held still";
    InputInjection::ReleaseFinger(0);
    // A lifted finger is no longer over anything, so an exit follows the click. The mouse behaves
    // differently: it stays over the button after its release.
    EXPECT_EQ(Frame(), (Strings{"A:up", "A:click", "A:exit"}));
    EXPECT_FALSE(events->IsPointerOverGameObject(0));
    log.clear();
    RunFrames(3);
    EXPECT_EQ(log, Strings{}) << "the touch moved the mouse there, yet no mouse hovers";
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(PointerInputTest, AScheduledTapClicksAndADoubleTapCounts) {
    InputInjection::ScheduleTap(OnA);
    RunFrames(3);
    EXPECT_EQ(log, (Strings{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
    InputInjection::ScheduleTap(OnA);
    RunFrames(3);
    // The second tap follows at once on the same spot, so it counts as the second click of a pair.
    EXPECT_EQ(a->GetComponent<EventProbe>()->lastClickCount, 2);
}

TEST_F(PointerInputTest, MovingPastTheThresholdDrags) {
    // The drag distance is measured from x 20: 29 is 9 pixels away and does nothing, while 30 is
    // 10 away and starts the drag, with begin-drag and the first drag in the same frame.
    InputInjection::PressFinger(0, {20, 50});
    RunFrames(1);
    InputInjection::MoveFinger(0, {29, 50});
    EXPECT_EQ(Frame(), Strings{}) << "9 pixels are under the threshold";
    InputInjection::MoveFinger(0, {30, 50});
    EXPECT_EQ(Frame(), (Strings{"A:begin-drag", "A:drag"}));
    InputInjection::MoveFinger(0, {60, 50});
    EXPECT_EQ(Frame(), Strings{"A:drag"});
    // At x 60 the finger is still on A, which spans 0 to 100, so the release lands on the button
    // that was pressed.
    InputInjection::ReleaseFinger(0);
    EXPECT_EQ(Frame(), (Strings{"A:up", "A:click", "A:end-drag", "A:exit"})) << "A drags itself: the click stays";
}

TEST_F(PointerInputTest, ADragOffTheButtonReleasesWithoutAClick) {
    InputInjection::ScheduleDrag(OnA, OffButtons, 0.1);
    RunFrames(12);
    EXPECT_GT(std::count(log.begin(), log.end(), "A:drag"), 1);
    // How many drag events there are depends on how the frames divide the 0.1 s, so they are only
    // counted loosely and then removed before the order is compared.
    std::erase(log, "A:drag");
    EXPECT_EQ(log, (Strings{"A:enter", "A:down", "A:exit", "A:begin-drag", "A:up", "A:end-drag"}))
        << "A is left on the first move; no click, no second exit";
}

TEST_F(PointerInputTest, TwoFingersPressTwoButtonsEachOnItsOwn) {
    InputInjection::PressFinger(0, OnA);
    InputInjection::PressFinger(1, OnB);
    EXPECT_EQ(Frame(), (Strings{"A:enter", "A:down", "B:enter", "B:down"}));
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    EXPECT_TRUE(events->IsPointerOverGameObject(1));
    InputInjection::ReleaseFinger(1);
    EXPECT_EQ(Frame(), (Strings{"B:up", "B:click", "B:exit"}));
    EXPECT_TRUE(events->IsPointerOverGameObject(0)) << "finger 0 still holds A";
    EXPECT_FALSE(events->IsPointerOverGameObject(1));
    // A move of (3, 3) stays under the drag threshold, so the release in the same frame still
    // gives a click and no drag events.
    InputInjection::MoveFinger(0, OnA + Vector2{3, 3});
    InputInjection::ReleaseFinger(0);
    EXPECT_EQ(Frame(), (Strings{"A:up", "A:click", "A:exit"})) << "moved and lifted in one frame";
}

TEST_F(PointerInputTest, EachFingerAndTheMouseAreOverWhatIsUnderThem) {
    // Finger numbers need not be consecutive: 3 and 5 are down while 4 is not, and asking about 4
    // must simply give false.
    InputInjection::PressFinger(3, OnB);
    InputInjection::PressFinger(5, OffButtons);
    RunFrames(1);
    EXPECT_TRUE(events->IsPointerOverGameObject(3));
    EXPECT_FALSE(events->IsPointerOverGameObject(5)) << "nothing of the UI under it";
    EXPECT_FALSE(events->IsPointerOverGameObject(4)) << "no such finger";
    EXPECT_FALSE(events->IsPointerOverGameObject()) << "the mouse";
    InputInjection::MoveFinger(5, OnA);
    RunFrames(1);
    EXPECT_TRUE(events->IsPointerOverGameObject(5));
}

TEST_F(PointerInputTest, TheMouseHoversPressesClicksAndScrollsWhereItIs) {
    InputInjection::MoveMouse(OnA);
    EXPECT_EQ(Frame(), Strings{"A:enter"});
    EXPECT_TRUE(events->IsPointerOverGameObject());
    InputInjection::PressMouseButton(0);
    EXPECT_EQ(Frame(), Strings{"A:down"});
    InputInjection::ReleaseMouseButton(0);
    EXPECT_EQ(Frame(), (Strings{"A:up", "A:click"})) << "the mouse stays over A";
    InputInjection::ScrollMouse({0, -2});
    EXPECT_EQ(Frame(), Strings{"A:scroll"});
    InputInjection::MoveMouse(OnB);
    EXPECT_EQ(Frame(), (Strings{"A:exit", "B:enter"}));
    InputInjection::PressFinger(0, OffButtons);
    EXPECT_EQ(Frame(), Strings{"B:exit"}) << "a finger on the screen takes over from the mouse";
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(PointerInputTest, ACancelledTouchEndsThePressWithoutAClick) {
    InputInjection::PressFinger(0, OnA);
    RunFrames(1);
    // The pressed button still gets its up event, so it can end its pressed state, but a cancelled
    // touch must not act as a click.
    InputInjection::CancelFinger(0);
    EXPECT_EQ(Frame(), (Strings{"A:up", "A:exit"}));
}

TEST_F(PointerInputTest, AButtonMovingAwayFromAStillFingerIsLeft) {
    InputInjection::PressFinger(0, OnA);
    RunFrames(1);
    // The button moves and the finger does not, so what lies under a finger has to be worked out
    // anew even in a frame without input. A remains the pressed object and gets the up event
    // later, but no click.
    RectOf(a)->SetAnchoredPosition({400, 400});
    EXPECT_EQ(Frame(), Strings{"A:exit"});
    InputInjection::ReleaseFinger(0);
    EXPECT_EQ(Frame(), Strings{"A:up"}) << "released over nothing";
}

TEST_F(PointerInputTest, AFingerLiftedWhileTheSystemWasOffEndsWithoutAClick) {
    InputInjection::PressFinger(0, OnA);
    RunFrames(1);
    // Finger 0 lifts and finger 1 goes down while the event system is off, and two frames pass so
    // that neither change is new when it comes back on.
    events->SetEnabled(false);
    InputInjection::ReleaseFinger(0);
    InputInjection::PressFinger(1, OnB);
    RunFrames(2);
    log.clear();
    // The press on A is still open, so it must be closed with up and exit. A click would be wrong,
    // as nobody saw where the finger lifted.
    events->SetEnabled(true);
    EXPECT_EQ(Frame(), (Strings{"A:up", "A:exit"})) << "B's finger went down unseen and is left alone";
    InputInjection::ReleaseFinger(1);
    EXPECT_EQ(Frame(), Strings{});
}

// Loads another scene, which destroys the event system and the buttons, when clicked.
class LoadsSceneOnClick : public Platform::Component, public IPointerClickHandler {
public:
    // The scene changes in the middle of event dispatch, so whatever the event system still holds
    // from the old scene may be gone when this returns.
    void OnPointerClick(PointerEventData&) override { Platform::SceneManager::Current().LoadScene("Next"); }
};

TEST_F(PointerInputTest, AClickThatUnloadsTheUiLeavesTheOtherFingersSound) {
    a->AddComponent<LoadsSceneOnClick>();
    InputInjection::PressFinger(0, OnA);
    InputInjection::PressFinger(1, OnB);
    RunFrames(1);
    // Both fingers lift in the same frame. Finger 0 is handled first and its click destroys both
    // buttons, so neither A's exit nor B's up and click may be sent. The log belongs to the
    // fixture and outlives the scene.
    InputInjection::ReleaseFinger(0);
    InputInjection::ReleaseFinger(1);
    log.clear();
    RunFrames(3);
    EXPECT_EQ(log, (Strings{"A:up", "A:click"})) << "B is gone before its finger's turn";
}

TEST_F(PointerInputTest, HeldAndMovingFingersAllocateNothingPerFrame) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    InputInjection::PressFinger(0, OnA);
    InputInjection::PressFinger(1, OnB);
    RunFrames(2);
    // Leaving A, dragging and coming back once before the count starts lets storage that grows on
    // first use reach its size.
    InputInjection::MoveFinger(0, OffButtons);
    RunFrames(2);
    InputInjection::MoveFinger(0, OnA);
    RunFrames(2);
    log.reserve(log.size() + 100);  // the probes' own notes
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    for (int i = 0; i < 20; ++i) {
        InputInjection::MoveFinger(0, i % 2 ? OnA : OffButtons);
        // Finger 1 moves from x 250 to 269, which stays on B but passes the drag threshold on the
        // way, so starting a drag is part of what is counted.
        InputInjection::MoveFinger(1, OnB + Vector2{static_cast<float>(i), 0});
        RunFrames(1);
    }
    const long allocations = Testing::AllocationCounter::Stop();
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace UiTests
