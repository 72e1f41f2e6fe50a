/*
 * Checks how several tasks combine into one: WhenAll waits for all of them and reports by
 * position, WhenAny ends with the position of the first to finish. Most tests hold
 * TaskCompletionSources and end them by hand in a chosen order, so each step between two endings
 * can be checked. No frames are run, because the combined task completes within the call that ends
 * its last needed source.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "TaskTestSupport.h"
#include "platform/object/Exceptions.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/task/WhenAll.h"
#include "platform/task/WhenAny.h"

namespace TaskTests {
namespace {

using Platform::Task;
using Platform::TaskCompletionSource;

std::exception_ptr Error(const std::string& what) { return std::make_exception_ptr(std::runtime_error(what)); }

// Gives the text of the exception that GetResult throws, or an empty string if it returns
// normally, so a test can tell which of several faults came through.
std::string MessageOf(const Task<>& task) {
    try {
        task.GetResult();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST_F(TaskTest, WhenAllGivesTheResultsInOrderOnceTheLastFinishes) {
    std::vector<TaskCompletionSource<int>> sources(3);
    Task<std::vector<int>> all = Platform::WhenAll(
        std::vector<Task<int>>{sources[0].Task(), sources[1].Task(), sources[2].Task()});
    // The sources end in the order 2, 0, 1, yet the values come out by position as 1, 2, 3.
    sources[2].TrySetResult(3);
    sources[0].TrySetResult(1);
    EXPECT_FALSE(all.IsCompleted());
    sources[1].TrySetResult(2);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.GetResult(), (std::vector<int>{1, 2, 3}));

    // With nothing to wait for, the combined task is complete as soon as it is made.
    EXPECT_TRUE(Platform::WhenAll(std::vector<Task<int>>{}).GetResult().empty());
    EXPECT_TRUE(Platform::WhenAll(std::vector<Task<>>{}).IsCompleted());
}

TEST_F(TaskTest, WhenAllOfDifferentTypesGivesATuple) {
    TaskCompletionSource<std::string> text;
    auto both = Platform::WhenAll(Task<int>::FromResult(4), text.Task());
    EXPECT_FALSE(both.IsCompleted());
    text.TrySetResult("four");
    EXPECT_EQ(both.GetResult(), (std::tuple<int, std::string>{4, "four"}));
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskThenFailsWithTheFirstFaultInOrder) {
    std::vector<TaskCompletionSource<>> sources(4);
    Task<> all = Platform::WhenAll(sources[0].Task(), sources[1].Task(), sources[2].Task(), sources[3].Task());
    // Position 3 faults first, but position 2 is the lowest that faulted, so "third" wins. The
    // cancellation at position 0 gives way to a fault, and nothing is reported until position 1
    // has ended too.
    sources[3].TrySetException(Error("fourth"));
    sources[0].TrySetCanceled();
    sources[2].TrySetException(Error("third"));
    EXPECT_FALSE(all.IsCompleted());
    sources[1].TrySetResult();
    EXPECT_TRUE(all.IsFaulted());
    EXPECT_EQ(MessageOf(all), "third");
}

TEST_F(TaskTest, WhenAllIsCancelledByACancelledTaskWithoutFaults) {
    TaskCompletionSource<> canceled;
    Task<> all = Platform::WhenAll(std::vector<Task<>>{Task<>::CompletedTask(), canceled.Task()});
    canceled.TrySetCanceled();
    EXPECT_TRUE(all.IsCanceled());
    EXPECT_THROW(Platform::WhenAll(std::vector<Task<int>>{Task<int>()}).GetResult(), Platform::NullReferenceException);
}

TEST_F(TaskTest, WhenAnyGivesThePositionOfTheFirstToFinishHoweverItEnded) {
    std::vector<TaskCompletionSource<int>> sources(3);
    std::vector<Task<int>> tasks{sources[0].Task(), sources[1].Task(), sources[2].Task()};
    Task<int> any = Platform::WhenAny(tasks);
    EXPECT_FALSE(any.IsCompleted());
    sources[2].TrySetException(Error("failed first"));
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.GetResult(), 2);
    // A later ending leaves the result alone: it stays at position 2, and the fault there never
    // reaches the combined task.
    sources[0].TrySetResult(0);
    EXPECT_EQ(any.GetResult(), 2);
}

TEST_F(TaskTest, WhenAnyOfFinishedTasksGivesTheLowestPosition) {
    TaskCompletionSource<> pending;
    // Position 0 is still pending and positions 1 and 2 are both done, so the lower of these is
    // given.
    EXPECT_EQ(Platform::WhenAny(pending.Task(), Task<int>::FromResult(1), Task<>::CompletedTask()).GetResult(), 1);
    EXPECT_THROW(Platform::WhenAny(std::vector<Task<>>{}), Platform::ArgumentException);
    EXPECT_THROW(Platform::WhenAny(Task<>()), Platform::NullReferenceException);
}

TEST_F(TaskTest, WhenAnyOfTasksThatCanNeverFinishEndsCancelled) {
    Task<int> any;
    {
        // Both sources are destroyed at the end of the block without having ended their tasks.
        TaskCompletionSource<> a;
        TaskCompletionSource<> b;
        any = Platform::WhenAny(a.Task(), b.Task());
    }
    EXPECT_TRUE(any.IsCanceled());
}

}  // namespace
}  // namespace TaskTests
