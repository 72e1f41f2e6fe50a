/*
 * Checks a two-way map of int keys and string values through its public calls. Each test starts
 * from the pairs 1-a and 2-b that a helper builds. Tests that change the map, or try a change that
 * must be refused, then compare both lookup directions and the sizes with an expected list of
 * pairs, so a change that reaches one direction only makes them fail.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "framework/core/tools/Map.h"
#include "platform/object/Exceptions.h"

namespace FrameworkTests {
namespace {

using Velmo::Tamber::Tools::Map;
using Pair = std::pair<int, std::string>;

// Both tables agree: every key finds its value and every value its key.
void ExpectMirrored(const Map<int, std::string>& map, std::initializer_list<Pair> pairs) {
    // The loop below visits the expected pairs only, so the counts are what reveals a leftover or
    // extra pair.
    EXPECT_EQ(map.Count(), static_cast<int>(pairs.size()));
    for (const auto& [key, value] : pairs) {
        std::string foundValue;
        // No test uses -1 as a key, so a lookup that leaves the output untouched cannot pass.
        int foundKey = -1;
        EXPECT_TRUE(map.TryGetValue(key, foundValue)) << key;
        EXPECT_EQ(foundValue, value);
        EXPECT_TRUE(map.TryGetKey(value, foundKey)) << value;
        EXPECT_EQ(foundKey, key);
    }
    EXPECT_EQ(map.Keys().size(), pairs.size());
    EXPECT_EQ(map.Values().size(), pairs.size());
}

Map<int, std::string> OneA2B() {
    Map<int, std::string> map;
    map.Add(1, "a");
    map.Add(2, "b");
    return map;
}

TEST(MapTest, AddRefusesAKeyOrAValueThatIsThereAndChangesNeitherTable) {
    Map<int, std::string> map = OneA2B();
    // Each refused call has one taken half and one new half, so keys and values are tested apart.
    // A half-done Add would leave "c" or 3 behind.
    EXPECT_THROW(map.Add(1, "c"), Platform::ArgumentException);
    EXPECT_THROW(map.Add(3, "a"), Platform::ArgumentException);
    ExpectMirrored(map, {{1, "a"}, {2, "b"}});
}

TEST(MapTest, RemovingByValueTakesItsKeyAlong) {
    Map<int, std::string> map = OneA2B();
    // The explicit std::string selects removal by value; the other overload used here takes a
    // pair.
    EXPECT_TRUE(map.Remove(std::string("b")));
    EXPECT_FALSE(map.Remove(std::string("b")));
    // Starting from 7 shows that a failed lookup sets the output to 0 rather than leaving it
    // alone.
    int key = 7;
    EXPECT_FALSE(map.TryGetKey("b", key));
    EXPECT_EQ(key, 0);
    EXPECT_FALSE(map.ContainsKey(2));
    ExpectMirrored(map, {{1, "a"}});
}

TEST(MapTest, APairIsFoundAndRemovedByItsKeyAlone) {
    Map<int, std::string> map = OneA2B();
    // Key 1 holds "a", not "other", so only the key can have matched.
    EXPECT_TRUE(map.Contains(Pair{1, "other"}));
    EXPECT_TRUE(map.Remove(Pair{1, "other"}));
    ExpectMirrored(map, {{2, "b"}});
}

TEST(MapTest, ReadingAMissingKeyOrValueThrowsKeyNotFound) {
    Map<int, std::string> map = OneA2B();
    EXPECT_EQ(map.GetValue(2), "b");
    EXPECT_EQ(map.GetKey("a"), 1);
    EXPECT_THROW(map.GetValue(3), Platform::KeyNotFoundException);
    EXPECT_THROW(map.GetKey("c"), Platform::KeyNotFoundException);
}

TEST(MapTest, SettersKeepBothTablesInStep) {
    Map<int, std::string> map = OneA2B();
    map.SetValue(1, "c");  // a's key is freed with it
    map.SetKey("b", 5);    // so is b's old key
    map.SetValue(9, "z");  // a new pair
    ExpectMirrored(map, {{1, "c"}, {5, "b"}, {9, "z"}});
    EXPECT_FALSE(map.ContainsValue("a"));
    EXPECT_FALSE(map.ContainsKey(2));
}

TEST(MapTest, SettersRefuseWhatAnotherEntryHolds) {
    Map<int, std::string> map = OneA2B();
    // "b" belongs to key 2 and key 2 to "b", so either change would give two entries the same
    // half.
    EXPECT_THROW(map.SetValue(1, "b"), Platform::ArgumentException);
    EXPECT_THROW(map.SetKey("a", 2), Platform::ArgumentException);
    map.SetValue(1, "a");  // the pair itself is no conflict
    ExpectMirrored(map, {{1, "a"}, {2, "b"}});
}

TEST(MapTest, CopyToCopiesThePairsFromTheIndexOn) {
    Map<int, std::string> map = OneA2B();
    // Two pairs copied from index 1 fill slots 1 and 2; slots 0 and 3 keep their marks and show
    // any write outside that range.
    std::array<Pair, 4> array{Pair{0, "-"}, Pair{0, "-"}, Pair{0, "-"}, Pair{0, "-"}};
    map.CopyTo(array, 1);
    EXPECT_EQ(array[0], (Pair{0, "-"}));
    EXPECT_EQ(array[3], (Pair{0, "-"}));
    // Adding the copies to a new map leaves the order of the copied pairs open.
    Map<int, std::string> copied;
    copied.Add(array[1]);
    copied.Add(array[2]);
    ExpectMirrored(copied, {{1, "a"}, {2, "b"}});

    // From index 3 one slot is left for two pairs, -1 lies before the array and 5 beyond its end
    // at 4.
    EXPECT_THROW(map.CopyTo(array, 3), Platform::ArgumentException);
    EXPECT_THROW(map.CopyTo(array, -1), Platform::ArgumentException);
    EXPECT_THROW(map.CopyTo(array, 5), Platform::ArgumentException);
}

}  // namespace
}  // namespace FrameworkTests
