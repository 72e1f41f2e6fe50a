/*
 * Checks that the session id is settled once for the process, even when many threads ask at the
 * same moment, and that both of its halves stay in range.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <latch>
#include <thread>
#include <vector>

#include "kivo/core/environment/SessionIdAdmin.h"

namespace {

using Kivo::Core::Environment::SessionIdAdmin;

// One below the largest 32-bit signed value, so the top bit of a draw is never set.
constexpr std::int64_t LargestDraw = 2147483646;

TEST(SessionIdAdminTest, ConcurrentFirstCallsAgreeAndLaterCallsKeepTheValue) {
    constexpr int Threads = 16;
    std::vector<std::int64_t> ids(Threads);
    std::latch start(Threads);
    std::vector<std::thread> workers;
    for (int i = 0; i < Threads; ++i)
        workers.emplace_back([&, i] {
            // Holds the threads until all 16 have arrived, which makes their calls overlap. Each
            // then writes its own element, so the vector needs no lock.
            start.arrive_and_wait();
            ids[i] = SessionIdAdmin::GetSessionId();
        });
    for (auto& worker : workers) worker.join();
    for (std::int64_t id : ids) EXPECT_EQ(id, ids[0]);
    EXPECT_EQ(SessionIdAdmin::GetSessionId(), ids[0]);
}

TEST(SessionIdAdminTest, TheIdIsTwoDrawsOfZeroToLargestDrawSoNeverNegative) {
    std::int64_t id = SessionIdAdmin::GetSessionId();
    EXPECT_GE(id, 0);
    EXPECT_LE(id >> 32, LargestDraw);
    EXPECT_LE(id & 0xFFFFFFFF, LargestDraw);
}

}  // namespace
