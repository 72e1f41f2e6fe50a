#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/task/ForkJoin.h"
#include "platform/task/ThreadPool.h"
#include "support/AllocationCounter.h"

namespace {

using Platform::ForkJoin;

TEST(ForkJoinTest, EveryPieceRunsOnceOnTheHelpersAndTheCaller) {
    ForkJoin forkJoin(3);
    EXPECT_EQ(forkJoin.HelperCount(), 3u);
    for (std::size_t count : {0u, 1u, 2u, 7u, 200u}) {
        std::vector<std::atomic<int>> runs(count);
        forkJoin.Run(count, [&](std::size_t piece) { runs[piece].fetch_add(1); });
        for (std::size_t piece = 0; piece < count; ++piece)
            EXPECT_EQ(runs[piece].load(), 1) << piece << " of " << count;
    }
}

TEST(ForkJoinTest, AThreadLimitOfOneRunsEveryPieceOnTheCaller) {
    ForkJoin forkJoin(3);
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> elsewhere{0};
    forkJoin.Run(
        50, [&](std::size_t) { elsewhere += std::this_thread::get_id() != caller; }, 1);
    EXPECT_EQ(elsewhere.load(), 0);
}

TEST(ForkJoinTest, EveryPieceRunsWhenSomeThrowAndTheFirstFailureReachesTheCaller) {
    ForkJoin forkJoin(2);
    std::atomic<int> finished{0};
    try {
        forkJoin.Run(40, [&](std::size_t piece) {
            if (piece == 3 || piece == 17) throw std::runtime_error("piece " + std::to_string(piece));
            ++finished;
        });
        FAIL() << "the failure is rethrown";
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        EXPECT_TRUE(what == "piece 3" || what == "piece 17") << what;
    }
    EXPECT_EQ(finished.load(), 38) << "the other pieces all ran, and had finished when Run returned";
    std::atomic<int> again{0};
    forkJoin.Run(10, [&](std::size_t) { ++again; });
    EXPECT_EQ(again.load(), 10) << "a failed run leaves the fork-join working";
}

TEST(ForkJoinTest, PiecesDoNotWaitBehindBusyHelpersOrTheSharedPool) {
    ForkJoin forkJoin(2);
    std::latch release(1);
    // Long work on the shared pool, and a first job whose pieces hold every helper.
    std::latch poolBusy(1);
    Platform::ThreadPool::Shared().Post([&] {
        poolBusy.count_down();
        release.wait();
    });
    poolBusy.wait();
    std::atomic<int> holding{0};
    auto first = std::async(std::launch::async, [&] {
        forkJoin.Run(3, [&](std::size_t) {
            ++holding;
            release.wait();
        });
    });
    while (holding.load() < 3) std::this_thread::yield();
    // The second job finds the fork-join busy: the caller runs it alone, at once.
    std::atomic<int> done{0};
    forkJoin.Run(20, [&](std::size_t) { ++done; });
    EXPECT_EQ(done.load(), 20);
    // And a piece that runs a job of its own runs it too.
    std::atomic<int> nested{0};
    ForkJoin other(2);
    other.Run(4, [&](std::size_t) { other.Run(5, [&](std::size_t) { ++nested; }); });
    EXPECT_EQ(nested.load(), 20);
    release.count_down();
    first.get();
    EXPECT_TRUE(Platform::ThreadPool::Shared().WaitIdle(30));
}

TEST(ForkJoinTest, AHelpersPieceMayRunAJobAfterTheCallerHasFinishedItsOwn) {
    // The caller finishes its piece and waits while the helper's piece, later, starts a job of
    // its own: that job takes the fork-join and must not wait for the helper that runs it.
    ForkJoin forkJoin(2);
    const std::thread::id caller = std::this_thread::get_id();
    for (int round = 0; round < 5; ++round) {
        std::atomic<int> helperPieces{0};
        std::atomic<int> nested{0};
        forkJoin.Run(2, [&](std::size_t) {
            if (std::this_thread::get_id() == caller) {
                // Leave the other piece to the helper.
                while (helperPieces.load() == 0) std::this_thread::yield();
                return;
            }
            ++helperPieces;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            forkJoin.Run(6, [&](std::size_t) { ++nested; });
        });
        EXPECT_EQ(nested.load(), 6) << round;
    }
}

TEST(ForkJoinTest, ARunAllocatesNothing) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "counting needs the sanitized build";
    ForkJoin forkJoin(3);
    std::vector<int> squares(64);
    auto square = [&](std::size_t piece) { squares[piece] = static_cast<int>(piece * piece); };
    forkJoin.Run(squares.size(), square);
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    forkJoin.Run(squares.size(), square);
    EXPECT_EQ(Testing::AllocationCounter::Stop(), 0);
    EXPECT_EQ(squares[63], 63 * 63);
}

}  // namespace
