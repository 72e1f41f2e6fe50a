/*
 * Tests how several tweens are awaited as one: they are added to a TweensAwaiter, and the handle
 * it gives at the finish completes after the last of them or is cancelled with them. The events
 * list takes lines from the cancel callbacks and from the coroutine AwaitInto, so its order shows
 * what ran before what. Time moves on through Tick, and the delays are chosen to end at a known
 * tick.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "kivo/systems/tweensystem/helpers/TweensAwaiter.h"
#include "kivo/systems/tweensystem/helpers/TweensAwaiterExtension.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/DelayTween.h"
#include "kivo/systems/tweensystem/tweens/ReactiveTween.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Task.h"

namespace {

using namespace TweenTesting;
using Kivo::Systems::TweenSystem::Helpers::TweensAwaiter;
using Kivo::Systems::TweenSystem::Helpers::TweensAwaiterExtension;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::TweenSystem::Tweens::DelayTween;
using Kivo::Systems::TweenSystem::Tweens::ReactiveTween;
using Platform::Task;
using Strings = std::vector<std::string>;

constexpr const char* InactiveCompletionError = "Adding completion handler to an inactive tween.";

// The handle is taken by value, so the coroutine keeps its own copy while suspended. The list is a
// bare pointer and has to outlive the wait.
Task<> AwaitInto(TweenHandle handle, Strings* events) {
    try {
        co_await handle;
        events->push_back("completed");
    } catch (const Platform::OperationCanceledException& error) {
        events->push_back(std::string("cancelled: ") + error.what());
    }
}

class TweensAwaiterTest : public TweenTest {
protected:
    // Frames of 0.25 s: a wait of 0.2 ends at the first frame, one of 0.6 at the third.
    static TweenHandle Wait(float seconds) { return DelayTween::New(seconds); }
    void NoteCancel(const TweenHandle& handle, std::string name) {
        TweenAdmin::AddOnCancel(handle, [this, name] { events.push_back("cancel " + name); });
    }
    // Whether the combined waits' reactive tweens have all left the scheduler. The pool reads as
    // idle from the first finishing pass that finds nothing running, so one more tick is run.
    bool NoReactiveTweenLeft() {
        // This tick moves the other running tweens on too, so call this after the checks that
        // depend on time. A pool that was never made counts as empty.
        Tick();
        auto info = TweenAdmin::PoolInfoForTests<ReactiveTween>();
        return !info || info->InclusiveMaxIndex == -1;
    }

    Strings events;
};

TEST_F(TweensAwaiterTest, NothingToWaitForGivesTheDefaultHandleAndLeavesNothingRunning) {
    struct Case {
        const char* name;
        bool addEndedTween;
        bool addDefaultHandle;
        // Adding an ended tween logs one line, because it can no longer take a completion handler;
        // the default handle is passed over without one.
        std::size_t errorLines;
    };
    const Case cases[] = {
        {"nothing added", false, false, 0},
        {"only the default handle", false, true, 0},
        {"only an ended tween", true, false, 1},
    };
    for (const Case& c : cases) {
        TweenHandle ended = Wait(0);
        Tick();
        const std::size_t errorsBefore = console.Matching(InactiveCompletionError).size();
        TweensAwaiter awaiter;
        if (c.addEndedTween) awaiter.Add(ended);
        if (c.addDefaultHandle) awaiter.Add(TweenHandle());
        TweenHandle combined = awaiter.FinishAddingAndGetHandle();
        EXPECT_TRUE(combined.IsDefault()) << c.name;
        EXPECT_EQ(console.Matching(InactiveCompletionError).size(), errorsBefore + c.errorLines) << c.name;
        events.clear();
        Task<> awaiting = AwaitInto(combined, &events);
        // No tick has run since the await began: awaiting the default handle finishes at once.
        EXPECT_EQ(events, Strings{"completed"}) << c.name;
        Tick();
        EXPECT_TRUE(NoReactiveTweenLeft()) << c.name;
    }
}

TEST_F(TweensAwaiterTest, TheCombinedHandleCompletesAtTheTickAfterTheLastTweenCompleted) {
    TweensAwaiter awaiter;
    awaiter.Add(Wait(0.2f)).Add(Wait(0.6f));
    TweenHandle combined = awaiter.FinishAddingAndGetHandle();
    ASSERT_FALSE(combined.IsDefault());
    Task<> awaiting = AwaitInto(combined, &events);
    // The wait of 0.6 ends in the third tick, at 0.75 s, yet the combined handle is still active
    // after it and completes in the fourth.
    Tick(3);
    EXPECT_TRUE(combined.IsActive_ReadOnly());
    EXPECT_TRUE(events.empty());
    Tick();
    EXPECT_EQ(events, Strings{"completed"});
    EXPECT_FALSE(combined.IsActive());
}

TEST_F(TweensAwaiterTest, AwaitParallelWaitsForItsTweenAndMore) {
    TweenHandle longer = Wait(0.6f);
    TweensAwaiter awaiter = TweensAwaiterExtension::AwaitParallel(Wait(0.2f));
    TweenHandle combined = awaiter.Add(longer).FinishAddingAndGetHandle();
    // The wait of 0.2 ends at tick 1, so a combined wait for it alone would be over after tick 2.
    // Still being active shows that the tween added later counts: it ends at tick 3 and the
    // combined wait at tick 4.
    Tick(2);
    EXPECT_TRUE(combined.IsActive_ReadOnly());
    Tick(2);
    EXPECT_FALSE(combined.IsActive());
}

TEST_F(TweensAwaiterTest, CancelEndsTheRunningTweensAndTheCombinedWaitOnce) {
    TweenHandle shortWait = Wait(0.2f);
    TweenHandle longWait = Wait(5);
    NoteCancel(shortWait, "short");
    NoteCancel(longWait, "long");
    TweensAwaiter awaiter;
    awaiter.Add(shortWait).Add(longWait);
    TweenHandle combined = awaiter.FinishAddingAndGetHandle();
    Task<> awaiting = AwaitInto(combined, &events);
    // This tick ends the short wait, so Cancel finds just the long one running and no "cancel
    // short" appears.
    Tick();
    awaiter.Cancel();
    // Both lines are there without a further tick: Cancel ends the added tween first and then the
    // combined handle, which resumes the awaiting coroutine before Cancel returns.
    EXPECT_EQ(events, (Strings{"cancel long", "cancelled: The tween was cancelled."}));
    EXPECT_FALSE(longWait.IsActive());
    EXPECT_FALSE(combined.IsActive());
    awaiter.Cancel();
    EXPECT_EQ(events.size(), 2u);
    Tick();
    EXPECT_TRUE(NoReactiveTweenLeft());
}

// An added tween that is cancelled never completes; it ends the whole wait as a cancel would.
TEST_F(TweensAwaiterTest, ACancelledAddedTweenCancelsTheCombinedWait) {
    TweenHandle first = Wait(5);
    TweenHandle second = Wait(5);
    NoteCancel(first, "first");
    NoteCancel(second, "second");
    TweensAwaiter awaiter;
    awaiter.Add(first).Add(second);
    TweenHandle combined = awaiter.FinishAddingAndGetHandle();
    Task<> awaiting = AwaitInto(combined, &events);
    first.Cancel();
    EXPECT_EQ(events, (Strings{"cancel first", "cancel second", "cancelled: The tween was cancelled."}));
    EXPECT_FALSE(second.IsActive());
    EXPECT_FALSE(combined.IsActive());
    // Nothing is left to cancel.
    awaiter.Cancel();
    EXPECT_EQ(events.size(), 3u);
    Tick();
    EXPECT_TRUE(NoReactiveTweenLeft());
}

// Also before adding has finished: the wait has ended for good, as after Cancel(); a tween added
// later is not cancelled and the handle given at the finish has already ended.
TEST_F(TweensAwaiterTest, ATweenCancelledWhileAddingEndsTheWaitAndALaterOneStillRuns) {
    TweenHandle first = Wait(5);
    TweensAwaiter awaiter;
    awaiter.Add(first);
    first.Cancel();
    TweenHandle later = Wait(0.2f);
    NoteCancel(later, "later");
    awaiter.Add(later);
    // The later wait runs out in this tick. With no cancel note in the list, it completed and was
    // not taken along by the earlier cancel.
    Tick();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(later.IsActive());
    TweenHandle combined = awaiter.FinishAddingAndGetHandle();
    EXPECT_FALSE(combined.IsActive());
    Task<> awaiting = AwaitInto(combined, &events);
    // The handle had ended before the await began, so the coroutine sees a completion; the cancel
    // behind it is not thrown here.
    EXPECT_EQ(events, Strings{"completed"});
    EXPECT_TRUE(NoReactiveTweenLeft());
}

TEST_F(TweensAwaiterTest, AnAwaiterLetGoBeforeFinishingLeavesNothingInTheScheduler) {
    {
        TweensAwaiter dropped;
        dropped.Add(Wait(0.2f));
    }
    // The added wait outlives its awaiter and ends in the first of these ticks, so its completion
    // must not depend on the awaiter object.
    Tick(2);
    EXPECT_TRUE(NoReactiveTweenLeft());
}

TEST_F(TweensAwaiterTest, TheWaitGoesOnWhenTheCallerLetsGoOfTheAwaiter) {
    TweenHandle combined;
    {
        TweensAwaiter awaiter;
        awaiter.Add(Wait(0.2f));
        // The awaiter is destroyed right after this, so what the wait needs has to be kept alive
        // outside the awaiter object.
        combined = awaiter.FinishAddingAndGetHandle();
    }
    Task<> awaiting = AwaitInto(combined, &events);
    Tick(2);
    EXPECT_EQ(events, Strings{"completed"});
}

// A cancel callback that throws stops neither the other cancels nor the combined wait's end.
TEST_F(TweensAwaiterTest, AFailingCancelCallbackStillEndsTheWaitAndReachesTheCaller) {
    TweenHandle failing = Wait(5);
    TweenHandle other = Wait(5);
    TweenAdmin::AddOnCancel(failing, [] { throw std::runtime_error("cancel broke"); });
    NoteCancel(other, "other");
    TweensAwaiter awaiter;
    TweenHandle combined = awaiter.Add(failing).Add(other).FinishAddingAndGetHandle();
    Task<> awaiting = AwaitInto(combined, &events);
    // The failing tween was added first, so its exception has to be held back until the other
    // tween and the combined wait have ended, and is thrown to the caller after that.
    EXPECT_THROW(awaiter.Cancel(), std::runtime_error);
    EXPECT_EQ(events, (Strings{"cancel other", "cancelled: The tween was cancelled."}));
}

}  // namespace
