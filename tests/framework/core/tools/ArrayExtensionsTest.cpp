/*
 * Checks the list helpers for reading from the end, random draws, shuffling, reversing and cutting
 * text. Random results are not compared with fixed values; the tests check what must hold for any
 * draw, such as membership, completeness and equality under the same seed. Empty input and
 * positions out of range are expected to throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "framework/core/tools/ArrayExtensions.h"
#include "platform/object/Exceptions.h"

namespace {

using Velmo::Tamber::Tools::ArrayExtensions;
using Ints = std::vector<int>;

TEST(ArrayExtensionsTest, LastReverseAndEmptiness) {
    const Ints list{4, 5, 6};
    EXPECT_EQ(ArrayExtensions::GetLast(list), 6);
    // Counts from the end: 0 is the last element and 2 the first of three, so 3 is out of range.
    EXPECT_EQ(ArrayExtensions::GetReverse(list, 0), 6);
    EXPECT_EQ(ArrayExtensions::GetReverse(list, 2), 4);
    EXPECT_THROW(ArrayExtensions::GetReverse(list, 3), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(ArrayExtensions::GetLast(Ints{}), Platform::ArgumentException);
    EXPECT_TRUE(ArrayExtensions::IsEmpty(Ints{}));
    EXPECT_FALSE(ArrayExtensions::IsEmpty(list));
    EXPECT_TRUE(ArrayExtensions::IsEmpty(std::map<std::string, int>{}));
    EXPECT_FALSE(ArrayExtensions::IsEmpty(std::map<std::string, int>{{"a", 1}}));
}

TEST(ArrayExtensionsTest, RandomDrawsComeFromTheListAndPopTakesThemOut) {
    const std::array<int, 3> array{1, 2, 3};
    Ints list{1, 2, 3, 4};
    // A single draw proves little, so it is repeated to make a value from outside the list likely
    // to show.
    for (int i = 0; i < 50; ++i) {
        EXPECT_NE(std::find(array.begin(), array.end(), ArrayExtensions::GetRandom(array)), array.end());
        EXPECT_NE(std::find(list.begin(), list.end(), ArrayExtensions::GetRandom(list)), list.end());
    }
    Ints popped;
    while (!list.empty()) popped.push_back(ArrayExtensions::PopRandom(list));
    // The pop order is random, so sorting comes first. Equality then shows that each value was
    // taken exactly once.
    std::sort(popped.begin(), popped.end());
    EXPECT_EQ(popped, (Ints{1, 2, 3, 4}));
    // The loop above has emptied the list, so both calls meet the empty case.
    EXPECT_THROW(ArrayExtensions::PopRandom(list), Platform::ArgumentException);
    EXPECT_THROW(ArrayExtensions::GetRandom(list), Platform::ArgumentException);
}

TEST(ArrayExtensionsTest, AnExcludedValueIsNeverDrawnAndOneThatIsEverythingIsRefused) {
    const Ints list{7, 3, 7, 7, 9};
    // 7 fills three of the five places, so a draw that ignored the exclusion would almost surely
    // show within 100 rounds.
    for (int i = 0; i < 100; ++i) EXPECT_NE(ArrayExtensions::GetRandom(list, 7), 7);
    // Not in the list: excludes nothing.
    EXPECT_NE(std::find(list.begin(), list.end(), ArrayExtensions::GetRandom(list, 42)), list.end());
    // Drawing again could never end.
    EXPECT_THROW(ArrayExtensions::GetRandom(Ints{5, 5, 5}, 5), Platform::ArgumentException);
    EXPECT_THROW(ArrayExtensions::GetRandom(Ints{}, 5), Platform::ArgumentException);
}

TEST(ArrayExtensionsTest, ShufflesFollowTheirSeedAndTheCopyLeavesItsInputAlone) {
    Ints numbers(40);
    for (int i = 0; i < 40; ++i) numbers[i] = i;
    Ints first = numbers, second = numbers;
    ArrayExtensions::Shuffle(first, 1234);
    ArrayExtensions::Shuffle(second, 1234);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), numbers.begin()));
    // A seed of -1 does not repeat its order: two copies of the same input differ. With 40
    // distinct numbers, an equal order by chance is practically ruled out.
    EXPECT_NE(ArrayExtensions::ShuffledCopy(numbers, -1), ArrayExtensions::ShuffledCopy(numbers, -1));
    const Ints input = numbers;
    const Ints copy = ArrayExtensions::ShuffledCopy(numbers, 1234);
    EXPECT_EQ(numbers, input);
    // The copy and the in-place shuffle give the same order for the same seed and input, so a
    // change to one must be matched in the other.
    EXPECT_EQ(copy, first);
}

TEST(ArrayExtensionsTest, RevertAndCutFromEnd) {
    // The value 1 appears twice, which shows that elements are reversed by position.
    Ints list{1, 2, 1, 3};
    ArrayExtensions::Revert(list);
    EXPECT_EQ(list, (Ints{3, 1, 2, 1}));
    EXPECT_EQ(ArrayExtensions::CutFromEnd("abc", 1), "ab");
    EXPECT_EQ(ArrayExtensions::CutFromEnd("abc", 3), "");
    EXPECT_EQ(ArrayExtensions::CutFromEnd("", 5), "");
    // Cutting all 3 characters is allowed, but one more than the text holds is refused rather than
    // clamped.
    EXPECT_THROW(ArrayExtensions::CutFromEnd("abc", 4), Platform::ArgumentOutOfRangeException);
}

}  // namespace
