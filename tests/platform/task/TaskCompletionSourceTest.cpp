/*
 * Completes a TaskCompletionSource by hand and checks what its task and the coroutines awaiting it
 * see. Awaiters resume inside the TrySet call, on the thread that makes it, and the first
 * completion fixes the outcome. Copies of a source share one task, which is canceled if the last
 * copy goes away without completing it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "TaskTestSupport.h"
#include "platform/object/Exceptions.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"

namespace TaskTests {
namespace {

using Platform::Task;
using Platform::TaskCompletionSource;

// The thread id is stored after the await, so it names the thread that resumed the coroutine, not
// the one that called it.
Task<int> Doubled(Task<int> input, std::thread::id* resumedOn) {
    int value = co_await input;
    *resumedOn = std::this_thread::get_id();
    co_return value * 2;
}

TEST_F(TaskTest, CompletingResumesTheAwaitersInlineBeforeReturning) {
    TaskCompletionSource<int> source;
    std::thread::id resumedOn;
    Task<int> doubled = Doubled(source.Task(), &resumedOn);
    EXPECT_FALSE(doubled.IsCompleted());
    EXPECT_TRUE(source.TrySetResult(21));
    EXPECT_TRUE(doubled.IsCompleted());
    EXPECT_EQ(doubled.GetResult(), 42);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(TaskTest, CompletingOnAnotherThreadResumesTheAwaitersThere) {
    TaskCompletionSource<int> source;
    std::thread::id resumedOn;
    Task<int> doubled = Doubled(source.Task(), &resumedOn);
    std::thread::id completerId;
    std::thread completer([&] {
        completerId = std::this_thread::get_id();
        source.TrySetResult(5);
    });
    // The join makes the other thread's writes visible here. By then TrySetResult has also run the
    // awaiter to its end, giving 5 * 2 = 10.
    completer.join();
    EXPECT_EQ(resumedOn, completerId);
    EXPECT_EQ(doubled.GetResult(), 10);
}

TEST_F(TaskTest, OnlyTheFirstCompletionCounts) {
    TaskCompletionSource<std::string> source;
    EXPECT_TRUE(source.TrySetResult("first"));
    EXPECT_FALSE(source.TrySetResult("second"));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
    EXPECT_EQ(source.Task().GetResult(), "first");
}

TEST_F(TaskTest, CompletionSourceEndStates) {
    TaskCompletionSource<> failed;
    failed.TrySetException(std::make_exception_ptr(std::runtime_error("boom")));
    EXPECT_TRUE(failed.Task().IsFaulted());
    EXPECT_THROW(failed.Task().GetResult(), std::runtime_error);

    TaskCompletionSource<> canceled;
    canceled.TrySetCanceled();
    EXPECT_TRUE(canceled.Task().IsCanceled());
    EXPECT_THROW(canceled.Task().GetResult(), Platform::OperationCanceledException);

    TaskCompletionSource<> canceledByException;
    // This exception type is told apart from the others: the task ends canceled, not faulted.
    canceledByException.TrySetException(std::make_exception_ptr(Platform::OperationCanceledException()));
    EXPECT_TRUE(canceledByException.Task().IsCanceled());

    TaskCompletionSource<> done;
    EXPECT_TRUE(done.TrySetResult());
    EXPECT_NO_THROW(done.Task().GetResult());
    // A null exception is refused even on a completed source, where a valid one would just return
    // false.
    EXPECT_THROW(done.TrySetException(nullptr), Platform::ArgumentException);
}

// Sits in a coroutine's frame and counts its own destruction, which shows that the frame's locals
// were released.
struct Sentinel {
    int* destroyed;
    ~Sentinel() { ++*destroyed; }
};

Task<> WaitsFor(Task<> task, int* destroyed, bool* wentOn) {
    Sentinel sentinel{destroyed};
    co_await task;
    *wentOn = true;
}

TEST_F(TaskTest, DroppingTheLastSourceCancelsTheTaskAndFreesItsAwaiters) {
    int destroyed = 0;
    bool wentOn = false;
    Task<> waiting;
    Task<> produced;
    {
        // Both sources end at the closing brace. The tasks are declared outside so that they can
        // be examined afterwards; holding them does not keep the source alive.
        TaskCompletionSource<> source;
        TaskCompletionSource<> copy = source;
        produced = source.Task();
        waiting = WaitsFor(produced, &destroyed, &wentOn);
    }
    EXPECT_TRUE(produced.IsCanceled());
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(wentOn);
}

}  // namespace
}  // namespace TaskTests
