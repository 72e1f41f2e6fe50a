/*
 * Tests a pool with a single worker: tasks run in posting order, tasks still queued when the pool
 * is destroyed run before it is gone, and posting a small callable stops allocating once the queue
 * has grown. Since one worker runs every task, results go into plain unlocked variables; the test
 * thread reads them after WaitIdle or the pool's destructor has returned.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/task/ThreadPool.h"
#include "support/AllocationCounter.h"

namespace {

using Platform::ThreadPool;

// Holds the pool's one worker until opened, so the work posted meanwhile piles up.
class Gate {
public:
    void HoldWorkerOf(ThreadPool& pool) {
        pool.Post([this] {
            std::unique_lock lock(_mutex);
            _opened.wait(lock, [this] { return _open; });
            // Shuts the gate again behind the worker, so the same gate can hold it in the next
            // round.
            _open = false;
        });
    }
    void Open() {
        {
            std::lock_guard lock(_mutex);
            _open = true;
        }
        _opened.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _opened;
    bool _open = false;
};

TEST(ThreadPoolTest, WorkRunsInTheOrderQueuedWhateverTheBacklog) {
    ThreadPool pool(1);
    Gate gate;
    // Backlogs below, at and past the first slots, then ones that wrap round the grown ring.
    for (int backlog : {1, 15, 16, 17, 40, 3, 31, 64, 5}) {
        std::vector<int> ran;
        gate.HoldWorkerOf(pool);
        for (int i = 0; i < backlog; ++i) pool.Post([&ran, i] { ran.push_back(i); });
        gate.Open();
        ASSERT_TRUE(pool.WaitIdle());
        std::vector<int> expected;
        for (int i = 0; i < backlog; ++i) expected.push_back(i);
        EXPECT_EQ(ran, expected) << "backlog " << backlog;
    }
}

TEST(ThreadPoolTest, QueuedWorkStillRunsWhenThePoolStops) {
    // Declared outside the pool's block, because the pool's destructor still runs tasks that write
    // to this vector and lock the gate.
    std::vector<int> ran;
    Gate gate;
    {
        ThreadPool pool(1);
        gate.HoldWorkerOf(pool);
        for (int i = 0; i < 20; ++i) pool.Post([&ran, i] { ran.push_back(i); });
        gate.Open();
    }
    EXPECT_EQ(ran.size(), 20u);
}

TEST(ThreadPoolTest, PostingSmallWorkAllocatesNothingOnceTheQueueHasGrown) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    ThreadPool pool(1);
    int runs = 0;
    // Goes round the ring's slots more than once.
    for (int i = 0; i < 40; ++i) {
        pool.Post([&runs] { ++runs; });
        ASSERT_TRUE(pool.WaitIdle());
    }
    // Counting starts after the 40 warm-up posts, so any allocation made while the queue grew
    // stays out of the total.
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    for (int i = 0; i < 40; ++i) {
        pool.Post([&runs] { ++runs; });
        pool.WaitIdle();
    }
    EXPECT_EQ(Testing::AllocationCounter::Stop(), 0);
    EXPECT_EQ(runs, 80);
}

}  // namespace
