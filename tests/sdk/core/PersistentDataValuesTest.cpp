#include "sdk/core/PersistentDataValues.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

namespace {

using Velmo::Ostrel::Core::PersistentDataValues;
using Velmo::Ostrel::Tools::AnyValue;

std::map<std::string, int> Contents(const PersistentDataValues& values) {
    std::map<std::string, int> contents;
    for (const auto& [key, value] : values) {
        EXPECT_TRUE(contents.emplace(key, *value.TryGet<int>()).second) << "twice: " << key;
        EXPECT_EQ(values.Find(key), &value) << key;
    }
    return contents;
}

// Sets, removals and clears in a random order over few keys, so that keys share their slots, the
// index grows and removals close the gaps; after each step the map holds what a std::map holds.
TEST(PersistentDataValuesTest, HoldsWhatAMapHoldsThroughSetsRemovalsAndClears) {
    std::mt19937 random(48);
    std::uniform_int_distribution<int> keyOf(0, 299);
    std::uniform_int_distribution<int> action(0, 999);
    PersistentDataValues values;
    std::map<std::string, int> expected;
    for (int step = 0; step < 20'000; ++step) {
        const std::string key = "key" + std::to_string(keyOf(random));
        const int what = action(random);
        if (what < 550) {
            values.Set(key, AnyValue(step));
            expected[key] = step;
        } else if (what < 999) {
            EXPECT_EQ(values.Remove(key), expected.erase(key) == 1) << key;
        } else {
            values.Clear();
            expected.clear();
        }
        ASSERT_EQ(values.Count(), expected.size()) << "step " << step;
        const AnyValue* found = values.Find(key);
        ASSERT_EQ(found != nullptr, expected.contains(key)) << "step " << step;
        if (found) ASSERT_EQ(*found->TryGet<int>(), expected[key]);
        if (step % 1000 == 0) ASSERT_EQ(Contents(values), expected) << "step " << step;
    }
    EXPECT_EQ(Contents(values), expected);
    EXPECT_FALSE(values.ContainsKey("key300"));
}

}  // namespace
