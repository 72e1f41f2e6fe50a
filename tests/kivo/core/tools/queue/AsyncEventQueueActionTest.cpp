/*
 * Drives a single queue action by hand: the fixture's factory hands out the task of one completion
 * source, so a test decides when that task succeeds or is cancelled. Nothing starts until
 * EventQueue_Run is called, and the outcome is then read from the recorded events, from callbacks
 * or from an awaiting coroutine. The success flag reaches those who subscribed before completion.
 * Whoever subscribes or awaits otherwise gets true, even for a cancelled task.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../logging/LoggingTestSupport.h"
#include "kivo/core/tools/queue/AsyncEventQueueAction.h"
#include "platform/app/LogType.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"

namespace {

using Kivo::Core::Tools::Queue::AsyncEventQueueAction;
using Platform::Task;
using Platform::TaskCompletionSource;
using Strings = std::vector<std::string>;

class AsyncEventQueueActionTest : public Testing::PlatformTest {
protected:
    // The lambda reads the source when the action runs, not when it is made. It captures the
    // fixture, so the action must not be run after the test has ended.
    std::shared_ptr<AsyncEventQueueAction> MakeAction() {
        return std::make_shared<AsyncEventQueueAction>([this]() { return source.Task(); });
    }
    // Records OnComplete and OnComplete_Empty in the order they are raised.
    void Record(AsyncEventQueueAction& action) {
        action.OnComplete.Add([this](bool completed) { events.push_back(completed ? "true" : "false"); });
        action.OnComplete_Empty.Add([this]() { events.push_back("empty"); });
    }

    Testing::ConsoleCapture console;
    TaskCompletionSource<> source;
    Strings events;
};

TEST_F(AsyncEventQueueActionTest, SucceededTaskRaisesTrueThenTheEmptyEvent) {
    auto action = MakeAction();
    Record(*action);
    action->EventQueue_Run();
    EXPECT_FALSE(action->IsCompleted());
    EXPECT_TRUE(events.empty());
    // Completion is raised inside this call, which is why the checks below need no frame or wait
    // in between.
    source.TrySetResult();
    EXPECT_TRUE(action->IsCompleted());
    EXPECT_EQ(events, Strings({"true", "empty"}));
}

TEST_F(AsyncEventQueueActionTest, FailingFactoryCompletesWithFalseAndIsLogged) {
    // The return type is spelled out because a lambda that only throws would deduce void and would
    // not fit a factory that returns Task<>.
    auto action = std::make_shared<AsyncEventQueueAction>([]() -> Task<> { throw std::runtime_error("no factory"); });
    Record(*action);
    action->EventQueue_Run();
    EXPECT_EQ(events, Strings({"false", "empty"}));
    auto logged = console.Matching("no factory");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].type, Platform::LogType::Exception);
}

TEST_F(AsyncEventQueueActionTest, EmptyFactoryCompletesWithFalse) {
    // A default-constructed factory is accepted here. The failure shows when the action runs, as a
    // logged message plus the usual false and empty events, so a waiting queue is not left
    // hanging.
    auto action = std::make_shared<AsyncEventQueueAction>(AsyncEventQueueAction::TaskFactory());
    Record(*action);
    action->EventQueue_Run();
    EXPECT_EQ(events, Strings({"false", "empty"}));
    EXPECT_EQ(console.Matching("The task factory is null.").size(), 1u);
}

TEST_F(AsyncEventQueueActionTest, LateSubscribersOfACancelledActionAreCalledAtOnceWithTrue) {
    auto action = MakeAction();
    action->EventQueue_Run();
    source.TrySetCanceled();
    std::vector<bool> flags;
    int emptyCalls = 0;
    action->AddOnComplete([&flags](bool completed) { flags.push_back(completed); });
    action->AddOnComplete([&emptyCalls]() { ++emptyCalls; });
    action->EventQueue_AddOnComplete([&flags](bool completed) { flags.push_back(completed); });
    // Both ways of subscribing late report true although the task was cancelled: here the flag
    // means that the action is over, not that it succeeded. Compare the early subscriber in the
    // next test, which gets false for the same cancellation.
    EXPECT_EQ(flags, std::vector<bool>({true, true}));
    EXPECT_EQ(emptyCalls, 1);
}

TEST_F(AsyncEventQueueActionTest, EarlySubscribersWaitForTheTask) {
    auto action = MakeAction();
    std::vector<bool> flags;
    int emptyCalls = 0;
    action->AddOnComplete([&flags](bool completed) { flags.push_back(completed); });
    action->AddOnComplete([&emptyCalls]() { ++emptyCalls; });
    action->EventQueue_Run();
    EXPECT_TRUE(flags.empty());
    source.TrySetCanceled();
    EXPECT_EQ(flags, std::vector<bool>({false}));
    EXPECT_EQ(emptyCalls, 1);
}

// The action is taken by value so that the coroutine frame shares ownership while suspended. The
// results vector is held by reference and must outlive the returned task.
Task<> AwaitInto(std::shared_ptr<AsyncEventQueueAction> action, std::vector<bool>& results) {
    results.push_back(co_await *action);
}

TEST_F(AsyncEventQueueActionTest, AwaitingACompletedActionContinuesAtOnceWithTrue) {
    auto action = MakeAction();
    action->EventQueue_Run();
    source.TrySetResult();
    std::vector<bool> results;
    Task<> waiting = AwaitInto(action, results);
    EXPECT_TRUE(waiting.IsCompleted());
    EXPECT_EQ(results, std::vector<bool>({true}));
}

TEST_F(AsyncEventQueueActionTest, AwaitingAPendingActionContinuesAfterTheEventsWithTrue) {
    auto action = MakeAction();
    Record(*action);
    action->EventQueue_Run();
    std::vector<bool> results;
    Task<> waiting = AwaitInto(action, results);
    EXPECT_FALSE(waiting.IsCompleted());
    source.TrySetCanceled();
    EXPECT_TRUE(waiting.IsCompleted());
    // The awaited value is true while the events of the same cancellation say false, so an
    // awaiting caller cannot tell success from cancellation by it.
    EXPECT_EQ(results, std::vector<bool>({true}));
    EXPECT_EQ(events, Strings({"false", "empty"}));
}

TEST_F(AsyncEventQueueActionTest, RunningAnActionNotOwnedBySharedPointerThrows) {
    // An action on the stack has no shared owner, so getting a shared pointer to itself fails with
    // std::bad_weak_ptr. Actions must be created as MakeAction does.
    AsyncEventQueueAction action([this]() { return source.Task(); });
    EXPECT_THROW(action.EventQueue_Run(), std::bad_weak_ptr);
}

}  // namespace
