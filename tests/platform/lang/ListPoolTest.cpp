/*
 * Checks the loan cycle of a list pool: Get lends a list through a lease, and Release clears it
 * and keeps it for the next Get.
 */
#include <gtest/gtest.h>

#include "platform/lang/ListPool.h"

namespace {

using Pool = Platform::ListPool<int>;

TEST(ListPoolTest, ReleasedListComesBackClearedWithItsCapacity) {
    Pool::Lease first = Pool::Get();
    ASSERT_TRUE(first.Exists());
    // Growing the list first gives it a capacity that a fresh list would not have.
    first.List()->assign(100, 7);
    std::size_t capacity = first.List()->capacity();
    Pool::Release(first);

    Pool::Lease second = Pool::Get();
    EXPECT_EQ(second.List(), first.List());
    EXPECT_TRUE(second.List()->empty());
    EXPECT_EQ(second.List()->capacity(), capacity);
    Pool::Release(second);
}

TEST(ListPoolTest, ALeaseEndsAtReleaseAndIsNotRevivedByTheNextLoan) {
    Pool::Lease first = Pool::Get();
    EXPECT_TRUE(first.IsCurrent());
    Pool::Release(first);
    EXPECT_FALSE(first.IsCurrent());

    Pool::Lease second = Pool::Get();
    // Both leases must point at the same list, or the checks below would not show that the old
    // lease stays ended while its list is on loan again.
    ASSERT_EQ(second.List(), first.List());
    EXPECT_TRUE(second.IsCurrent());
    EXPECT_FALSE(first.IsCurrent());
    Pool::Release(second);
}

TEST(ListPoolTest, ListsLentAtTheSameTimeAreDistinct) {
    Pool::Lease a = Pool::Get();
    Pool::Lease b = Pool::Get();
    EXPECT_NE(a.List(), b.List());
    Pool::Release(a);
    Pool::Release(b);
}

TEST(ListPoolTest, RefusesAMissingListAndASecondRelease) {
    EXPECT_THROW(Pool::Release(Pool::Lease()), Platform::ArgumentException);

    Pool::Lease lease = Pool::Get();
    Pool::Release(lease);
    // A list stored twice could be lent to two holders at once, which the two loans below rule
    // out.
    EXPECT_THROW(Pool::Release(lease), Platform::InvalidOperationException);

    // The refused release did not make the list idle twice: two loans get two lists.
    Pool::Lease a = Pool::Get();
    Pool::Lease b = Pool::Get();
    EXPECT_NE(a.List(), b.List());
    Pool::Release(a);
    Pool::Release(b);
}

}  // namespace
