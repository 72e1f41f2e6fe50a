/*
 * Checks the helpers that retire a cancellation source held in an optional field and, where asked,
 * put a fresh one in its place. The old source is cancelled while still in the field, and the
 * field is emptied or refilled after that, even if a cancellation callback throws. Tests take a
 * token from the old source beforehand, since it is their only way to see the cancellation once
 * the source is gone. Linked sources and the token of an empty field are covered as well.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "kivo/core/utilities/AsyncUtilities.h"
#include "platform/object/Exceptions.h"
#include "platform/task/CancellationTokenSource.h"

namespace {

using Kivo::Core::Utilities::AsyncUtilities;
using Platform::CancellationToken;
using Platform::CancellationTokenSource;

TEST(AsyncUtilitiesTest, CancelDisposeNullCancelsAHeldSourceAndEmptiesTheField) {
    AsyncUtilities::Source field;
    // An empty field is accepted and stays empty, so callers need no check of their own.
    AsyncUtilities::CancelDisposeNull(field);
    EXPECT_FALSE(field.has_value());

    field.emplace();
    // The token must be taken before the call, because the field holds no source afterwards. It
    // stays readable after its source is disposed.
    const CancellationToken token = field->Token();
    AsyncUtilities::CancelDisposeNull(field);
    EXPECT_FALSE(field.has_value());
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST(AsyncUtilitiesTest, CancelDisposeNewAlwaysStoresAFreshSource) {
    AsyncUtilities::Source field;
    AsyncUtilities::CancelDisposeNew(field);
    ASSERT_TRUE(field.has_value());
    EXPECT_FALSE(field->IsCancellationRequested());

    const CancellationToken old = field->Token();
    AsyncUtilities::CancelDisposeNew(field);
    EXPECT_TRUE(old.IsCancellationRequested());
    ASSERT_TRUE(field.has_value());
    // The new token must not inherit the cancellation of the old one, or the next run would stop
    // at once.
    EXPECT_FALSE(field->Token().IsCancellationRequested());
}

TEST(AsyncUtilitiesTest, TheOldRunHearsOfItsCancellationBeforeTheNewSourceIsStored) {
    AsyncUtilities::Source field(std::in_place);
    bool sawOldSource = false;
    auto registration = field->Token().Register(
        [&] { sawOldSource = field.has_value() && field->IsCancellationRequested(); });
    AsyncUtilities::CancelDisposeNew(field);
    EXPECT_TRUE(sawOldSource);
    EXPECT_FALSE(field->IsCancellationRequested());
}

TEST(AsyncUtilitiesTest, TheLinkedSourceFollowsItsParentToken) {
    CancellationTokenSource parent;
    AsyncUtilities::Source field(std::in_place);
    const CancellationToken old = field->Token();
    // Linking replaces only the source in the field: the old token is cancelled by the call, the
    // new one only once the parent is.
    AsyncUtilities::CancelDisposeNew_Linked(field, parent.Token());
    EXPECT_TRUE(old.IsCancellationRequested());
    const CancellationToken linked = AsyncUtilities::SafeToken(field);
    EXPECT_FALSE(linked.IsCancellationRequested());
    parent.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());

    AsyncUtilities::Source empty;
    // A parent token that can't be cancelled is accepted and still yields a usable source.
    AsyncUtilities::CancelDisposeNew_Linked(empty, CancellationToken::None());
    ASSERT_TRUE(empty.has_value());
    EXPECT_FALSE(empty->IsCancellationRequested());
}

TEST(AsyncUtilitiesTest, SafeTokenOfNoSourceIsNeverCancelled) {
    const AsyncUtilities::Source none;
    const CancellationToken token = AsyncUtilities::SafeToken(none);
    // Stronger than not being cancelled yet: without a source, nothing can ever cancel this token.
    EXPECT_FALSE(token.CanBeCanceled());
    EXPECT_FALSE(token.IsCancellationRequested());

    AsyncUtilities::Source held(std::in_place);
    const CancellationToken fromHeld = AsyncUtilities::SafeToken(held);
    held->Cancel();
    EXPECT_TRUE(fromHeld.IsCancellationRequested());
}

TEST(AsyncUtilitiesTest, AThrowingCallbackStillLeavesTheFieldUpdated) {
    AsyncUtilities::Source field(std::in_place);
    const CancellationToken old = field->Token();
    auto registration = old.Register([] { throw std::runtime_error("callback broke"); });
    // The callback's exception reaches the caller, but the new source is already stored by then.
    // Without that, the field would keep a cancelled source and later runs would start out
    // cancelled.
    EXPECT_THROW(AsyncUtilities::CancelDisposeNew(field), std::runtime_error);
    ASSERT_TRUE(field.has_value());
    EXPECT_FALSE(field->IsCancellationRequested());
    EXPECT_TRUE(old.IsCancellationRequested());

    auto again = field->Token().Register([] { throw std::runtime_error("callback broke"); });
    EXPECT_THROW(AsyncUtilities::CancelDisposeNull(field), std::runtime_error);
    EXPECT_FALSE(field.has_value());
}

}  // namespace
