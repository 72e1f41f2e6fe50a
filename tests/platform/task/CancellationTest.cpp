/*
 * Checks cooperative cancellation: a source issues the signal, its tokens observe it, and
 * callbacks registered on a token run when the signal comes. Covered are the order and thread of
 * the callbacks, disposal of registrations and sources, linked sources, and timed cancellation.
 * The timed tests advance the engine by hand with RunFrames, where 60 frames make one second, so
 * deadlines are checked to the exact frame. The threaded tests use atomics or joins to fix the
 * order of events.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "TaskTestSupport.h"
#include "platform/object/Exceptions.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/OperationCanceledException.h"

namespace TaskTests {
namespace {

using Platform::CancellationToken;
using Platform::CancellationTokenSource;

TEST_F(TaskTest, NoneIsNeverCancelledAndKeepsNoCallback) {
    CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    bool ran = false;
    // Registering still returns a registration that can be disposed, so callers need no special
    // case for None.
    auto registration = none.Register([&] { ran = true; });
    registration.Dispose();
    EXPECT_FALSE(ran);
}

TEST_F(TaskTest, CancelRunsCallbacksOnceLatestFirstOnTheCancellingThread) {
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    EXPECT_TRUE(token.CanBeCanceled());
    std::vector<std::string> log;
    std::thread::id ranOn;
    // The returned registration is dropped here, and the callback still runs: letting a
    // registration go does not unregister it, only Dispose does.
    token.Register([&] { log.push_back("first"); });
    token.Register([&] {
        log.push_back("second");
        ranOn = std::this_thread::get_id();
    });
    std::thread::id cancellerId;
    std::thread canceller([&] {
        cancellerId = std::this_thread::get_id();
        source.Cancel();
    });
    // The join comes before the log and the thread ids are read, so they need no lock. The second
    // Cancel, now on the main thread, must add nothing to the log.
    canceller.join();
    source.Cancel();
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(ranOn, cancellerId);
    EXPECT_TRUE(token.IsCancellationRequested());
    try {
        token.ThrowIfCancellationRequested();
        ADD_FAILURE() << "no exception";
    } catch (const Platform::OperationCanceledException& e) {
        EXPECT_TRUE(e.Token().IsCancellationRequested());
    }
}

TEST_F(TaskTest, RegisteringOnACancelledTokenRunsAtOnceOnTheCallingThread) {
    CancellationTokenSource source;
    source.Cancel();
    std::thread::id ranOn;
    source.Token().Register([&] { ranOn = std::this_thread::get_id(); });
    // Register has run the callback before it returns. A default thread id matches no running
    // thread, so the check also fails if the callback never ran.
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(TaskTest, ADisposedRegistrationDoesNotRun) {
    CancellationTokenSource source;
    // The callbacks add 10 and 1, so the total tells which of them ran: 1 means only the one that
    // was kept.
    int calls = 0;
    auto gone = source.Token().Register([&] { calls += 10; });
    source.Token().Register([&] { calls += 1; });
    gone.Dispose();
    gone.Dispose();
    source.Cancel();
    EXPECT_EQ(calls, 1);
}

// After Dispose returns, the caller may destroy what the callback uses. That holds only if Dispose
// blocks while the callback is still running on another thread.
TEST_F(TaskTest, DisposeWaitsForItsCallbackRunningOnAnotherThread) {
    CancellationTokenSource source;
    std::atomic<bool> inside{false};
    std::atomic<bool> release{false};
    std::atomic<bool> finished{false};
    auto registration = source.Token().Register([&] {
        inside = true;
        while (!release) std::this_thread::yield();
        finished = true;
    });
    // The test goes on only once the callback is inside. Disposing earlier would simply remove it,
    // and there would be nothing to wait for.
    std::thread canceller([&] { source.Cancel(); });
    while (!inside) std::this_thread::yield();
    std::atomic<bool> finishedWhenDisposed{false};
    std::thread disposer([&] {
        registration.Dispose();
        // Samples the flag right after Dispose returns; it is true only if the callback had
        // finished by then.
        finishedWhenDisposed = finished.load();
    });
    // Lets the disposer reach Dispose while the callback still runs; the outcome does not
    // depend on it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    release = true;
    disposer.join();
    canceller.join();
    EXPECT_TRUE(finishedWhenDisposed);
}

TEST_F(TaskTest, EveryCallbackRunsAndTheFirstFailureReachesCancel) {
    CancellationTokenSource source;
    int calls = 0;
    source.Token().Register([&] { ++calls; });
    // Callbacks run latest first, so the thrower comes second. A count of 2 shows that the one
    // after it still ran before Cancel passed the exception on.
    source.Token().Register([&] { throw std::runtime_error("first to run"); });
    source.Token().Register([&] { ++calls; });
    EXPECT_THROW(source.Cancel(), std::runtime_error);
    EXPECT_EQ(calls, 2);
}

TEST_F(TaskTest, LinkedSourceFollowsItsTokensButNotTheOtherWay) {
    CancellationTokenSource a;
    CancellationTokenSource b;
    CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
    bool ran = false;
    linked.Token().Register([&] { ran = true; });
    // One of the linked tokens is enough to cancel the linked source, and the signal does not
    // spread to the other one.
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_TRUE(ran);
    EXPECT_FALSE(a.IsCancellationRequested());

    CancellationTokenSource parent;
    CancellationTokenSource child = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    child.Cancel();
    EXPECT_FALSE(parent.IsCancellationRequested());
}

TEST_F(TaskTest, LinkingToACancelledTokenCancelsAtOnceAndDisposingUnlinks) {
    CancellationTokenSource cancelled;
    cancelled.Cancel();
    CancellationTokenSource linked =
        CancellationTokenSource::CreateLinkedTokenSource(CancellationToken::None(), cancelled.Token());
    EXPECT_TRUE(linked.IsCancellationRequested());

    CancellationTokenSource parent;
    CancellationTokenSource unlinked = CancellationTokenSource::CreateLinkedTokenSource(parent.Token());
    CancellationToken token = unlinked.Token();
    // Disposing cuts the link, so the parent's later cancellation does not reach the token, which
    // can still be asked.
    unlinked.Dispose();
    parent.Cancel();
    EXPECT_FALSE(token.IsCancellationRequested());
}

// Cancel, Token and CancelAfter throw after disposal, while the queries keep answering. Tokens
// handed out earlier stay usable, but a callback registered on one is not run.
TEST_F(TaskTest, ADisposedSourceRefusesUseButStillAnswers) {
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    bool ran = false;
    token.Register([&] { ran = true; });
    source.Dispose();
    source.Dispose();
    EXPECT_THROW(source.Cancel(), Platform::ObjectDisposedException);
    EXPECT_THROW(source.Token(), Platform::ObjectDisposedException);
    EXPECT_THROW(source.CancelAfter(1), Platform::ObjectDisposedException);
    EXPECT_FALSE(source.IsCancellationRequested());
    EXPECT_FALSE(token.IsCancellationRequested());
    token.Register([&] { ran = true; });
    EXPECT_FALSE(ran);

    CancellationTokenSource moved;
    CancellationTokenSource target = std::move(moved);
    // A source that has been moved from behaves like a disposed one; its state now belongs to the
    // target.
    EXPECT_THROW(moved.Token(), Platform::ObjectDisposedException);
    EXPECT_NO_THROW(target.Cancel());
}

TEST_F(TaskTest, CancelAfterFiresInUpdateOnceTheRealtimeHasPassed) {
    CancellationTokenSource source;
    Stop cancelledAt;
    source.Token().Register([&] { cancelledAt = Here(); });
    SetTimeScale(0);  // realtime goes on regardless
    source.CancelAfter(1.0);
    // One second is 60 frames: after 59 nothing has happened, and the 60th cancels in its Update
    // phase. A time scale of 0 would hold back a timer on game time.
    RunFrames(59);
    EXPECT_FALSE(source.IsCancellationRequested());
    RunFrames(1);
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_EQ(cancelledAt, (Stop{60, Phase::Update}));
}

TEST_F(TaskTest, CancelAfterAgainMovesTheDeadline) {
    CancellationTokenSource source;
    source.CancelAfter(0.5);
    RunFrames(10);
    // The first deadline, 0.5 seconds or frame 30, is replaced rather than kept beside the new
    // one. The check at frame 69 would fail if it had still fired.
    source.CancelAfter(1.0);  // from frame 10: due at frame 70
    RunFrames(59);
    EXPECT_FALSE(source.IsCancellationRequested());
    RunFrames(1);
    EXPECT_TRUE(source.IsCancellationRequested());
    // The argument is checked even though the source has already been cancelled.
    EXPECT_THROW(source.CancelAfter(std::numeric_limits<double>::quiet_NaN()), Platform::ArgumentException);
}

TEST_F(TaskTest, CancelAfterOutlivingItsSourceDoesNothing) {
    // Declared outside the block, so a callback that did run late would still write to a live
    // variable.
    bool ran = false;
    {
        CancellationTokenSource source;
        source.Token().Register([&] { ran = true; });
        source.CancelAfter(0.1);
    }
    // The delay of 0.1 seconds is due after 6 frames, so 30 frames go well past it with the source
    // already destroyed.
    RunFrames(30);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace TaskTests
