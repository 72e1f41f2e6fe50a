#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TaskTestSupport.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/SwitchToMainThreadAwaiter.h"
#include "platform/task/SwitchToThreadPoolAwaiter.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/task/WaitUntilAwaiter.h"
#include "platform/task/WhenAny.h"
#include "platform/task/YieldAwaiter.h"

// Engines go away with work still queued on their frame phases; under the sanitizers these tests
// show that no coroutine frame is leaked, resumed after it was freed, or run on.

namespace TaskTests {
namespace {

using Platform::Task;

struct Sentinel {
    int* destroyed;
    ~Sentinel() { ++*destroyed; }
};

template <typename Awaitable>
Task<> Suspended(Awaitable wait, int* destroyed, bool* wentOn) {
    Sentinel sentinel{destroyed};
    co_await wait;
    *wentOn = true;
}

Task<> AwaitsAnother(Task<> inner, int* destroyed, bool* wentOn) {
    Sentinel sentinel{destroyed};
    co_await inner;
    *wentOn = true;
}

Task<> Forgotten(int* destroyed, bool* wentOn) {
    co_await Platform::SwitchToThreadPool();
    co_await Platform::SwitchToMainThread(Phase::EndOfFrame);
    co_await Suspended(Platform::WaitUntil([] { return false; }), destroyed, wentOn);
}

const bool never = false;

TEST_F(TaskTest, SuspendedTasksAreFreedWithTheEngineWithoutRunningOn) {
    int destroyed = 0;
    bool wentOn = false;
    Forgotten(&destroyed, &wentOn).Forget();
    WaitForThreadPool();
    RunFrames(1);  // back on the main thread in EndOfFrame, now waiting for a condition
    Suspended(Platform::NextFrame(), &destroyed, &wentOn);  // dropped at once
    Suspended(Platform::Delay(100, true, Phase::FixedUpdate), &destroyed, &wentOn).Forget();
    Suspended(Platform::WaitWhile([] { return !never; }, Phase::PreLateUpdate), &destroyed, &wentOn);
    Task<> kept = Suspended(Platform::WaitForEndOfFrame(), &destroyed, &wentOn);
    Restart();
    EXPECT_EQ(destroyed, 5);
    EXPECT_FALSE(wentOn);
    EXPECT_TRUE(kept.IsCanceled());
    RunFrames(3);
    EXPECT_FALSE(wentOn);
}

TEST_F(TaskTest, TasksAwaitingAFreedTaskAreFreedAndEndCancelled) {
    int destroyed = 0;
    bool wentOn = false;
    Task<> inner = Suspended(Platform::Delay(100), &destroyed, &wentOn);
    Task<> outer = AwaitsAnother(inner, &destroyed, &wentOn);
    Task<> outermost = AwaitsAnother(outer, &destroyed, &wentOn);
    Task<int> any = Platform::WhenAny(inner, outer);
    RunFrames(2);
    Restart();
    EXPECT_EQ(destroyed, 3);
    EXPECT_FALSE(wentOn);
    EXPECT_TRUE(inner.IsCanceled());
    EXPECT_TRUE(outer.IsCanceled());
    EXPECT_TRUE(outermost.IsCanceled());
    EXPECT_TRUE(any.IsCanceled());
}

// The shape of a wait for a tap with a time-out: the tap's source belongs to whoever awaits the
// race (here the holder kept by the awaiting frame), the time-out waits on a frame phase.
struct TapSource {
    Platform::TaskCompletionSource<> tapped;
};

Task<> AwaitsTapOrTimeout(std::shared_ptr<TapSource> owner, int* destroyed, bool* wentOn) {
    Sentinel sentinel{destroyed};
    co_await Platform::WhenAny(owner->tapped.Task(), Suspended(Platform::Delay(60), destroyed, wentOn));
    *wentOn = true;
}

TEST_F(TaskTest, ARaceWhoseTimeOutIsFreedWithTheEngineIsFreedThoughTheOtherSourceLives) {
    int destroyed = 0;
    bool wentOn = false;
    auto owner = std::make_shared<TapSource>();
    std::weak_ptr<TapSource> watched = owner;
    Task<> waiting = AwaitsTapOrTimeout(std::move(owner), &destroyed, &wentOn);
    RunFrames(2);
    Restart();
    EXPECT_EQ(destroyed, 2) << "the time-out and the frame awaiting the race";
    EXPECT_FALSE(wentOn);
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_TRUE(watched.expired()) << "the tap's source went with the frame that held it";
}

TEST_F(TaskTest, ACancelTimerOutlivesItsEngine) {
    Platform::CancellationTokenSource source;
    source.CancelAfter(10);
    Restart();
    EXPECT_FALSE(source.IsCancellationRequested());
    source.CancelAfter(0.5);  // a new timer on the new engine
    RunFrames(30);
    EXPECT_TRUE(source.IsCancellationRequested());
}

}  // namespace
}  // namespace TaskTests
