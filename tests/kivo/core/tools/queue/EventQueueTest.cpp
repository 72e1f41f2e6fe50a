/*
 * Checks when a queue starts its actions, using steps that record their name on starting and end
 * when the test finishes, cancels or fails them. An action is judged once when it is added,
 * against what is running, and those left waiting are visited again, from the head, when running
 * ones complete. Sequential actions run alone and Parallel ones may share. Completion is handled
 * inside the call that ends a step, so the order in the started list can be checked straight after
 * it. Later fixtures cover throwing callbacks and batches of Parallel actions that start together.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../logging/LoggingTestSupport.h"
#include "kivo/core/tools/queue/AsyncEventQueueAction.h"
#include "kivo/core/tools/queue/EventQueue.h"
#include "platform/app/LogType.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"

namespace {

using Kivo::Core::Tools::Queue::AsyncEventQueueAction;
using Kivo::Core::Tools::Queue::EventQueue;
using Kivo::Core::Tools::Queue::IEventQueueAction;
using Platform::LogType;
using Platform::Task;
using Platform::TaskCompletionSource;
using Testing::ConsoleCapture;
using Strings = std::vector<std::string>;

constexpr auto Parallel = EventQueue::ExecutionType::Parallel;
constexpr auto Sequential = EventQueue::ExecutionType::Sequential;

// Named asynchronous steps that the test finishes by hand; `started` lists them as they start.
class EventQueueTest : public Testing::PlatformTest {
protected:
    std::shared_ptr<AsyncEventQueueAction> AddStep(EventQueue& target, const std::string& name,
                                                   EventQueue::ExecutionType type) {
        // The source must exist before Add, because Add may call the factory at once and at()
        // throws for an unknown name. Emplace keeps an existing entry, so a name reused within one
        // test would get the old source, perhaps one already finished.
        _sources.emplace(name, TaskCompletionSource<>());
        return target.Add(
            [this, name]() {
                started.push_back(name);
                return _sources.at(name).Task();
            },
            type);
    }
    std::shared_ptr<AsyncEventQueueAction> AddStep(const std::string& name, EventQueue::ExecutionType type) {
        return AddStep(queue, name, type);
    }
    void AddSync(const std::string& name, EventQueue::ExecutionType type) {
        // The lambda returns nothing, which selects the synchronous overload: the action is
        // complete as soon as the callback returns, and no source is needed.
        queue.Add([this, name]() { started.push_back(name); }, type);
    }
    void Finish(const std::string& name) { _sources.at(name).TrySetResult(); }
    void Cancel(const std::string& name) { _sources.at(name).TrySetCanceled(); }
    void Fail(const std::string& name, const std::string& what) {
        _sources.at(name).TrySetException(std::make_exception_ptr(std::runtime_error(what)));
    }

    ConsoleCapture console;
    Strings started;
    EventQueue queue;

private:
    std::map<std::string, TaskCompletionSource<>> _sources;
};

TEST_F(EventQueueTest, SequentialActionStartsOnlyAfterTheOneBeforeHasCompleted) {
    AddStep("a", Sequential);
    AddStep("b", Sequential);
    EXPECT_EQ(started, Strings({"a"}));
    Finish("a");
    EXPECT_EQ(started, Strings({"a", "b"}));
}

TEST_F(EventQueueTest, ParallelActionsAddedWhileNothingRunsStartTogether) {
    AddStep("a", Parallel);
    AddStep("b", Parallel);
    EXPECT_EQ(started, Strings({"a", "b"}));
}

TEST_F(EventQueueTest, SequentialActionDoesNotStartBesideAParallelOne) {
    AddStep("a", Parallel);
    AddStep("b", Sequential);
    EXPECT_EQ(started, Strings({"a"}));
}

TEST_F(EventQueueTest, ParallelActionPassesAWaitingSequentialOneWhileOnlyParallelOnesRun) {
    AddStep("p1", Parallel);
    AddStep("s", Sequential);
    // On being added, p2 is compared with what is running, here p1 alone, and not with the waiting
    // list, so it starts ahead of s. Finishing p1 then leaves p2 running, and s has to wait for
    // that one too.
    AddStep("p2", Parallel);
    EXPECT_EQ(started, Strings({"p1", "p2"}));
    Finish("p1");
    EXPECT_EQ(started, Strings({"p1", "p2"}));
    Finish("p2");
    EXPECT_EQ(started, Strings({"p1", "p2", "s"}));
}

TEST_F(EventQueueTest, ParallelActionWaitsWhileASequentialOneRuns) {
    AddStep("s", Sequential);
    AddStep("p", Parallel);
    EXPECT_EQ(started, Strings({"s"}));
    Finish("s");
    EXPECT_EQ(started, Strings({"s", "p"}));
}

TEST_F(EventQueueTest, ParallelActionsAtTheHeadOfTheWaitingListStartTogether) {
    AddStep("s", Sequential);
    AddStep("p1", Parallel);
    AddStep("p2", Parallel);
    // One completion releases both waiting actions: p1 starts, and p2 may start beside it, within
    // the same visit.
    Finish("s");
    EXPECT_EQ(started, Strings({"s", "p1", "p2"}));
    EXPECT_EQ(console.Matching("temp count: 1").size(), 1u);
}

TEST_F(EventQueueTest, FirstActionThatMayNotStartEndsTheVisitSoNothingOvertakesIt) {
    AddStep("s0", Sequential);
    AddStep("p1", Parallel);
    AddStep("s2", Sequential);
    AddStep("p3", Parallel);
    // The visit starts p1, meets s2, which may not run beside it, and stops there. So p3 stays
    // behind s2 although it could share with p1. This differs from an action newly added, which
    // may pass a waiting Sequential one.
    Finish("s0");
    EXPECT_EQ(started, Strings({"s0", "p1"}));
    Finish("p1");
    EXPECT_EQ(started, Strings({"s0", "p1", "s2"}));
    Finish("s2");
    EXPECT_EQ(started, Strings({"s0", "p1", "s2", "p3"}));
}

TEST_F(EventQueueTest, SynchronousActionRunsInsideTheAddWhenNothingRuns) {
    // The callback has run and completed before Add returns, so the queue is free again and the
    // next Sequential step starts at once.
    AddSync("sync", Sequential);
    EXPECT_EQ(started, Strings({"sync"}));
    AddStep("next", Sequential);
    EXPECT_EQ(started, Strings({"sync", "next"}));
}

TEST_F(EventQueueTest, WaitingSynchronousActionFinishesAtOnceAndLetsTheNextOneStart) {
    AddStep("a", Sequential);
    AddSync("sync", Sequential);
    AddStep("b", Sequential);
    EXPECT_EQ(started, Strings({"a"}));
    // This single call runs a chain: a completes, sync starts and completes on the spot, and that
    // completion starts b.
    Finish("a");
    EXPECT_EQ(started, Strings({"a", "sync", "b"}));
}

TEST_F(EventQueueTest, ActionAddedFromInsideARunningSynchronousActionIsJudgedThen) {
    queue.Add(
        [this]() {
            started.push_back("outer");
            // While outer is still inside its callback it does not hold back inner, though both
            // are Sequential: inner starts before "outer done" is recorded. Code that adds from
            // within a callback must expect the new action to begin in the middle of it.
            AddStep("inner", Sequential);
            started.push_back("outer done");
        },
        Sequential);
    EXPECT_EQ(started, Strings({"outer", "inner", "outer done"}));
}

TEST_F(EventQueueTest, CancelledActionCompletesWithFalseAndTheNextOneStarts) {
    auto a = AddStep("a", Sequential);
    AddStep("b", Sequential);
    std::vector<bool> flags;
    a->OnComplete.Add([&flags](bool completed) { flags.push_back(completed); });
    Cancel("a");
    EXPECT_EQ(flags, std::vector<bool>({false}));
    EXPECT_TRUE(a->IsCompleted());
    EXPECT_EQ(started, Strings({"a", "b"}));
    // A cancellation leaves no console line, whereas a failure is logged as an exception in the
    // next test. Both pass false to OnComplete and free the queue.
    EXPECT_EQ(console.Count(), 0u);
}

TEST_F(EventQueueTest, FailedActionCompletesWithFalseTheNextOneStartsAndTheFailureIsLogged) {
    auto a = AddStep("a", Sequential);
    AddStep("b", Sequential);
    std::vector<bool> flags;
    a->OnComplete.Add([&flags](bool completed) { flags.push_back(completed); });
    Fail("a", "download broke");
    EXPECT_EQ(flags, std::vector<bool>({false}));
    EXPECT_EQ(started, Strings({"a", "b"}));
    auto logged = console.Matching("download broke");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].type, LogType::Exception);
}

TEST_F(EventQueueTest, NullActionIsSkippedWithAWarningAndChangesNothing) {
    AddStep("a", Sequential);
    AddStep("b", Sequential);
    // The typed empty pointer selects the overload for ready-made actions. Add hands the null back
    // and does not put it in the queue, so b still follows a and nothing waits for a completion
    // that could never come.
    EXPECT_EQ(queue.Add(std::shared_ptr<IEventQueueAction>(), Sequential), nullptr);
    auto warnings = console.Matching("Async action is null, skipping");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].type, LogType::Warning);
    Finish("a");
    EXPECT_EQ(started, Strings({"a", "b"}));
    Finish("b");
    AddStep("c", Sequential);
    EXPECT_EQ(started, Strings({"a", "b", "c"}));
}

TEST_F(EventQueueTest, CopiesAreTheSameQueueAndItOutlivesTheValueThatMadeIt) {
    {
        EventQueue original;
        EventQueue copy = original;
        AddStep(original, "a", Sequential);
        AddStep(copy, "b", Sequential);
    }
    // Adding b through the copy makes it wait for a, which was added through the original: both
    // values share one state. That state must survive the end of the scope above, since finishing
    // a still has to find b and start it.
    EXPECT_EQ(started, Strings({"a"}));
    Finish("a");
    EXPECT_EQ(started, Strings({"a", "b"}));
}

// A throwing synchronous action must not leave the queue stuck.
class ThrowingActionTest : public EventQueueTest {
protected:
    void AddThrowing(EventQueue::ExecutionType type) {
        queue.Add([]() { throw std::runtime_error("popup failed"); }, type);
    }
    // Counts the failures of synchronous callbacks and checks on the way that each is logged as an
    // Error with the queue's prefix. A failed asynchronous step is logged with the Exception type
    // instead.
    std::size_t LoggedFailures() const {
        auto lines = console.Matching("[EventQueue] popup failed");
        for (const auto& line : lines) EXPECT_EQ(line.type, LogType::Error);
        return lines.size();
    }
};

TEST_F(ThrowingActionTest, ThrowingWhenAddedIsLoggedAndTheQueueStaysFree) {
    // The exception must not reach whoever calls Add. The failed action also has to count as
    // completed, or the Sequential step added below would wait forever.
    EXPECT_NO_THROW(AddThrowing(Sequential));
    EXPECT_EQ(LoggedFailures(), 1u);
    AddStep("next", Sequential);
    EXPECT_EQ(started, Strings({"next"}));
}

TEST_F(ThrowingActionTest, ThrowingWhilePendingLetsThePendingActionsGoOn) {
    AddStep("a", Sequential);
    AddThrowing(Sequential);
    AddStep("b", Sequential);
    // The callback throws while the completion of a is being handled. It is caught there, so
    // Finish does not throw and the same call goes on to start b.
    EXPECT_NO_THROW(Finish("a"));
    EXPECT_EQ(LoggedFailures(), 1u);
    EXPECT_EQ(started, Strings({"a", "b"}));
}

TEST_F(ThrowingActionTest, ThrowingInABatchLetsTheRestOfTheBatchStart) {
    AddStep("s", Sequential);
    AddThrowing(Parallel);
    AddStep("p", Parallel);
    // Both Parallel actions leave the waiting list together. The first one's exception is handled
    // for that action alone, otherwise p would be taken off the list but not started.
    EXPECT_NO_THROW(Finish("s"));
    EXPECT_EQ(LoggedFailures(), 1u);
    EXPECT_EQ(started, Strings({"s", "p"}));
}

TEST_F(ThrowingActionTest, EmptyCallbackCountsAsAFailedAction) {
    AddStep("a", Sequential);
    // An empty std::function takes the same path as a throwing callback: the action waits its turn
    // behind a, is logged when it is due and then lets b go on.
    queue.Add(std::function<void()>(), Sequential);
    AddStep("b", Sequential);
    Finish("a");
    EXPECT_EQ(console.Matching("[EventQueue] The synchronous action is null.").size(), 1u);
    EXPECT_EQ(started, Strings({"a", "b"}));
}

// Members of a batch that have not started yet count as running, so a Sequential action cannot
// slip in beside them when an earlier member finishes at once.
class BatchStartTest : public EventQueueTest {};

TEST_F(BatchStartTest, SynchronousMemberFinishingFirstDoesNotLetASequentialOneStartBesideTheRest) {
    AddStep("s0", Sequential);
    AddSync("p1", Parallel);
    AddStep("p2", Parallel);
    AddStep("s3", Sequential);
    // Finishing s0 releases p1 and p2 as a batch, and p1 completes before p2 has started. If p2
    // were not counted as running by then, the completion of p1 would find the queue idle and
    // start s3 beside p2.
    Finish("s0");
    EXPECT_EQ(started, Strings({"s0", "p1", "p2"}));
    Finish("p2");
    EXPECT_EQ(started, Strings({"s0", "p1", "p2", "s3"}));
}

TEST_F(BatchStartTest, MemberWhoseTaskIsDoneAlreadyDoesNotLetASequentialOneStartBesideTheRest) {
    AddStep("s0", Sequential);
    queue.Add(
        [this]() {
            started.push_back("p1");
            // A task that is already complete ends the action during its own start, so the
            // asynchronous path meets the same early completion as the synchronous one in the test
            // before.
            return Task<>::CompletedTask();
        },
        Parallel);
    AddStep("p2", Parallel);
    AddStep("s3", Sequential);
    Finish("s0");
    EXPECT_EQ(started, Strings({"s0", "p1", "p2"}));
    Finish("p2");
    EXPECT_EQ(started, Strings({"s0", "p1", "p2", "s3"}));
}

TEST_F(BatchStartTest, SequentialActionAddedByAMemberWaitsForTheRestOfTheBatch) {
    AddStep("s0", Sequential);
    queue.Add(
        [this]() {
            started.push_back("p1");
            // This Add happens while p2 belongs to the batch but has not started. It must be
            // judged as if p2 were running, so the added action waits until p2 finishes.
            AddStep("s-added", Sequential);
        },
        Parallel);
    AddStep("p2", Parallel);
    Finish("s0");
    EXPECT_EQ(started, Strings({"s0", "p1", "p2"}));
    Finish("p2");
    EXPECT_EQ(started, Strings({"s0", "p1", "p2", "s-added"}));
}

// Any action type can be queued; it is held until it starts and then reports on its own.
class ManualAction final : public IEventQueueAction {
public:
    // Keeps a reference to the test's list, so the list must outlive the action.
    explicit ManualAction(Strings& started) : _started(started) {}
    void EventQueue_Run() override { _started.push_back("manual"); }
    // Holds a single callback, and a second registration replaces the first. That is enough for
    // the queue's own subscription, but a test that added another would cut the queue off.
    IEventQueueAction& EventQueue_AddOnComplete(std::function<void(bool)> callback) override {
        _callback = std::move(callback);
        return *this;
    }
    // Valid only after a callback has been registered, since calling an empty std::function throws
    // std::bad_function_call.
    void Complete(bool completed) { _callback(completed); }

private:
    Strings& _started;
    std::function<void(bool)> _callback;
};

TEST_F(EventQueueTest, CustomActionStartsAndReportsThroughItsOwnCallback) {
    auto manual = std::make_shared<ManualAction>(started);
    EXPECT_EQ(queue.Add(manual, Sequential), manual);
    AddStep("b", Sequential);
    // Running the action does not end it. It keeps the Sequential slot until Complete is called,
    // and even a report of false lets b start.
    EXPECT_EQ(started, Strings({"manual"}));
    manual->Complete(false);
    EXPECT_EQ(started, Strings({"manual", "b"}));
}

TEST_F(EventQueueTest, SynchronousValueActionReturnsACopy) {
    EventQueue::SyncEventQueueAction action([this]() { started.push_back("value"); });
    // Add has run the action by the time it returns, as nothing else is running. The returned copy
    // carries the same callback, so running it by hand records "value" a second time without
    // involving the queue.
    EventQueue::SyncEventQueueAction copy = queue.Add(action, Parallel);
    EXPECT_EQ(started, Strings({"value"}));
    copy.EventQueue_Run();
    EXPECT_EQ(started, Strings({"value", "value"}));
}

}  // namespace
