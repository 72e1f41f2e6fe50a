/*
 * Checks that disposing a session cycle cancels the waits on its token, and that neither a second
 * disposal nor the destruction of the cycle disturbs anything afterwards. The tests start
 * coroutines on the cycle's token, dispose the cycle and run frames to see how the coroutines end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/meta/MetaEventSessionCycle.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Task.h"
#include "support/PlatformTest.h"

namespace MetaEventSessionCycleTests {

using Platform::CancellationToken;
using Platform::Task;
using ZuvodoRazidav::Meta::MetaEventSessionCycle;

class MetaEventSessionCycleTest : public Testing::PlatformTest {};

// A main-menu routine: waits on the cycle's token, as every event's routine does.
Task<> WaitOn(CancellationToken token, double seconds) { co_await Platform::Delay(seconds, false, Platform::Loop::Phase::Update, token); }

TEST_F(MetaEventSessionCycleTest, ARoutineWaitingOnTheOldTokenEndsCancelledWhenTheCycleIsDisposed) {
    MetaEventSessionCycle cycle;
    Task<> routine = WaitOn(cycle.Token(), 10.0);
    // The frames show that the routine is really suspended in its wait, so the later cancellation
    // can come from the disposal alone.
    RunFrames(2);
    ASSERT_FALSE(routine.IsCompleted());
    EXPECT_FALSE(cycle.IsCancelled());

    cycle.Dispose();
    RunFrames(1);

    EXPECT_TRUE(routine.IsCanceled());
    EXPECT_TRUE(cycle.IsCancelled());
}

TEST_F(MetaEventSessionCycleTest, TheTokenStaysReadableAndCancelledAfterDisposal) {
    MetaEventSessionCycle cycle;
    cycle.Dispose();

    CancellationToken token = cycle.Token();  // no throw although the source is released
    EXPECT_TRUE(token.CanBeCanceled());
    EXPECT_TRUE(token.IsCancellationRequested());
    // A routine that starts on the disposed cycle ends at its first wait, without suspending.
    Task<> late = WaitOn(token, 10.0);
    EXPECT_TRUE(late.IsCanceled());
}

TEST_F(MetaEventSessionCycleTest, DisposeRunsOnce) {
    MetaEventSessionCycle cycle;
    int cancellations = 0;
    // The registration is held in a variable until the end of the test, so the callback stays
    // registered through both disposals and would count a second cancellation.
    auto registration = cycle.Token().Register([&] { ++cancellations; });

    cycle.Dispose();
    EXPECT_NO_THROW(cycle.Dispose());

    EXPECT_EQ(cancellations, 1);
    EXPECT_TRUE(cycle.IsDisposed());
    EXPECT_TRUE(cycle.IsCancelled());
}

TEST_F(MetaEventSessionCycleTest, ARenewedCycleLeavesTheNewSessionsRoutinesRunning) {
    auto old = std::make_unique<MetaEventSessionCycle>();
    Task<> finishedLevelRoutine = WaitOn(old->Token(), 10.0);

    // What an event's Admin_NewCycle does.
    old->Dispose();
    auto current = std::make_unique<MetaEventSessionCycle>();
    Task<> nextRoutine = WaitOn(current->Token(), 0.5);
    // The old cycle is destroyed while the next routine is still waiting, which shows that the new
    // token does not depend on it. The frames that follow cover the 0.5 second wait but are not
    // meant to reach the old routine's 10 seconds.
    old.reset();
    RunFrames(60);

    EXPECT_TRUE(finishedLevelRoutine.IsCanceled());
    EXPECT_TRUE(nextRoutine.IsCompleted());
    EXPECT_FALSE(nextRoutine.IsCanceled());
    EXPECT_FALSE(current->IsCancelled());
}

}  // namespace MetaEventSessionCycleTests
