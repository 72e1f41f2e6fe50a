/*
 * Rents arrays from a pool and gives them back, checking the sizes handed out, the reuse of
 * returned arrays, the refusal of wrong returns and the use from several threads. A handle is
 * current from its rent until its return; an old handle stays out of date even when the same array
 * is lent again. The empty array is the exception and can be returned freely.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/lang/ArrayPool.h"

namespace {

using Pool = Platform::ArrayPool<int>;

TEST(ArrayPoolTest, RentsFromSizeClasses) {
    struct Case {
        int asked;
        std::size_t size;
    };
    // Requests are rounded up to a power of two, with 16 as the least: 17 gives 32, and 1025 gives
    // 2048.
    const Case cases[] = {{1, 16}, {16, 16}, {17, 32}, {100, 128}, {1024, 1024}, {1025, 2048}};
    Pool pool;
    for (const Case& c : cases) {
        Pool::Rented array = pool.Rent(c.asked);
        EXPECT_EQ(array.Array().size(), c.size) << c.asked;
        pool.Return(array);
    }
}

TEST(ArrayPoolTest, LengthZeroIsTheSharedEmptyArray) {
    Pool pool;
    Pool::Rented a = pool.Rent(0);
    Pool::Rented b = Pool::Shared().Rent(0);
    EXPECT_TRUE(a.Exists());
    EXPECT_TRUE(a.Array().empty());
    EXPECT_TRUE(a.IsCurrent());
    // Any pool takes the empty array back, as often as it is given.
    pool.Return(b);
    Pool::Shared().Return(a);
    Pool::Shared().Return(a);
    EXPECT_TRUE(a.IsCurrent());
}

TEST(ArrayPoolTest, RefusesBadRequestsAndReturns) {
    Pool pool;
    Pool foreign;
    EXPECT_THROW(pool.Rent(-1), Platform::ArgumentException);
    EXPECT_THROW(pool.Return(Pool::Rented()), Platform::ArgumentException);

    Pool::Rented other = foreign.Rent(4);
    EXPECT_THROW(pool.Return(other), Platform::ArgumentException);
    // A refused return leaves the loan as it was, so the pool that owns the array can still take
    // it back.
    EXPECT_TRUE(other.IsCurrent());
    foreign.Return(other);

    Pool::Rented mine = pool.Rent(4);
    pool.Return(mine);
    EXPECT_FALSE(mine.IsCurrent());
    EXPECT_THROW(pool.Return(mine), Platform::InvalidOperationException);
    // The refused return did not make the array idle twice.
    Pool::Rented a = pool.Rent(4);
    Pool::Rented b = pool.Rent(4);
    // Had the second return been stored, the array would be idle twice and both rents would
    // receive it.
    EXPECT_NE(a.Array().data(), b.Array().data());
}

TEST(ArrayPoolTest, ContentsStayUnlessClearingIsAsked) {
    Pool pool;
    Pool::Rented first = pool.Rent(3);
    std::ranges::fill(first.Array(), 9);
    pool.Return(first);

    Pool::Rented second = pool.Rent(3);
    // An assertion, since the checks on old and cleared contents mean something only if the same
    // array comes back.
    ASSERT_EQ(second.Array().data(), first.Array().data());
    EXPECT_EQ(second.Array()[2], 9);
    // The array is out again, but under the second handle, so the first must not be able to return
    // it.
    EXPECT_FALSE(first.IsCurrent());
    pool.Return(second, true);

    Pool::Rented third = pool.Rent(3);
    // Looks at the whole array, not just the three elements asked for.
    EXPECT_TRUE(std::ranges::all_of(third.Array(), [](int v) { return v == 0; }));
}

TEST(ArrayPoolTest, ThreadsNeverShareALentArray) {
    constexpr int Threads = 6;
    constexpr int Rounds = 2000;
    Pool pool;
    std::atomic<int> corrupted{0};
    std::vector<std::thread> threads;
    for (int t = 1; t <= Threads; ++t) {
        threads.emplace_back([&pool, &corrupted, t] {
            for (int round = 0; round < Rounds; ++round) {
                // Lengths from 1 to 40 spread the rents over the sizes 16, 32 and 64.
                Pool::Rented array = pool.Rent(1 + round % 40);
                std::ranges::fill(array.Array(), t);
                std::this_thread::yield();
                // Each thread fills with its own number, so a foreign value here means that two
                // threads held one array at the same time.
                if (!std::ranges::all_of(array.Array(), [t](int v) { return v == t; })) ++corrupted;
                pool.Return(array);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(corrupted.load(), 0);
}

}  // namespace
