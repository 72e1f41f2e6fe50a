#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>

#include "TaskTestSupport.h"
#include "support/AllocationCounter.h"
#include "platform/loop/Time.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/Task.h"
#include "platform/task/WaitUntilAwaiter.h"
#include "platform/task/YieldAwaiter.h"

namespace TaskTests {
namespace {

using Platform::Task;

Task<> EveryFrame(Platform::CancellationToken token, int* turns) {
    while (!token.IsCancellationRequested()) {
        co_await Platform::NextFrame(token);
        co_await Platform::Yield(Phase::PreLateUpdate, token);
        co_await Platform::WaitUntil([] { return Platform::Time::FrameCount() % 3 == 0; }, Phase::Update, token);
        co_await Platform::Delay(0.05, Platform::DelayType::UnscaledDeltaTime, Phase::Update, token);
        ++*turns;
    }
}

TEST_F(TaskTest, WaitingInALoopAllocatesNothingPerFrame) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    Platform::CancellationTokenSource source;
    int turns = 0;
    Task<> loop = EveryFrame(source.Token(), &turns);
    RunFrames(30);  // the queues reach their size
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    RunFrames(200);
    const long allocations = Testing::AllocationCounter::Stop();
    EXPECT_GT(turns, 20);
    EXPECT_EQ(allocations, 0);
    source.Cancel();
    RunFrames(2);
    EXPECT_TRUE(loop.IsCanceled());
}

}  // namespace
}  // namespace TaskTests
