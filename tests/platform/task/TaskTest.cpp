/*
 * Checks how a Task coroutine starts, suspends, ends and hands on its outcome. The body runs
 * inside the call up to its first unfinished wait; what it returns or throws is stored in the task
 * and comes out at GetResult or at a co_await. Copies refer to the same outcome, and Forget sends
 * a failure that nobody awaits to the log. Vectors of strings record the order of the steps.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TaskTestSupport.h"
#include "platform/object/Exceptions.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/task/YieldAwaiter.h"

namespace TaskTests {
namespace {

using Platform::Task;
using Platform::TaskCompletionSource;

Task<int> StepsAroundAFrame(std::vector<std::string>* log) {
    log->push_back("before");
    co_await Platform::NextFrame();
    log->push_back("after");
    co_return 7;
}

TEST_F(TaskTest, StartsAtOnceAndRunsUpToItsFirstWait) {
    std::vector<std::string> log;
    Task<int> task = StepsAroundAFrame(&log);
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    EXPECT_FALSE(task.IsCompleted());
    // Asking for the result too early throws; it does not block until the frame comes.
    EXPECT_THROW(task.GetResult(), Platform::InvalidOperationException);
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 7);
}

Task<int> AddOne(Task<int> inner, std::vector<std::string>* log) {
    int value = co_await inner;
    log->push_back("resumed");
    co_return value + 1;
}

TEST_F(TaskTest, AwaitingAFinishedTaskDoesNotSuspend) {
    std::vector<std::string> log;
    Task<int> task = AddOne(Task<int>::FromResult(41), &log);
    // Pushed after the call, so finding "resumed" ahead of it proves that AddOne ran to its end
    // inside the call, with 41 + 1 = 42.
    log.push_back("returned");
    EXPECT_EQ(log, (std::vector<std::string>{"resumed", "returned"}));
    EXPECT_EQ(task.GetResult(), 42);
}

// The co_return is never reached but makes this a coroutine; without it the exception would leave
// the call itself instead of being stored in the task.
Task<> Throws(std::exception_ptr error) {
    std::rethrow_exception(error);
    co_return;
}

TEST_F(TaskTest, AnEscapingExceptionFaultsButACancellationCancels) {
    Task<> faulted = Throws(std::make_exception_ptr(std::runtime_error("boom")));
    EXPECT_TRUE(faulted.IsCompleted());
    EXPECT_TRUE(faulted.IsFaulted());
    EXPECT_FALSE(faulted.IsCanceled());
    EXPECT_THROW(faulted.GetResult(), std::runtime_error);

    Task<> canceled = Throws(std::make_exception_ptr(Platform::OperationCanceledException()));
    EXPECT_TRUE(canceled.IsCompleted());
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_FALSE(canceled.IsFaulted());
    EXPECT_THROW(canceled.GetResult(), Platform::OperationCanceledException);
}

// A stored exception is thrown again at the co_await and then stored in the outer task.
Task<std::string> Rethrows(Task<std::string> inner) { co_return co_await inner; }

TEST_F(TaskTest, FinishedTasksMadeDirectly) {
    EXPECT_EQ(Task<std::string>::FromResult("x").GetResult(), "x");
    EXPECT_NO_THROW(Task<>::CompletedTask().GetResult());
    auto failed = Task<std::string>::FromException(std::make_exception_ptr(std::logic_error("bad")));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(Rethrows(failed).GetResult(), std::logic_error);
    EXPECT_TRUE(Task<>::FromCanceled().IsCanceled());
    EXPECT_TRUE(Task<>::FromException(std::make_exception_ptr(Platform::OperationCanceledException())).IsCanceled());
    // A null exception_ptr is refused at the call itself, so no task comes of it.
    EXPECT_THROW(Task<>::FromException(nullptr), Platform::ArgumentException);
}

// task and who are taken by value, so they live in the coroutine's frame after the caller's
// temporaries are gone. log is only a pointer and must outlive the wait.
Task<> AppendWhenDone(Task<std::string> task, std::vector<std::string>* log, std::string who) {
    std::string value = co_await task;
    log->push_back(who + ":" + value);
}

TEST_F(TaskTest, CopiesShareOneOutcomeAndEveryAwaiterResumesInOrder) {
    TaskCompletionSource<std::string> source;
    Task<std::string> task = source.Task();
    Task<std::string> copy = task;
    std::vector<std::string> log;
    AppendWhenDone(task, &log, "a").Forget();
    AppendWhenDone(copy, &log, "b").Forget();
    AppendWhenDone(task, &log, "c").Forget();
    EXPECT_TRUE(log.empty());
    // Resumes all three inside this call, in the order in which they began to wait, although b
    // awaits through a copy.
    source.TrySetResult("v");
    EXPECT_EQ(log, (std::vector<std::string>{"a:v", "b:v", "c:v"}));
    EXPECT_TRUE(copy.IsCompleted());
    EXPECT_EQ(copy.GetResult(), "v");
}

Task<> AwaitEmpty() { co_await Task<>(); }

TEST_F(TaskTest, AnEmptyTaskThrowsInsteadOfCrashing) {
    Task<int> empty;
    EXPECT_THROW(empty.IsCompleted(), Platform::NullReferenceException);
    EXPECT_THROW(empty.GetResult(), Platform::NullReferenceException);
    EXPECT_THROW(empty.Forget(), Platform::NullReferenceException);
    // The throw happens inside the coroutine, so the call still returns a task and the error shows
    // only at GetResult.
    EXPECT_THROW(AwaitEmpty().GetResult(), Platform::NullReferenceException);
}

Task<> FailsAfterAFrame() {
    co_await Platform::NextFrame();
    throw std::runtime_error("late failure");
}

Task<> CanceledAfterAFrame() {
    co_await Platform::NextFrame();
    throw Platform::OperationCanceledException();
}

TEST_F(TaskTest, ForgetLogsAFailureOnceWhenItHappensButNotACancellation) {
    LogCapture console;
    Throws(std::make_exception_ptr(std::runtime_error("early failure"))).Forget();
    Task<> late = FailsAfterAFrame();
    late.Forget();
    // A second Forget on the same task must not add a second log line.
    late.Forget();
    CanceledAfterAFrame().Forget();
    Throws(std::make_exception_ptr(Platform::OperationCanceledException())).Forget();
    Task<>::CompletedTask().Forget();
    // The early failure had already happened at its Forget and is logged there; late is still
    // waiting for its frame.
    EXPECT_EQ(console.Texts(), (std::vector<std::string>{"std::runtime_error: early failure"}));
    RunFrames(1);
    // ASSERT ends the test here if the list is shorter, before index 1 is read.
    ASSERT_EQ(console.Lines().size(), 2u);
    EXPECT_EQ(console.Lines()[1].text, "std::runtime_error: late failure");
    EXPECT_EQ(console.Lines()[1].type, Platform::LogType::Exception);
}

}  // namespace
}  // namespace TaskTests
