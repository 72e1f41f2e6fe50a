/*
 * Cancels several kinds of wait and checks the frame and phase in which the waiting task ends. A
 * table pairs a function that starts each wait with its expected stop. The same table serves a
 * token cancelled after the wait began and one cancelled beforehand. The remaining tests cancel a
 * wait between two frames and let a source cancel itself after a set time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "TaskTestSupport.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/SwitchToMainThreadAwaiter.h"
#include "platform/task/SwitchToThreadPoolAwaiter.h"
#include "platform/task/Task.h"
#include "platform/task/WaitUntilAwaiter.h"
#include "platform/task/YieldAwaiter.h"

namespace TaskTests {
namespace {

using Platform::CancellationToken;
using Platform::CancellationTokenSource;
using Platform::DelayType;
using Platform::Task;

// One row of the table. The token is handed in at the start, so the same row can run with a token
// that is cancelled already or one that is cancelled later.
struct WaitKind {
    std::string name;
    std::function<Task<>(CancellationToken, Stop*)> start;
    Stop seenAt;  // where a cancellation made before frame 1 is seen
};

// Turns a function that makes an awaitable into one that starts a whole task, so awaitables of
// different types fit the same table. The awaitable is made at the start of a row, when its token
// is known.
template <typename Make>
std::function<Task<>(CancellationToken, Stop*)> Waits(Make make) {
    return [make](CancellationToken token, Stop* where) { return NoteAfter(make(token), where); };
}

// Lives at namespace scope, so the conditions can read it without a capture that could dangle.
const bool never = false;

std::vector<WaitKind> Kinds() {
    return {
        {"NextFrame", Waits([](CancellationToken t) { return Platform::NextFrame(t); }), {1, Phase::Update}},
        {"Yield", Waits([](CancellationToken t) { return Platform::Yield(Phase::PreLateUpdate, t); }),
         {1, Phase::PreLateUpdate}},
        {"WaitForEndOfFrame", Waits([](CancellationToken t) { return Platform::WaitForEndOfFrame(t); }),
         {1, Phase::EndOfFrame}},
        {"Delay", Waits([](CancellationToken t) { return Platform::Delay(10, DelayType::DeltaTime, Phase::Update, t); }),
         {1, Phase::Update}},
        {"realtime Delay",
         Waits([](CancellationToken t) { return Platform::Delay(10, DelayType::Realtime, Phase::EarlyUpdate, t); }),
         {1, Phase::EarlyUpdate}},
        {"WaitUntil", Waits([](CancellationToken t) { return Platform::WaitUntil([] { return never; }, Phase::Update, t); }),
         {1, Phase::Update}},
        {"WaitWhile",
         Waits([](CancellationToken t) { return Platform::WaitWhile([] { return !never; }, Phase::PreUpdate, t); }),
         {1, Phase::PreUpdate}},
    };
}

TEST_F(TaskTest, ACancelledWaitEndsAtItsNextCheckWithTheCancellation) {
    for (const WaitKind& kind : Kinds()) {
        // Each row expects its stop in frame 1, so each needs the frame count to begin anew.
        Restart();
        CancellationTokenSource source;
        Stop where;
        Task<> task = kind.start(source.Token(), &where);
        source.Cancel();
        EXPECT_FALSE(task.IsCompleted()) << kind.name << ": seen at once";
        // The end is due in frame 1. With a second frame, a wait that ends late shows its wrong
        // frame in the stop.
        RunFrames(2);
        EXPECT_TRUE(task.IsCanceled()) << kind.name;
        EXPECT_EQ(where, kind.seenAt) << kind.name;
    }
}

TEST_F(TaskTest, AnAlreadyCancelledTokenThrowsWithoutSuspending) {
    std::vector<WaitKind> kinds = Kinds();
    // The stops of these two rows stay empty because this test doesn't read seenAt.
    kinds.push_back({"SwitchToThreadPool", Waits([](CancellationToken t) { return Platform::SwitchToThreadPool(t); }), {}});
    kinds.push_back(
        {"SwitchToMainThread", Waits([](CancellationToken t) { return Platform::SwitchToMainThread(Phase::Update, t); }), {}});
    CancellationTokenSource source;
    source.Cancel();
    for (const WaitKind& kind : kinds) {
        // Differs from the expected Stop{}, so the comparison below also proves that the end was
        // noted.
        Stop where{-1, Phase::Initialization};
        Task<> task = kind.start(source.Token(), &where);
        EXPECT_TRUE(task.IsCanceled()) << kind.name;
        EXPECT_EQ(where, Stop{}) << kind.name << ": resumed in a frame";
    }
}

TEST_F(TaskTest, ACancelledWaitIsNotCheckedBeforeItsEarliestFrame) {
    CancellationTokenSource source;
    Stop where;
    Task<> task = NoteAfterFrom(Phase::EarlyUpdate, Platform::NextFrame(source.Token()), &where);
    RunFrames(1);  // waiting for frame 2 since frame 1's EarlyUpdate
    source.Cancel();
    RunFrames(1);
    EXPECT_TRUE(task.IsCanceled());
    // The cancellation came between frames 1 and 2, so it is seen in frame 2's Update, where the
    // wait would have resumed anyway.
    EXPECT_EQ(where, (Stop{2, Phase::Update}));
}

TEST_F(TaskTest, CancelAfterEndsADelayAtTheFollowingCheck) {
    CancellationTokenSource source;
    source.CancelAfter(0.5);
    Stop where;
    Task<> task = NoteAfter(Platform::Delay(10, DelayType::DeltaTime, Phase::PreLateUpdate, source.Token()), &where);
    RunFrames(40);
    EXPECT_TRUE(task.IsCanceled());
    // Half a second is 30 frames of 1/60 s, so the wait ends in frame 30, far ahead of its own 10
    // s.
    EXPECT_EQ(where, (Stop{30, Phase::PreLateUpdate}));
}

}  // namespace
}  // namespace TaskTests
