/*
 * Plays scheduled taps, drags and pinches and compares the touches of each frame with a
 * written-out list. Scheduling reserves the fingers at once, but the first touch appears in the
 * next frame. From there the time of each frame decides how far the gesture has come, which is why
 * the tests run frames of a fixed length. After the last position has been shown, the fingers end
 * in a frame of their own and become free.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "platform/input/InputInjection.h"
#include "support/PlatformTest.h"

namespace InputTests {
namespace {

using Platform::InputInjection;
using Platform::Touch;
using Platform::TouchPhase;
using Platform::Vector2;

constexpr double Step = 0.25;  // exact in binary, so the fractions of a gesture are exact too

class ScheduledGestureTest : public Testing::PlatformTest {};

Touch At(int finger, Vector2 position, Vector2 delta, TouchPhase phase) { return {finger, position, delta, phase}; }

TEST_F(ScheduledGestureTest, GesturesPlayFrameByFrame) {
    struct Case {
        std::string name;
        std::function<void()> schedule;
        std::vector<std::vector<Touch>> frames;
    };
    // The drag takes 1 / 0.25 = 4 steps of (40 / 4, -80 / 4) = (10, -20). With no duration it
    // still has one Moved frame that jumps to the end. The pinch numbers are distances between the
    // fingers: 40 puts them at 100 - 20 and 100 + 20, 80 at 100 - 40 and 100 + 40, so in two steps
    // each moves 10 outwards.
    const std::vector<Case> cases = {
        {"tap",
         [] { InputInjection::ScheduleTap({30, 40}); },
         {{At(0, {30, 40}, {}, TouchPhase::Began)}, {At(0, {30, 40}, {}, TouchPhase::Ended)}, {}}},
        {"drag over one second",
         [] { InputInjection::ScheduleDrag({0, 100}, {40, 20}, 1.0); },
         {{At(0, {0, 100}, {}, TouchPhase::Began)},
          {At(0, {10, 80}, {10, -20}, TouchPhase::Moved)},
          {At(0, {20, 60}, {10, -20}, TouchPhase::Moved)},
          {At(0, {30, 40}, {10, -20}, TouchPhase::Moved)},
          {At(0, {40, 20}, {10, -20}, TouchPhase::Moved)},
          {At(0, {40, 20}, {}, TouchPhase::Ended)},
          {}}},
        {"drag in no time",
         [] { InputInjection::ScheduleDrag({0, 0}, {8, 0}, 0); },
         {{At(0, {0, 0}, {}, TouchPhase::Began)},
          {At(0, {8, 0}, {8, 0}, TouchPhase::Moved)},
          {At(0, {8, 0}, {}, TouchPhase::Ended)},
          {}}},
        {"pinch apart over half a second",
         [] { InputInjection::SchedulePinch({100, 100}, 40, 80, 0.5); },
         {{At(0, {80, 100}, {}, TouchPhase::Began), At(1, {120, 100}, {}, TouchPhase::Began)},
          {At(0, {70, 100}, {-10, 0}, TouchPhase::Moved), At(1, {130, 100}, {10, 0}, TouchPhase::Moved)},
          {At(0, {60, 100}, {-10, 0}, TouchPhase::Moved), At(1, {140, 100}, {10, 0}, TouchPhase::Moved)},
          {At(0, {60, 100}, {}, TouchPhase::Ended), At(1, {140, 100}, {}, TouchPhase::Ended)},
          {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with all fingers free, so the lists can count on fingers 0 and 1.
        RestartEngine();
        RunFrames(3, Step);  // gestures start at whatever time it is
        c.schedule();
        EXPECT_TRUE(FrameTouches().empty()) << "nothing before the next frame";
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            RunFrames(1, Step);
            EXPECT_EQ(FrameTouches(), c.frames[i]) << "frame " << i + 1;
        }
        EXPECT_FALSE(InputInjection::GesturesRunning());
    }
}

TEST_F(ScheduledGestureTest, AGestureTakesTheLowestFingersThatAreFree) {
    InputInjection::PressFinger(0, {1, 1});
    InputInjection::PressFinger(2, {2, 2});
    const int drag = InputInjection::ScheduleDrag({0, 0}, {1, 1}, 1);
    // Fingers 0 and 2 are pressed and 1 went to the drag, which leaves 3 and 4 as the lowest.
    const auto pinch = InputInjection::SchedulePinch({50, 50}, 10, 20, 1);
    EXPECT_EQ(drag, 1);
    EXPECT_EQ(pinch, (std::array<int, 2>{3, 4}));
    // 20 * 0.25 = 5 seconds, ample for gestures of one second and their closing frame.
    RunFrames(20, Step);
    EXPECT_FALSE(InputInjection::GesturesRunning());
    EXPECT_EQ(InputInjection::ScheduleTap({0, 0}), 1) << "a finished gesture gives its fingers back";
}

TEST_F(ScheduledGestureTest, AGestureFollowsUnscaledTime) {
    SetTimeScale(0);
    InputInjection::ScheduleDrag({0, 0}, {100, 0}, 1.0);
    RunFrames(3, Step);
    // Frame one shows Began at 0, and the next two each add a quarter of 100, so the third is at
    // 50. Scaled time would stand still at this time scale and leave the finger at the start.
    EXPECT_EQ(FrameTouches(), (std::vector<Touch>{At(0, {50, 0}, {25, 0}, TouchPhase::Moved)}));
}

}  // namespace
}  // namespace InputTests
