/*
 * Checks how injected touches, mouse buttons and scrolling appear to code that reads Input.
 * Injection only queues a change; the start of the next frame publishes it, and the published
 * state then stays fixed until the frame after. Tests therefore inject, run one frame and compare.
 * Changes of one finger or button that would hide each other are spread over successive frames.
 * Cases in a table restart the engine, because held fingers and buttons would otherwise carry over
 * into the next case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "InputTestSupport.h"
#include "platform/input/Input.h"
#include "platform/input/InputInjection.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "support/AllocationCounter.h"
#include "support/PlatformTest.h"

namespace InputTests {
namespace {

using Platform::Input;
using Platform::InputInjection;
using Platform::Touch;
using Platform::TouchPhase;
using Platform::Vector2;
using Inject = std::function<void()>;

class InputTest : public Testing::PlatformTest {
protected:
    // Runs one frame after `inject` and returns what the frame published.
    std::vector<Touch> Frame(const Inject& inject = [] {}) {
        // Has to come before RunFrames: what is injected after the start of a frame shows only in
        // the next one.
        inject();
        RunFrames(1);
        return FrameTouches();
    }

    // The length of `expected` decides how many frames run. Frames beyond the injections inject
    // nothing, so one injection with three expected lists also checks the two quiet frames after
    // it. `injections` must not be the longer list, or its tail is never run.
    void ExpectFrames(const std::vector<Inject>& injections, const std::vector<std::vector<Touch>>& expected) {
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(Frame(i < injections.size() ? injections[i] : Inject([] {})), expected[i]) << "frame " << i + 1;
    }
};

TEST_F(InputTest, AFingerGoesThroughItsPhasesOneFrameAtATime) {
    ExpectFrames(
        {
            [] { InputInjection::PressFinger(0, {10, 20}); },
            [] {},
            [] {
                // Both moves land in one frame, and the delta is measured from the last published
                // position: (18, 24) - (10, 20) = (8, 4).
                InputInjection::MoveFinger(0, {15, 20});
                InputInjection::MoveFinger(0, {18, 24});
            },
            [] {},
            [] { InputInjection::ReleaseFinger(0); },
        },
        {
            {{0, {10, 20}, {0, 0}, TouchPhase::Began}},
            {{0, {10, 20}, {0, 0}, TouchPhase::Stationary}},
            {{0, {18, 24}, {8, 4}, TouchPhase::Moved}},  // moves within a frame add up
            {{0, {18, 24}, {0, 0}, TouchPhase::Stationary}},
            {{0, {18, 24}, {0, 0}, TouchPhase::Ended}},
            {},
        });
}

TEST_F(InputTest, TwoChangesOfOneFingerBetweenFramesShowInTwoFrames) {
    struct Case {
        std::string name;
        Inject before;  // injected and published first, when set
        Inject between;
        std::vector<std::vector<Touch>> frames;
    };
    // A press needs a frame of its own as Began before the end of the touch may show, and a
    // release needs one before the same finger goes down again. A move needs none: in "press, move
    // and release" it merges into the second frame, which reports Ended at (9, 5) with the delta
    // (4, 0).
    const std::vector<Case> cases = {
        {"press and release",
         {},
         [] {
             InputInjection::PressFinger(3, {5, 5});
             InputInjection::ReleaseFinger(3);
         },
         {{{3, {5, 5}, {}, TouchPhase::Began}}, {{3, {5, 5}, {}, TouchPhase::Ended}}, {}}},
        {"press, move and release",
         {},
         [] {
             InputInjection::PressFinger(0, {5, 5});
             InputInjection::MoveFinger(0, {9, 5});
             InputInjection::ReleaseFinger(0);
         },
         {{{0, {5, 5}, {}, TouchPhase::Began}}, {{0, {9, 5}, {4, 0}, TouchPhase::Ended}}, {}}},
        {"press and cancel",
         {},
         [] {
             InputInjection::PressFinger(0, {5, 5});
             InputInjection::CancelFinger(0);
         },
         {{{0, {5, 5}, {}, TouchPhase::Began}}, {{0, {5, 5}, {}, TouchPhase::Canceled}}, {}}},
        {"release and press again",
         [] { InputInjection::PressFinger(0, {5, 5}); },
         [] {
             InputInjection::ReleaseFinger(0);
             InputInjection::PressFinger(0, {50, 50});
         },
         {{{0, {5, 5}, {}, TouchPhase::Ended}}, {{0, {50, 50}, {}, TouchPhase::Began}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last step of a case may leave finger 0 down, and pressing it again would then throw.
        RestartEngine();
        // An empty std::function tests as false, and calling it would throw
        // std::bad_function_call.
        if (c.before) Frame(c.before);
        ExpectFrames({c.between}, c.frames);
    }
}

TEST_F(InputTest, AFingerWaitingForTheNextFrameHoldsBackNoOtherFinger) {
    ExpectFrames(
        {[] {
            // The release of finger 0 has to wait a frame behind its own press, while the press of
            // finger 1 is published at once.
            InputInjection::PressFinger(0, {1, 1});
            InputInjection::ReleaseFinger(0);
            InputInjection::PressFinger(1, {2, 2});
        }},
        {
            {{0, {1, 1}, {}, TouchPhase::Began}, {1, {2, 2}, {}, TouchPhase::Began}},
            {{0, {1, 1}, {}, TouchPhase::Ended}, {1, {2, 2}, {}, TouchPhase::Stationary}},
            {{1, {2, 2}, {}, TouchPhase::Stationary}},  // the remaining finger is touch 0 now
        });
}

// Reads the input in Update and LateUpdate and injects a press between the two reads.
class Reader : public Platform::Component {
public:
    // Gets three readings a frame: two from Update, one from LateUpdate.
    std::vector<int> counts;

protected:
    void Update() override {
        counts.push_back(Input::TouchCount());
        // The size is 1 only after the very first reading, so the press is injected once, in the
        // first frame.
        if (counts.size() == 1) InputInjection::PressFinger(0, {1, 1});
        counts.push_back(Input::TouchCount());
    }
    void LateUpdate() override { counts.push_back(Input::TouchCount()); }
};

TEST_F(InputTest, WhatAFrameReadsStaysTheSameWithinTheFrame) {
    Reader* reader = Platform::GameObject::Create("Reader")->AddComponent<Reader>();
    RunFrames(2);
    // The press made during frame one stays invisible to its two later readings. Frame two sees it
    // in all three.
    EXPECT_EQ(reader->counts, (std::vector<int>{0, 0, 0, 1, 1, 1}));
}

TEST_F(InputTest, GetTouchOutsideTheFrameTouchesThrows) {
    InputInjection::PressFinger(0, {1, 1});
    RunFrames(1);
    // With one touch, 0 is the only valid index; the cases cover below, just past and further past
    // the end.
    for (int index : {-1, 1, 2}) EXPECT_THROW(Input::GetTouch(index), Platform::ArgumentException) << index;
    InputInjection::ReleaseFinger(0);
    // The first of the two frames still lists the finger, as Ended. Only the second has no
    // touches.
    RunFrames(2);
    EXPECT_THROW(Input::GetTouch(0), Platform::ArgumentException) << "no touches";
}

// The three answers about one button, compared as a whole by the defaulted operator==.
struct Buttons {
    bool held, down, up;
    bool operator==(const Buttons&) const = default;
};

Buttons ButtonsOf(int button) {
    return {Input::GetMouseButton(button), Input::GetMouseButtonDown(button), Input::GetMouseButtonUp(button)};
}

TEST_F(InputTest, MouseButtonEdgesLastOneFrame) {
    struct Case {
        std::string name;
        std::vector<Inject> injections;
        std::vector<Buttons> frames;
    };
    // As with fingers, a press and release between two frames are split: the button is held and
    // down in the first frame, up in the second. No click is lost to a slow frame.
    const std::vector<Case> cases = {
        {"press, hold, release",
         {[] { InputInjection::PressMouseButton(1); }, [] {}, [] { InputInjection::ReleaseMouseButton(1); }},
         {{true, true, false}, {true, false, false}, {false, false, true}, {false, false, false}}},
        {"press and release between two frames",
         {[] {
             InputInjection::PressMouseButton(1);
             InputInjection::ReleaseMouseButton(1);
         }},
         {{true, true, false}, {false, false, true}, {false, false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            if (i < c.injections.size()) c.injections[i]();
            RunFrames(1);
            EXPECT_EQ(ButtonsOf(1), c.frames[i]) << "frame " << i + 1;
            EXPECT_EQ(ButtonsOf(0), (Buttons{false, false, false})) << "other buttons stay up";
        }
    }
}

TEST_F(InputTest, ScrollIsTheScrollOfTheFrameOnly) {
    // Scrolls within a frame add up, 1 + 2.5 = 3.5, and the next frame starts from zero again.
    InputInjection::ScrollMouse({0, 1});
    InputInjection::ScrollMouse({0, 2.5f});
    RunFrames(1);
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, 3.5f}));
    RunFrames(1);
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, 0}));
}

TEST_F(InputTest, AFingerOnTheScreenHoldsThePrimaryMouseButton) {
    // Parks the mouse far from the finger, so that (40, 60) below can only come from the touch.
    InputInjection::MoveMouse({300, 300});
    InputInjection::PressFinger(0, {40, 60});
    RunFrames(1);
    EXPECT_EQ(ButtonsOf(0), (Buttons{true, true, false}));
    EXPECT_EQ(Input::MousePosition(), (Vector2{40, 60})) << "the mouse follows touch 0";
    InputInjection::MoveFinger(0, {45, 60});
    RunFrames(1);
    EXPECT_EQ(ButtonsOf(0), (Buttons{true, false, false}));
    EXPECT_EQ(Input::MousePosition(), (Vector2{45, 60}));
    InputInjection::ReleaseFinger(0);
    RunFrames(1);
    EXPECT_EQ(ButtonsOf(0), (Buttons{false, false, true}));
    // With the finger lifted, the position follows the injected mouse again.
    InputInjection::MoveMouse({7, 8});
    RunFrames(1);
    EXPECT_EQ(Input::MousePosition(), (Vector2{7, 8}));
}

TEST_F(InputTest, MisuseIsRefusedWithACatchableError) {
    InputInjection::PressFinger(0, {1, 1});
    InputInjection::PressMouseButton(0);
    // Finger 0 is down already, so the tap reserves another one. That finger belongs to the
    // gesture from now on, even though no frame has shown it yet.
    const int gestureFinger = InputInjection::ScheduleTap({5, 5});
    struct Case {
        std::string name;
        Inject call;
        // Tells the two kinds of refusal apart: a value that is never valid, such as button 3,
        // against a call that does not fit the current state, such as releasing a finger that is
        // up.
        bool argument;  // ArgumentException, else InvalidOperationException
    };
    // Each case must be refused without changing anything, since all of them run against the one
    // state set up above. The lambdas that capture gestureFinger by reference are called while it
    // is still in scope.
    const std::vector<Case> cases = {
        {"press a finger that is down", [] { InputInjection::PressFinger(0, {2, 2}); }, false},
        {"move a finger that is up", [] { InputInjection::MoveFinger(7, {2, 2}); }, false},
        {"release a finger that is up", [] { InputInjection::ReleaseFinger(7); }, false},
        {"cancel a finger that is up", [] { InputInjection::CancelFinger(7); }, false},
        {"move a gesture's finger", [&] { InputInjection::MoveFinger(gestureFinger, {2, 2}); }, false},
        {"press a gesture's finger", [&] { InputInjection::PressFinger(gestureFinger, {2, 2}); }, false},
        {"press a negative finger id", [] { InputInjection::PressFinger(-1, {2, 2}); }, true},
        {"press a pressed button", [] { InputInjection::PressMouseButton(0); }, false},
        {"release a button that is up", [] { InputInjection::ReleaseMouseButton(2); }, false},
        {"press button 3", [] { InputInjection::PressMouseButton(3); }, true},
        {"read button -1", [] { Input::GetMouseButton(-1); }, true},
        {"read button 3 down", [] { Input::GetMouseButtonDown(3); }, true},
        {"drag for negative seconds", [] { InputInjection::ScheduleDrag({}, {}, -1); }, true},
        {"pinch for no number of seconds", [] { InputInjection::SchedulePinch({}, 1, 2, std::nan("")); }, true},
        {"pinch to a negative distance", [] { InputInjection::SchedulePinch({}, 1, -2, 1); }, true},
    };
    for (const Case& c : cases) {
        if (c.argument)
            EXPECT_THROW(c.call(), Platform::ArgumentException) << c.name;
        else
            EXPECT_THROW(c.call(), Platform::InvalidOperationException) << c.name;
    }
    RunFrames(1);
    // The two are finger 0 and the finger of the tap.
    EXPECT_EQ(FrameTouches().size(), 2u) << "refused calls queued nothing";
}

TEST_F(InputTest, InjectingOffTheMainThreadIsRefused) {
    bool refused = false;
    std::thread worker([&] {
        // The exception has to be caught inside the thread, since one that leaves a thread's
        // function ends the whole process.
        try {
            InputInjection::PressFinger(0, {1, 1});
        } catch (const Platform::InvalidOperationException&) {
            refused = true;
        }
    });
    // Joining first makes the worker's write to `refused` visible here, so the read below is no
    // data race.
    worker.join();
    EXPECT_TRUE(refused);
}

TEST_F(InputTest, ANewEngineStartsWithNothingTouched) {
    InputInjection::PressFinger(0, {1, 1});
    InputInjection::PressMouseButton(1);
    RunFrames(1);
    InputInjection::MoveFinger(0, {2, 2});  // waiting, never published
    RestartEngine();
    RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(1));
    // Pressing a finger that is down throws, so a press that passes shows that the old state is
    // gone.
    EXPECT_NO_THROW(InputInjection::PressFinger(0, {1, 1})) << "finger 0 is free again";
}

TEST_F(InputTest, SteadyInputAllocatesNothingPerFrame) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    InputInjection::PressFinger(0, {0, 0});
    // Long enough to keep a gesture running through the whole measurement, next to the finger
    // moved by hand.
    InputInjection::ScheduleDrag({0, 0}, {500, 500}, 100);
    // Warm-up: one-time allocations, such as buffers growing to their size, should fall before the
    // count starts.
    RunFrames(30);
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    for (int i = 1; i <= 100; ++i) {
        InputInjection::MoveFinger(0, {float(i), 0});
        // Odd rounds press and even ones release, because pressing a held button or releasing a
        // free one would throw.
        if (i % 2)
            InputInjection::PressMouseButton(1);
        else
            InputInjection::ReleaseMouseButton(1);
        InputInjection::ScrollMouse({0, 1});
        RunFrames(1);
    }
    // Counting stops before the checks, so that their own allocations are not included.
    const long allocations = Testing::AllocationCounter::Stop();
    // Both fingers are still down, so the count really covers a held finger and a running drag.
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace InputTests
