#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "kivo/core/utilities/engine/PlayerLoopUtilities.h"
#include "platform/loop/LoopPhases.h"
#include "support/AllocationCounter.h"

namespace InputTesting {
namespace {

using Kivo::Core::Utilities::Engine::PlayerLoopUtilities;
using Testing::AllocationCounter;

class InputAdminAllocationTest : public InputTest {
protected:
    // The admin's step, counted, in place of its own hook.
    static void CountedStep() {
        AllocationCounter::Start();
        InputAdmin::PreLateUpdate();
        allocations += AllocationCounter::Stop();
    }

    // A tap, a drag, a pinch with a second finger landing, moving and lifting, and a press the
    // UI refuses.
    void Gestures() {
        InputInjection::PressFinger(0, {400, 400});
        RunFrames(2);
        InputInjection::ReleaseFinger(0);
        RunFrames(2);

        InputInjection::PressFinger(0, {400, 400});
        RunFrames(1);
        for (int x = 420; x <= 800; x += 20) {
            InputInjection::MoveFinger(0, {static_cast<float>(x), 400});
            RunFrames(1);
        }
        InputInjection::PressFinger(1, {900, 600});
        RunFrames(1);
        for (int y = 620; y <= 1000; y += 20) {
            InputInjection::MoveFinger(1, {900, static_cast<float>(y)});
            RunFrames(1);
        }
        InputInjection::ReleaseFinger(1);
        RunFrames(2);
        InputInjection::ReleaseFinger(0);
        RunFrames(2);

        InputInjection::PressFinger(0, {50, 50});
        RunFrames(3);
        InputInjection::ReleaseFinger(0);
        RunFrames(2);
    }

    static inline long allocations = 0;
};

TEST_F(InputAdminAllocationTest, ThePerFrameStepAllocatesNothing) {
    if (!AllocationCounter::Available() || !AllocationCounter::Start()) GTEST_SKIP() << "needs the sanitized build";
    AllocationCounter::Stop();
    PlayerLoopUtilities::RemoveFromPlayerLoop(&InputAdmin::PreLateUpdate);
    PlayerLoopUtilities::AppendToPlayerLoop<Platform::Loop::PreLateUpdate>(
        Platform::TypeId::Of<InputAdminAllocationTest>(), &CountedStep);
    MakeUIObject({0, 0, 100, 100});

    Gestures();  // the first run may grow what the event system and the UI keep
    ASSERT_GT(clicks, 0);
    ASSERT_GT(interactions, 0);
    allocations = 0;
    for (int i = 0; i < 10; ++i) Gestures();
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace InputTesting
