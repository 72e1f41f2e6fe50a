/*
 * Checks when a PoolTimer calls back, on which thread, and what stopping, replacing or destroying
 * it does. In most tests frames move the clock past the due time and the callback then runs on the
 * shared pool, so a test waits for the pool before it reads the results. One test instead uses a
 * real clock, where a timer fires without frames, and another has no engine at all.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <optional>

#include "platform/app/Engine.h"
#include "platform/object/Exceptions.h"
#include "platform/task/PoolTimer.h"
#include "platform/task/ThreadPool.h"
#include "support/AllocationCounter.h"
#include "support/PlatformTest.h"

namespace {

using Platform::Loop::Phase;
using Platform::PoolTimer;

// Counts the callbacks and notes the kind of thread they ran on. The fields are atomic because
// pool threads write them and the test reads them. The callback keeps a pointer to this object, so
// the object has to be declared before the timers that use it.
struct Calls {
    std::atomic<int> count{0};
    std::atomic<bool> onWorker{false};
    std::function<void()> Callback() {
        return [this] {
            // Stored ahead of the count, so whoever sees the new count also sees the thread noted
            // for it.
            onWorker = Platform::ThreadPool::Shared().IsWorkerThread();
            ++count;
        };
    }
};

class PoolTimerTest : public Testing::PlatformTest {
protected:
    // Frames, then whatever they handed to the pool.
    void Frames(int count, double delta = 1.0 / 60.0) {
        RunFrames(count, delta);
        WaitForThreadPool();
    }
    // Waiting timers show up as work queued for the Initialization phase, so zero means that
    // frames have nothing to check.
    std::size_t QueuedChecks() { return Engine().Continuations().PendingCount(Phase::Initialization); }
};

TEST_F(PoolTimerTest, CallsBackOnceOnAWorkerInTheFrameThatPassesTheDueTime) {
    Calls calls;
    PoolTimer timer(1.0, calls.Callback());
    // One frame short of 1.0 s at 1/60 s each; the sixtieth frame passes the due time.
    Frames(59);
    EXPECT_EQ(calls.count, 0);
    EXPECT_TRUE(timer.IsPending());
    Frames(1);
    EXPECT_EQ(calls.count, 1);
    EXPECT_TRUE(calls.onWorker);
    EXPECT_FALSE(timer.IsPending());
    EXPECT_FALSE(timer.Stop());
    Frames(120);
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(QueuedChecks(), 0u);  // no timer left: the frames check nothing
}

TEST_F(PoolTimerTest, ZeroOrNegativeSecondsAreDueAtTheNextFrame) {
    Calls calls;
    PoolTimer zero(0.0, calls.Callback());
    PoolTimer negative(-3.0, calls.Callback());
    // Gives a callback posted too early, by the constructor, the chance to run and be counted.
    WaitForThreadPool();
    EXPECT_EQ(calls.count, 0);
    Frames(1);
    EXPECT_EQ(calls.count, 2);
}

TEST_F(PoolTimerTest, StopBeforeTheDueTimeKeepsTheCallbackFromRunning) {
    Calls calls;
    PoolTimer stopped(0.5, calls.Callback());
    // Held in an optional so that it can be destroyed while the test goes on.
    std::optional<PoolTimer> destroyed(std::in_place, 0.5, calls.Callback());
    PoolTimer assignedOver(0.5, calls.Callback());
    EXPECT_TRUE(stopped.Stop());
    destroyed.reset();
    assignedOver = PoolTimer();
    // A full second, twice the due time of the three timers.
    Frames(60);
    EXPECT_EQ(calls.count, 0);
    EXPECT_FALSE(stopped.IsPending());
}

// The callback blocks until release is set, which happens only after Stop has returned. If Stop
// waited for the callback, this test would hang.
TEST_F(PoolTimerTest, StopReturnsAtOnceWhileTheCallbackRuns) {
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    PoolTimer timer(0.0, [&entered, released] {
        entered.set_value();
        released.wait();
    });
    // Frames would not do here: it waits for the pool, and the callback can't finish yet.
    RunFrames(1);
    entered.get_future().wait();
    EXPECT_FALSE(timer.Stop());
    release.set_value();
    WaitForThreadPool();
}

TEST_F(PoolTimerTest, ACallbackMayStopAndReplaceItsOwnTimer) {
    std::atomic<int> chunks{0};
    PoolTimer timer;
    // The first two calls put a new timer in place of the running one and the third doesn't, so
    // the count rises once every 60 frames and stays at 3. Frames waits for the pool, so each
    // assignment to timer is finished before the next frames run.
    std::function<void()> chunk = [&] {
        if (++chunks < 3) timer = PoolTimer(1.0, chunk);  // stops the running one first
    };
    timer = PoolTimer(1.0, chunk);
    Frames(60);
    EXPECT_EQ(chunks, 1);
    Frames(60);
    EXPECT_EQ(chunks, 2);
    Frames(60);
    EXPECT_EQ(chunks, 3);
    Frames(120);
    EXPECT_EQ(chunks, 3);
}

TEST_F(PoolTimerTest, TimersOfAnEngineThatShutDownNeverRun) {
    Calls calls;
    PoolTimer timer(10.0, calls.Callback());
    RestartEngine();
    EXPECT_FALSE(timer.IsPending());
    // Two frames of 60 s each, far beyond the 10 s of the old timer.
    Frames(2, 60.0);
    EXPECT_EQ(calls.count, 0);
    PoolTimer next(1.0, calls.Callback());  // the new engine's clock
    Frames(1, 1.0);
    EXPECT_EQ(calls.count, 1);
}

TEST_F(PoolTimerTest, BadArgumentsThrow) {
    EXPECT_THROW(PoolTimer(std::nan(""), [] {}), Platform::ArgumentException);
    EXPECT_THROW(PoolTimer(1.0, nullptr), Platform::ArgumentException);
    // A refused timer must not leave a check behind in the queue.
    EXPECT_EQ(QueuedChecks(), 0u);
}

TEST(PoolTimerWithoutEngineTest, CannotStart) {
    EXPECT_THROW(PoolTimer(1.0, [] {}), Platform::InvalidOperationException);
}

TEST_F(PoolTimerTest, FramesWithAWaitingTimerAllocateNothing) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    Calls calls;
    PoolTimer timer(1000.0, calls.Callback());
    // Lets the first frames do their one-time work before counting starts.
    RunFrames(5);
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    RunFrames(200);
    const long allocations = Testing::AllocationCounter::Stop();
    EXPECT_EQ(allocations, 0);
    EXPECT_TRUE(timer.IsPending());
}

using RealClockPoolTimerTest = Testing::RealClockPlatformTest;

TEST_F(RealClockPoolTimerTest, ATimerThreadCallsBackWithoutFrames) {
    std::promise<bool> fired;
    PoolTimer timer(0.01, [&fired] { fired.set_value(Platform::ThreadPool::Shared().IsWorkerThread()); });
    PoolTimer later(3600.0, [] { FAIL() << "an hour has not passed"; });
    std::future<bool> onWorker = fired.get_future();
    // The limit only bounds a failing run; the timer is due after 10 ms.
    ASSERT_EQ(onWorker.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_TRUE(onWorker.get());
    // True means that the hour-long timer was still pending while the short one fired.
    EXPECT_TRUE(later.Stop());
}

}  // namespace
