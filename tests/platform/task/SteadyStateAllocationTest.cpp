#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>

#include "TaskTestSupport.h"
#include "platform/loop/Time.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/Task.h"
#include "platform/task/WaitUntilAwaiter.h"
#include "platform/task/YieldAwaiter.h"

// Counts heap allocations through the sanitizer runtime's hooks, so it runs in the sanitized
// build only.
#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace TaskTests {
namespace {

using Platform::Task;

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void OnMalloc(const volatile void*, std::size_t) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
}
void OnFree(const volatile void*) {}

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
#if defined(__SANITIZE_ADDRESS__)
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
    ASSERT_TRUE(installed);
    Platform::CancellationTokenSource source;
    int turns = 0;
    Task<> loop = EveryFrame(source.Token(), &turns);
    RunFrames(30);  // the queues reach their size
    allocations = 0;
    counting = true;
    RunFrames(200);
    counting = false;
    EXPECT_GT(turns, 20);
    EXPECT_EQ(allocations.load(), 0);
    source.Cancel();
    RunFrames(2);
    EXPECT_TRUE(loop.IsCanceled());
#else
    GTEST_SKIP() << "allocations are counted in the sanitized build";
#endif
}

}  // namespace
}  // namespace TaskTests
