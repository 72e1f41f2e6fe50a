/*
 * Counts heap allocations over repeated waits and token registrations and expects none beyond the
 * stated baseline. Each test first runs some rounds uncounted so that containers can grow, then
 * counts between AllocationCounter::Start and Stop. Where the counter is not available, the tests
 * skip.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <vector>

#include "TaskTestSupport.h"
#include "support/AllocationCounter.h"
#include "platform/loop/Time.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/Task.h"
#include "platform/task/WaitUntilAwaiter.h"
#include "platform/task/YieldAwaiter.h"

namespace TaskTests {
namespace {

using Platform::Task;

// One turn passes through four kinds of wait: the next frame, a later phase, a condition and a
// delay. Each takes the token, so a cancellation can end the task from whichever wait it is in.
Task<> EveryFrame(Platform::CancellationToken token, int* turns) {
    while (!token.IsCancellationRequested()) {
        co_await Platform::NextFrame(token);
        co_await Platform::Yield(Phase::PreLateUpdate, token);
        co_await Platform::WaitUntil([] { return Platform::Time::FrameCount() % 3 == 0; }, Phase::Update, token);
        co_await Platform::Delay(0.05, Platform::DelayType::UnscaledDeltaTime, Phase::Update, token);
        ++*turns;
    }
}

TEST_F(TaskTest, WaitingInALoopAllocatesNothingPerFrame) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    Platform::CancellationTokenSource source;
    int turns = 0;
    Task<> loop = EveryFrame(source.Token(), &turns);
    RunFrames(30);  // the queues reach their size
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    RunFrames(200);
    const long allocations = Testing::AllocationCounter::Stop();
    // The condition holds in one frame out of three, so the 30 warm-up frames give at most 10
    // turns; more than 20 shows that the loop kept turning while allocations were counted.
    EXPECT_GT(turns, 20);
    EXPECT_EQ(allocations, 0);
    source.Cancel();
    RunFrames(2);
    // The task ends as canceled through the wait it was suspended in. Leaving by the while
    // condition would have completed it normally.
    EXPECT_TRUE(loop.IsCanceled());
}

// A long-lived token gets and loses a registration per short piece of work: once its list has
// grown, a callback of two plain words is kept and dropped without allocating.
TEST_F(TaskTest, RegisteringAndDisposingOnALongLivedTokenAllocatesNothing) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    Platform::CancellationTokenSource source;
    const Platform::CancellationToken token = source.Token();
    int ran = 0;
    auto round = [&] {
        Platform::CancellationTokenRegistration first = token.Register([&ran] { ++ran; });
        Platform::CancellationTokenRegistration second = token.Register([&ran, step = 2] { ran += step; });
        // Both go before any cancellation, so ran stays 0 and the list is empty again after each
        // round.
        first.Dispose();
        second.Dispose();
    };
    for (int i = 0; i < 5; ++i) round();
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    for (int i = 0; i < 100; ++i) round();
    const long allocations = Testing::AllocationCounter::Stop();
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(token.RegisteredCallbackCountForTests(), 0u);
}

// A source made per short-lived object: once sources have come and gone on this thread, its
// first registrations cost nothing beyond making the source itself, however it ends.
TEST_F(TaskTest, AFreshTokensFirstRegistrationsAllocateNothingOfTheirOwn) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    int ran = 0;
    const auto registering = [&ran](Platform::CancellationTokenSource& source) {
        Platform::CancellationTokenRegistration first = source.Token().Register([&ran] { ++ran; });
        // The returned registration is discarded without Dispose and the callback stays
        // registered; it is the one that runs when the source is cancelled.
        source.Token().Register([&ran] { ++ran; });
        first.Dispose();
    };
    struct Case {
        const char* name;
        std::function<void(Platform::CancellationTokenSource&)> end;
    };
    const std::vector<Case> cases = {
        {"dropped", [](Platform::CancellationTokenSource&) {}},
        {"disposed", [](Platform::CancellationTokenSource& source) { source.Dispose(); }},
        {"cancelled", [](Platform::CancellationTokenSource& source) { source.Cancel(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto allocationsOfRounds = [&](bool withRegistrations) {
            const auto round = [&] {
                Platform::CancellationTokenSource source;
                if (withRegistrations) registering(source);
                c.end(source);
            };
            for (int i = 0; i < 5; ++i) round();
            // EXPECT, because ASSERT needs a function returning void and this lambda returns the
            // count.
            EXPECT_TRUE(Testing::AllocationCounter::Start());
            for (int i = 0; i < 50; ++i) round();
            return Testing::AllocationCounter::Stop();
        };
        // The baseline holds the cost of the source and of the call through std::function, so only
        // registering can make the second figure differ.
        const long sourcesAlone = allocationsOfRounds(false);
        EXPECT_EQ(allocationsOfRounds(true), sourcesAlone);
    }
    // Only the cancelled case runs callbacks: 5 warm-up and 50 counted rounds with registrations,
    // one remaining callback each, make 55.
    EXPECT_EQ(ran, 55);
}

}  // namespace
}  // namespace TaskTests
