/*
 * Pins down how queued actions run: Enqueue only stores an action, from whichever thread, and the
 * next engine frame drains the queue on the main thread. Most tests queue actions that append to a
 * list and compare that list before and after RunFrames. A throwing action is covered twice,
 * because in the ordinary fixture it is logged and the drain goes on, while in the development
 * fixture it ends the drain for that frame.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "sdk/SdkTest.h"
#include "platform/app/Engine.h"
#include "platform/task/TaskCompletionSource.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Tools::Internal::Action;
using Velmo::Ostrel::Tools::Misc::MainThreadDispatcher;

class MainThreadDispatcherTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        MainThreadDispatcher::Init();
    }

    Action Note(std::string name) {
        return Action(name, [this, name] {
            calls.push_back(name);
            // Once false, the flag stays false, so a single action off the main thread is enough
            // to fail the test.
            ranOnTheMainThread = ranOnTheMainThread && Engine().IsMainThread();
        });
    }

    std::vector<std::string> calls;
    bool ranOnTheMainThread = true;
};

TEST_F(MainThreadDispatcherTest, ActionsFromAWorkerRunInTheNextFrameInOrderOnTheMainThread) {
    std::thread([this] {
        for (const char* name : {"one", "two", "three"}) MainThreadDispatcher::Enqueue(Note(name));
    }).join();
    EXPECT_TRUE(calls.empty()) << "never inside Enqueue";
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_TRUE(ranOnTheMainThread);
}

TEST_F(MainThreadDispatcherTest, AnActionEnqueuedByAnActionRunsInTheSameDrain) {
    MainThreadDispatcher::Enqueue(Action("Outer", [this] {
        calls.push_back("outer");
        MainThreadDispatcher::Enqueue(Note("inner"));
    }));
    // Already in the queue when the drain starts, so it runs ahead of "inner", which is appended
    // only while "outer" runs.
    MainThreadDispatcher::Enqueue(Note("queued before"));
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "queued before", "inner"}));
}

TEST_F(MainThreadDispatcherTest, ManyWorkersLoseNothingAndKeepEachWorkersOrder) {
    constexpr int Workers = 4;
    constexpr int PerWorker = 500;
    // Needs no lock although four workers are involved: they only enqueue, and the slots are
    // written by the drained actions, which run on the main thread.
    std::vector<std::vector<int>> seen(Workers);
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int w = 0; w < Workers; ++w)
        threads.emplace_back([&, w] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < PerWorker; ++i)
                MainThreadDispatcher::Enqueue(Action("N", [&seen, w, i] { seen[w].push_back(i); }));
        });
    // Releases the workers together once every thread exists, so that their Enqueue calls overlap.
    go = true;
    // Frames drain while the workers still enqueue.
    for (int frame = 0; frame < 5; ++frame) RunFrames(1);
    for (std::thread& thread : threads) thread.join();
    // Nothing can be added after the joins, so this one frame has to empty what is left of the 4 *
    // 500 = 2000 actions.
    RunFrames(1);
    for (int w = 0; w < Workers; ++w) {
        // ASSERT rather than EXPECT, since the loop below indexes up to PerWorker - 1. Order is
        // checked within a worker only; between workers it is open.
        ASSERT_EQ(seen[w].size(), static_cast<std::size_t>(PerWorker));
        for (int i = 0; i < PerWorker; ++i) ASSERT_EQ(seen[w][i], i);
    }
}

TEST_F(MainThreadDispatcherTest, AFailingActionIsReportedAndTheNextOnesRun) {
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Error);
    MainThreadDispatcher::Enqueue(Action("Broken", [] { throw std::runtime_error("queued"); }));
    MainThreadDispatcher::Enqueue(Note("after"));
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
    EXPECT_EQ(console.WithFirstLine("OSTREL/EXEC: Broken method is broken.").size(), 1u);
}

TEST_F(MainThreadDispatcherTest, EnqueueAsyncOfAnActionCompletesOrFaultsWithIt) {
    Platform::Task<> ok = MainThreadDispatcher::EnqueueAsync(Note("ok"));
    // The exception ends up in the returned task and not in the drain, so "next" still runs.
    Platform::Task<> failed = MainThreadDispatcher::EnqueueAsync(Action("Fails", [] { throw std::logic_error("no"); }));
    MainThreadDispatcher::Enqueue(Note("next"));
    EXPECT_FALSE(ok.IsCompleted());
    RunFrames(1);
    EXPECT_TRUE(ok.IsCompleted());
    EXPECT_FALSE(ok.IsFaulted());
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.GetResult(), std::logic_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"ok", "next"}));
    EXPECT_TRUE(console.Matching("method is broken").empty()) << "the drain never sees the failure";
}

TEST_F(MainThreadDispatcherTest, EnqueueAsyncOfATaskCompletesAfterIt) {
    Platform::TaskCompletionSource<> succeeds, cancelled, faults;
    Platform::Task<> afterSuccess = MainThreadDispatcher::EnqueueAsync(succeeds.Task());
    Platform::Task<> afterCancel = MainThreadDispatcher::EnqueueAsync(cancelled.Task());
    Platform::Task<> afterFault = MainThreadDispatcher::EnqueueAsync(faults.Task());
    RunFrames(1);
    EXPECT_FALSE(afterSuccess.IsCompleted());
    // The sources are settled off the main thread and the checks follow without a frame, so the
    // returned tasks must complete without waiting for a drain.
    std::thread([&] {
        succeeds.TrySetResult();
        cancelled.TrySetCanceled();
        faults.TrySetException(std::make_exception_ptr(std::runtime_error("task broke")));
    }).join();
    EXPECT_TRUE(afterSuccess.IsCompleted() && !afterSuccess.IsFaulted());
    EXPECT_TRUE(afterCancel.IsCompleted() && !afterCancel.IsFaulted() && !afterCancel.IsCanceled())
        << "a cancelled task counts as success";
    ASSERT_TRUE(afterFault.IsFaulted());
    EXPECT_THROW(afterFault.GetResult(), std::runtime_error);
}

// Uses no fixture, because the action has to be queued before an engine exists.
TEST(MainThreadDispatcherBeforeInitTest, ActionsEnqueuedBeforeInitRunInTheFirstDrain) {
    bool ran = false;
    MainThreadDispatcher::Enqueue(Action("Early", [&] { ran = true; }));
    Platform::EngineOptions options;
    Platform::Engine engine(options);
    engine.RunFrames(1, 0.1);
    EXPECT_FALSE(ran) << "nothing drains before Init";
    MainThreadDispatcher::Init();
    engine.RunFrames(1, 0.1);
    EXPECT_TRUE(ran);
}

class DevelopmentMainThreadDispatcherTest : public DevelopmentSdkTest {};

TEST_F(DevelopmentMainThreadDispatcherTest, AFailingActionLeavesTheDrainAndTheRestWaitForTheNextFrame) {
    Velmo::Ostrel::Core::Internal::Initializer::SplashInitializeSystems();
    MainThreadDispatcher::Init();
    std::vector<std::string> calls;
    MainThreadDispatcher::Enqueue(Action("Broken", [] { throw std::runtime_error("in development"); }));
    MainThreadDispatcher::Enqueue(Action("Later", [&] { calls.push_back("later"); }));
    RunFrames(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(console.Matching("in development").size(), 1u) << "the engine reports it";
    // The throwing action must have left the queue before it ran; otherwise this frame would throw
    // again and "later" would never be reached.
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"later"}));
}

}  // namespace
}  // namespace SdkTests
