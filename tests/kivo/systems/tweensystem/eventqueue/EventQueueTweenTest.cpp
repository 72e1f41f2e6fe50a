/*
 * Checks the adapter that lets a tween stand as an action in an event queue. A probe tween runs
 * until the fixture's flag is set or its handle is cancelled, and the adapter must then report
 * exactly once: true for completion, false for anything else. The last test puts the adapter into
 * a real queue, which has to move on in both cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kivo/core/tools/queue/EventQueue.h"
#include "kivo/systems/tweensystem/eventqueue/EventQueueTween.h"
#include "kivo/systems/tweensystem/eventqueue/EventQueueTweenExtensions.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/TweenTestSupport.h"

namespace {

using namespace TweenTesting;
using Kivo::Core::Tools::Queue::EventQueue;
using Kivo::Systems::TweenSystem::EventQueue::EventQueueTween;
using Kivo::Systems::TweenSystem::EventQueue::EventQueueTweenExtensions;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Strings = std::vector<std::string>;

class EventQueueTweenTest : public TweenTest {
protected:
    // Takes the flag by reference because the tween's step keeps that reference and reads it at
    // each update. The flag must outlive the tween; a by-value parameter would be gone when this
    // method returns.
    TweenHandle Start(const bool& finish) {
        ProbeTween tween(FinishWhen(finish));
        return TweenAdmin::AddTween(tween);
    }
    std::function<void(bool)> Report() {
        return [this](bool completed) { reports.push_back(completed ? "true" : "false"); };
    }

    // As a fixture member it is still there when the teardown resets the scheduler.
    bool finish = false;
    Strings reports;
};

// Registers after the action was run. An update with the flag unset reports nothing; the first one
// after it is set does.
TEST_F(EventQueueTweenTest, ReportsTrueWhenTheTweenCompletes) {
    EventQueueTween action = EventQueueTweenExtensions::ToEventQueueAction(Start(finish));
    action.EventQueue_Run();
    action.EventQueue_AddOnComplete(Report());
    Tick();
    EXPECT_TRUE(reports.empty());
    finish = true;
    Tick();
    EXPECT_EQ(reports, (Strings{"true"}));
}

// Covers a handle whose tween has completed and a default handle that never had one. Both reports
// arrive inside the registering call, with no tick after it.
TEST_F(EventQueueTweenTest, ReportsFalseAtOnceForATweenThatNoLongerRuns) {
    TweenHandle ended = Start(finish);
    finish = true;
    Tick();
    const std::vector<TweenHandle> handles = {ended, TweenHandle()};
    for (const TweenHandle& handle : handles) {
        EventQueueTween(handle).EventQueue_AddOnComplete(Report());
    }
    EXPECT_EQ(reports, (Strings{"false", "false"}));
}

// Otherwise a queue behind a cancelled tween would wait for good.
TEST_F(EventQueueTweenTest, ReportsFalseWhenTheTweenIsCancelled) {
    TweenHandle handle = Start(finish);
    // The adapter is a temporary that is gone after this statement, so the report must not depend
    // on it staying alive.
    EventQueueTween(handle).EventQueue_AddOnComplete(Report());
    handle.Cancel();
    EXPECT_EQ(reports, (Strings{"false"}));
    // The flag would now let the tween finish; a second report would show that it had lived on
    // after the cancel.
    finish = true;
    Tick();
    EXPECT_EQ(reports, (Strings{"false"}));
}

// Completion and cancellation meet in one update here. The cancelling callback is registered ahead
// of the report, and the outcome counts as cancelled, without a true beside it.
TEST_F(EventQueueTweenTest, ReportsOnceWhenACompletionCallbackCancelsTheTween) {
    TweenHandle handle = Start(finish);
    handle.AddOnComplete([handle]() mutable { handle.Cancel(); });
    EventQueueTween(handle).EventQueue_AddOnComplete(Report());
    finish = true;
    Tick();
    EXPECT_EQ(reports, (Strings{"false"}));
}

TEST_F(EventQueueTweenTest, AQueueGoesOnAfterTheTweenEndsEitherWay) {
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        // The first pass leaves the flag set. Without the reset the second tween would end at its
        // first update and the queue would run on before the check.
        finish = false;
        Strings ran;
        EventQueue queue;
        TweenHandle handle = Start(finish);
        queue.Add(EventQueueTween(handle), EventQueue::ExecutionType::Sequential);
        queue.Add([&ran] { ran.push_back("next"); }, EventQueue::ExecutionType::Sequential);
        Tick();
        EXPECT_TRUE(ran.empty());
        if (cancel) handle.Cancel();
        else finish = true;
        Tick();
        EXPECT_EQ(ran, (Strings{"next"}));
    }
}

}  // namespace
