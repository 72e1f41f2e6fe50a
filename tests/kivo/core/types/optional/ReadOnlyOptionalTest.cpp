/*
 * Checks that a default ReadOnlyOptional is empty, reads as zero and gives way to a fallback,
 * while one built from a plain value is present.
 */
#include <gtest/gtest.h>

#include "kivo/core/types/optional/ReadOnlyOptional.h"

namespace {

using Kivo::Core::Types::Optional::ReadOnlyOptional;

TEST(ReadOnlyOptionalTest, DefaultIsEmpty) {
    ReadOnlyOptional<float> empty;
    EXPECT_FALSE(empty.HasValue());
    EXPECT_EQ(empty.Value(), 0.0f);
    EXPECT_EQ(empty.Or(2.5f), 2.5f);

    ReadOnlyOptional<float> present = 1.5f;
    EXPECT_TRUE(present.HasValue());
    EXPECT_EQ(present.Or(2.5f), 1.5f);
}

}  // namespace
