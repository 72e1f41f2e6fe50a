#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/main/TweenHandleAwaiter.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Task.h"

namespace {

using namespace TweenTesting;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Platform::Task;
using ::testing::StartsWith;
using Strings = std::vector<std::string>;

constexpr const char* InactiveCompletionError =
    "[Kivo] Adding completion handler to an inactive tween. This is not allowed! Handler will be invoked immediately "
    "for defensive handling of control flow. However this can cause other critical issues where consumers expect "
    "this tween to be cancelled and await to cancel. See TweenSystem docs. (TweenHandle->AddOnComplete:";
constexpr const char* InactiveAwaitError =
    "[Kivo] Awaiting an inactive tween. This is not allowed! Continuation will be invoked immediately for defensive "
    "handling of control flow. However this can cause other critical issues where consumers expect this tween to "
    "be cancelled and await to cancel. See TweenSystem docs. (TweenHandleAwaiter->OnCompleted:";

// Awaits the tween and notes how the await ended.
Task<> AwaitInto(TweenHandle handle, Strings* events) {
    try {
        co_await handle;
        events->push_back("completed");
    } catch (const Platform::OperationCanceledException& error) {
        events->push_back(std::string("cancelled: ") + error.what());
    }
}

class TweenHandleTest : public TweenTest {
protected:
    static TweenHandle Add(ProbeTween::Step step) {
        ProbeTween tween(std::move(step));
        return TweenAdmin::AddTween(tween);
    }
    void NoteCancels(const TweenHandle& handle, std::string name) {
        TweenAdmin::AddOnCancel(handle, [this, name] { events.push_back("cancel " + name); });
    }

    Strings events;
};

TEST_F(TweenHandleTest, TheDefaultHandleStandsForNoTween) {
    TweenHandle none;
    EXPECT_TRUE(none.IsDefault());
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(none.IsActive_ReadOnly());
    none.Cancel();
    none.Cancel_ReadOnly();
    none.AddOnComplete([this] { events.push_back("callback"); });
    Platform::CancellationTokenSource source;
    none.AddCancellationToken(source.Token());
    source.Cancel();
    Task<> awaiting = AwaitInto(none, &events);

    EXPECT_TRUE(awaiting.IsCompleted());
    EXPECT_EQ(events, (Strings{"callback", "completed"}));
    EXPECT_EQ(none.ToString(), "TweenHandle:  0 0");
    EXPECT_TRUE(ConsoleErrors().empty());
}

TEST_F(TweenHandleTest, AnEndedTweenRunsLateCallbacksAtOnceWithAnErrorButItsAwaitQuietly) {
    TweenHandle ended = Add(FinishAtOnce());
    Tick();
    EXPECT_FALSE(ended.IsActive());

    ended.AddOnComplete([this] { events.push_back("callback"); });
    Task<> awaiting = AwaitInto(ended, &events);
    EXPECT_TRUE(awaiting.IsCompleted());
    ended.GetAwaiter().OnCompleted([this] { events.push_back("continuation"); });

    EXPECT_EQ(events, (Strings{"callback", "completed", "continuation"}));
    Strings errors = ConsoleErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], StartsWith(InactiveCompletionError));
    EXPECT_THAT(errors[1], StartsWith(InactiveAwaitError));
}

TEST_F(TweenHandleTest, AnAwaitEndedByCompletionResumesInTheTickRightAfterItsPoolsUpdatePass) {
    bool finish = false;
    TweenHandle awaited = Add(FinishWhen(finish));
    Add([this](ProbeTween&) { return events.push_back("same pool update"), false; });
    SecondProbe later([this](ProbeTween&) { return events.push_back("later pool update"), false; });
    TweenAdmin::AddTween(later);
    Task<> awaiting = AwaitInto(awaited, &events);
    EXPECT_FALSE(awaiting.IsCompleted());

    finish = true;
    Tick();
    EXPECT_TRUE(awaiting.IsCompleted());
    EXPECT_EQ(events, (Strings{"same pool update", "completed", "later pool update"}));
}

TEST_F(TweenHandleTest, AnAwaitOnATweenWhoseUpdateFailsEndsAsACompletion) {
    TweenHandle failing = Add([](ProbeTween&) -> bool { throw std::runtime_error("boom"); });
    Task<> awaiting = AwaitInto(failing, &events);
    Tick();
    EXPECT_EQ(events, Strings{"completed"});
}

TEST_F(TweenHandleTest, ACancelWhileAwaitedResumesInsideTheCancellingCallWithTheCancellationError) {
    TweenHandle awaited = Add(Running());
    Task<> awaiting = AwaitInto(awaited, &events);
    events.push_back("before cancel");
    awaited.Cancel();
    events.push_back("after cancel");
    EXPECT_EQ(events, (Strings{"before cancel", "cancelled: The tween was cancelled.", "after cancel"}));
}

TEST_F(TweenHandleTest, ATweenCancelledBeforeItIsAwaitedCompletesTheAwaitAtOnceWithoutError) {
    TweenHandle cancelled = Add(Running());
    cancelled.Cancel();
    Task<> awaiting = AwaitInto(cancelled, &events);
    EXPECT_EQ(events, Strings{"completed"});
    EXPECT_TRUE(ConsoleErrors().empty());
}

TEST_F(TweenHandleTest, EachCopyCachesTheEndOnlyWhenAskedAndNeverAsksAgain) {
    TweenHandle asked = Add(FinishAtOnce());
    TweenHandle unasked = asked;
    Tick();
    EXPECT_FALSE(asked.IsActive());
    EXPECT_FALSE(unasked.IsActive_ReadOnly());
    // A fresh scheduler gives the same slot and generation to a new tween: only the copy that has
    // not cached the end asks, and so mistakes it for its own.
    TweenAdmin::ResetForTests();
    Add(Running());
    EXPECT_FALSE(asked.IsActive_ReadOnly());
    EXPECT_TRUE(unasked.IsActive_ReadOnly());
}

TEST_F(TweenHandleTest, AHandleKeptAfterItsSlotWasReusedIsInactiveAndCannotCancelTheNewTween) {
    TweenHandle old = Add(FinishAtOnce());
    Tick();
    Add(Running());
    TweenHandle reused = Add(Running());
    ASSERT_EQ(reused.Index, old.Index);
    NoteCancels(reused, "new");

    EXPECT_FALSE(old.IsActive());
    old.Cancel();
    old.Cancel_ReadOnly();
    TweenAdmin::CancelTween(old);
    EXPECT_TRUE(reused.IsActive());
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenHandleTest, ABoundTokenCancelsTheTweenOnlyWhileItRuns) {
    Platform::CancellationTokenSource later;
    TweenHandle running = Add(Running());
    NoteCancels(running, "running");
    running.AddCancellationToken(later.Token());
    later.Cancel();
    EXPECT_EQ(events, Strings{"cancel running"});
    EXPECT_FALSE(running.IsActive());

    Platform::CancellationTokenSource already;
    already.Cancel();
    TweenHandle bound = Add(Running());
    NoteCancels(bound, "bound");
    bound.AddCancellationToken(already.Token());
    EXPECT_EQ(events, (Strings{"cancel running", "cancel bound"}));

    // A token that fires after its tween completed leaves the tween that took the slot alone.
    Platform::CancellationTokenSource afterEnd;
    TweenAdmin::ResetForTests();
    TweenHandle completed = Add(FinishAtOnce());
    completed.AddCancellationToken(afterEnd.Token());
    Tick();
    Add(Running());
    TweenHandle successor = Add(Running());
    ASSERT_EQ(successor.Index, completed.Index);
    NoteCancels(successor, "successor");
    afterEnd.Cancel();
    EXPECT_TRUE(successor.IsActive());
    EXPECT_EQ(events, (Strings{"cancel running", "cancel bound"}));
}

TEST_F(TweenHandleTest, InsideItsOwnEndCallbacksATweenStillReadsActiveButToTheCopyThatCancels) {
    for (bool byCancel : {false, true}) {
        bool finish = false;
        TweenHandle tween = Add(FinishWhen(finish));
        TweenHandle canceller = tween;
        bool copyActive = false, adminActive = false, cancellerActive = !byCancel;
        auto look = [&] {
            TweenHandle copy = tween;
            copyActive = copy.IsActive();
            adminActive = TweenAdmin::IsTweenActive(tween);
            cancellerActive = canceller.IsActive_ReadOnly();
        };
        tween.AddOnComplete(look);
        TweenAdmin::AddOnCancel(tween, look);
        if (byCancel) {
            canceller.Cancel();
        } else {
            finish = true;
            Tick();
        }
        EXPECT_TRUE(copyActive) << byCancel;
        EXPECT_TRUE(adminActive) << byCancel;
        EXPECT_EQ(cancellerActive, !byCancel);
        EXPECT_FALSE(tween.IsActive()) << byCancel;
    }
}

TEST_F(TweenHandleTest, AnAwaitStartedInsideTheTweensOwnEndCallbacksStillEnds) {
    TweenHandle completing = Add(FinishAtOnce());
    Task<> awaitFromCompletion;
    completing.AddOnComplete([&] {
        awaitFromCompletion = AwaitInto(completing, &events);
        events.push_back("completion callback done");
    });
    Tick();
    EXPECT_TRUE(awaitFromCompletion.IsCompleted());
    EXPECT_EQ(events, (Strings{"completion callback done", "completed"}));

    TweenHandle cancelled = Add(Running());
    Task<> awaitFromCancel;
    TweenAdmin::AddOnCancel(cancelled, [&, awaited = cancelled] { awaitFromCancel = AwaitInto(awaited, &events); });
    cancelled.Cancel();
    EXPECT_TRUE(awaitFromCancel.IsCompleted());
    EXPECT_EQ(events, (Strings{"completion callback done", "completed", "cancelled: The tween was cancelled."}));
    EXPECT_TRUE(ConsoleErrors().empty());
}

TEST_F(TweenHandleTest, TextNamesTheFullTypeSlotAndGeneration) {
    Add(FinishAtOnce());
    Tick();
    Add(Running());
    EXPECT_EQ(Add(Running()).ToString(), "TweenHandle: TweenTesting.ProbeTween 0 1");
}

}  // namespace
