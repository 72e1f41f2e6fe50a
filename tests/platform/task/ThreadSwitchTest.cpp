/*
 * Sends coroutines to the shared thread pool and back, and checks on which thread and in which
 * phase they go on. ThereAndBack writes what it saw into a Trip owned by the test.
 * WaitForThreadPool lets the worker's part end first; RunFrames then runs the phase in which the
 * coroutine resumes.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "TaskTestSupport.h"
#include "platform/app/Engine.h"
#include "platform/object/Exceptions.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/SwitchToMainThreadAwaiter.h"
#include "platform/task/SwitchToThreadPoolAwaiter.h"
#include "platform/task/Task.h"
#include "platform/task/ThreadPool.h"
#include "platform/task/YieldAwaiter.h"

namespace TaskTests {
namespace {

using Platform::CancellationToken;
using Platform::Task;

// The flags are atomic because onWorker is written on a worker thread; `back` is plain, as it is
// written after the switch back has ended.
struct Trip {
    std::atomic<bool> onWorker{false};
    std::atomic<bool> backOnMain{false};
    Stop back;
};

Task<> ThereAndBack(Trip* trip, Phase timing, CancellationToken backToken = {}) {
    co_await Platform::SwitchToThreadPool();
    trip->onWorker = Platform::ThreadPool::Shared().IsWorkerThread();
    try {
        co_await Platform::SwitchToMainThread(timing, backToken);
    } catch (...) {
        trip->back = Here();
        throw;
    }
    trip->backOnMain = Platform::Engine::Instance().IsMainThread();
    trip->back = Here();
}

TEST_F(TaskTest, SwitchesToAWorkerAndBackAtTheNextRunOfThePhase) {
    Trip trip;
    Task<> task = ThereAndBack(&trip, Phase::PreLateUpdate);
    WaitForThreadPool();  // the worker has queued the way back
    EXPECT_TRUE(trip.onWorker);
    EXPECT_FALSE(task.IsCompleted());
    RunFrames(1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_NO_THROW(task.GetResult());
    EXPECT_TRUE(trip.backOnMain);
    EXPECT_EQ(trip.back, (Stop{1, Phase::PreLateUpdate}));
}

TEST_F(TaskTest, ACancelledWayBackIsSeenOnTheMainThread) {
    Platform::CancellationTokenSource source;
    Trip trip;
    Task<> task = ThereAndBack(&trip, Phase::Update, source.Token());
    WaitForThreadPool();
    // Cancelling does not end the task here and now: it stays pending until Update of frame 1,
    // where the await throws and the catch block notes the place.
    source.Cancel();
    EXPECT_FALSE(task.IsCompleted());
    RunFrames(1);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(trip.back, (Stop{1, Phase::Update}));
}

Task<> FrameWaitOnAWorker() {
    co_await Platform::SwitchToThreadPool();
    // This await begins on a worker, so it throws; the task keeps the exception and GetResult
    // throws it again.
    co_await Platform::NextFrame();
}

TEST_F(TaskTest, FrameWaitsOffTheMainThreadAreRefused) {
    Task<> task = FrameWaitOnAWorker();
    WaitForThreadPool();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), Platform::InvalidOperationException);
}

}  // namespace
}  // namespace TaskTests
