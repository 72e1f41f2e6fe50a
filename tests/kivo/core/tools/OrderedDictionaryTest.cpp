#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "kivo/core/logging/LoggingTestSupport.h"
#include "kivo/core/tools/OrderedDictionary.h"
#include "platform/app/LogType.h"
#include "platform/object/Exceptions.h"

namespace {

using Dictionary = Kivo::Core::Tools::OrderedDictionary<std::string, int>;
using Pairs = std::vector<std::pair<std::string, int>>;

Pairs Walk(const Dictionary& dict) {
    Pairs pairs;
    for (auto [key, value] : dict) pairs.emplace_back(key, value);
    return pairs;
}

// b=1, a=2, c=3, added in that order.
class OrderedDictionaryTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void Reset() {
        dict.Clear();
        dict.Add("b", 1);
        dict.Add("a", 2);
        dict.Add("c", 3);
    }
    Dictionary dict;
};

TEST_F(OrderedDictionaryTest, EnumeratesInTheOrderOfAddition) {
    EXPECT_EQ(Walk(dict), (Pairs{{"b", 1}, {"a", 2}, {"c", 3}}));
    EXPECT_EQ(dict[0], 1);
    EXPECT_EQ(dict.Count(), 3);

    EXPECT_TRUE(dict.Remove("a"));
    EXPECT_FALSE(dict.Remove("a"));
    dict.Add("a", 4);
    EXPECT_EQ(Walk(dict), (Pairs{{"b", 1}, {"c", 3}, {"a", 4}}));
    EXPECT_EQ(dict[0], 1);
    EXPECT_EQ(dict[2], 4);
}

TEST_F(OrderedDictionaryTest, SetReplacesInPlaceOrAppends) {
    EXPECT_EQ(dict.Set("a", 20), 2);
    EXPECT_EQ(dict.Set("d", 5), 0);
    EXPECT_EQ(Walk(dict), (Pairs{{"b", 1}, {"a", 20}, {"c", 3}, {"d", 5}}));
}

TEST_F(OrderedDictionaryTest, LookupsByKey) {
    int value = -1;
    EXPECT_TRUE(dict.TryGetValue("c", value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(dict.TryGetValue("x", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(dict.ContainsKey("b"));
    EXPECT_FALSE(dict.ContainsKey("x"));
    EXPECT_EQ(dict.Get("a"), 2);
    dict.Get("a") = 7;
    EXPECT_EQ(dict[1], 7);
}

TEST_F(OrderedDictionaryTest, MissingKeysAndPositionsAreCatchableErrors) {
    EXPECT_THROW(dict.Get("x"), std::out_of_range);
    EXPECT_THROW(dict[3], std::out_of_range);
    EXPECT_THROW(dict[-1], std::out_of_range);
    EXPECT_THROW(dict.Keys()[3], std::out_of_range);
}

TEST_F(OrderedDictionaryTest, KeysAndValuesAreLiveViewsInKeyOrder) {
    auto keys = dict.Keys();
    auto values = dict.Values();
    dict.Remove("b");
    dict.Add("b", 9);
    EXPECT_EQ(keys.Count(), 3);
    EXPECT_EQ(keys[0], "a");
    std::vector<std::string> keyList;
    for (const std::string& key : keys) keyList.push_back(key);
    EXPECT_EQ(keyList, (std::vector<std::string>{"a", "c", "b"}));
    std::vector<int> seen;
    for (int v : values) seen.push_back(v);
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 9}));
    for (int& v : values) v *= 10;
    EXPECT_EQ(dict.Get("b"), 90);
}

TEST_F(OrderedDictionaryTest, ClearEmptiesKeysAndValues) {
    dict.Clear();
    EXPECT_EQ(dict.Count(), 0);
    EXPECT_FALSE(dict.ContainsKey("b"));
    EXPECT_TRUE(Walk(dict).empty());
    dict.Add("b", 1);
    EXPECT_EQ(Walk(dict), (Pairs{{"b", 1}}));
}

// Each change of the key list during a walk, made after the first element was read.
struct Change {
    const char* name;
    void (*apply)(Dictionary&);
};

void PrintTo(const Change& c, std::ostream* out) { *out << c.name; }

class OrderedDictionaryChangeTest : public OrderedDictionaryTest, public ::testing::WithParamInterface<Change> {};

TEST_P(OrderedDictionaryChangeTest, FailsEveryKindOfWalkAtItsNextStep) {
    auto pairs = [](Dictionary& d, auto change) {
        for (auto pair : d) change(pair.first);
    };
    auto keys = [](Dictionary& d, auto change) {
        for (const std::string& key : d.Keys()) change(key);
    };
    auto values = [](Dictionary& d, auto change) {
        for (int value : d.Values()) change(value);
    };
    auto once = [this](auto walk) {
        bool done = false;
        walk(dict, [&](const auto&) {
            if (!std::exchange(done, true)) GetParam().apply(dict);
        });
    };
    EXPECT_THROW(once(pairs), Platform::InvalidOperationException);
    Reset();
    EXPECT_THROW(once(keys), Platform::InvalidOperationException);
    Reset();
    EXPECT_THROW(once(values), Platform::InvalidOperationException);
}

INSTANTIATE_TEST_SUITE_P(KeyListChanges, OrderedDictionaryChangeTest,
                         ::testing::Values(Change{"Add", [](Dictionary& d) { d.Add("z", 0); }},
                                           Change{"SetOfANewKey", [](Dictionary& d) { d.Set("z", 0); }},
                                           Change{"Remove", [](Dictionary& d) { d.Remove("c"); }},
                                           Change{"Clear", [](Dictionary& d) { d.Clear(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrderedDictionaryTest, ChangeAfterTheLastElementStillFailsTheWalk) {
    EXPECT_THROW(
        {
            for (auto pair : dict)
                if (pair.first == "c") dict.Remove("b");
        },
        Platform::InvalidOperationException);
}

TEST_F(OrderedDictionaryTest, ReplacingAValueOrFailedChangesDoNotDisturbAWalk) {
    Pairs seen;
    for (auto [key, value] : dict) {
        dict.Set("c", 30);   // the value of a present key
        dict.Remove("x");    // nothing removed
        seen.emplace_back(key, value);
    }
    EXPECT_EQ(seen, (Pairs{{"b", 1}, {"a", 2}, {"c", 30}})) << "each value is read as its pair is produced";
}

class OrderedDictionaryAddTest : public Testing::LoggingTest {
protected:
    Testing::ConsoleCapture console;
};

TEST_F(OrderedDictionaryAddTest, AddingAPresentKeyFailsANonFatalAssertionAndKeepsTheFirstValue) {
    Dictionary dict;
    dict.Add("b", 1);
    dict.Add("a", 2);
    dict.Add("b", 5);
    EXPECT_EQ(Walk(dict), (Pairs{{"b", 1}, {"a", 2}}));
    auto failures = console.Matching("An element with the same key already exists: b");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].type, Platform::LogType::Error);
    EXPECT_NE(failures[0].text.find("(OrderedDictionary->Add:"), std::string::npos) << failures[0].text;
}

}  // namespace
