/*
 * Pins down how the JSON value type converts between kinds, and how its arrays and dictionaries
 * behave. The accessors are called on values of fitting and unfitting kinds, and a kind that
 * cannot be converted gives false, zero or an empty container instead of an error. The trees come
 * from the short builder functions in JsonTestSupport.h, and failures print the value concerned as
 * compact text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "JsonTestSupport.h"
#include "sdk/tools/AnyValue.h"
#include "sdk/tools/JsonObject.h"

namespace {

using namespace JsonTest;
using Velmo::Ostrel::Tools::JsonDictionary;

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(JsonObjectTest, BoolValueAcceptsOneAndThreeWords) {
    for (const JsonObject& yes : {Bool(true), Int(1), Real(1.0), Text("true"), Text("on"), Text("1")})
        EXPECT_TRUE(yes.BoolValue()) << testing::PrintToString(yes);
    // Words must match exactly, so a capital letter or a leading blank makes them false, and a
    // number other than 1 is false even when it is not zero.
    for (const JsonObject& no : {Bool(false), Int(2), Int(0), Real(0.999), Real(NaN), Text("True"), Text(" true"),
                                 Text("yes"), Object({{"a", Int(1)}}), Array({Int(1)}), Empty()})
        EXPECT_FALSE(no.BoolValue()) << testing::PrintToString(no);
}

TEST(JsonObjectTest, IntegerAccessors) {
    struct Case {
        JsonObject value;
        std::int32_t asInt;
        std::int64_t asLong;
    };
    constexpr auto intMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto intMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto longMin = std::numeric_limits<std::int64_t>::min();
    constexpr auto longMax = std::numeric_limits<std::int64_t>::max();
    // 4294967297 is 2^32 + 1, so its low 32 bits are 1. Reals are cut towards zero, but text must
    // be a whole number: "1.5" gives 0, not 1. Finite reals out of range stop at the nearest
    // limit, while both infinities give the minimum, so infinity has to be told apart before the
    // range is applied.
    const Case cases[] = {
        {Empty(), 0, 0},
        {Bool(true), 1, 1},
        {Int(4294967297), 1, 4294967297},  // the low 32 bits
        {Int(-1), -1, -1},
        {Text("4294967297"), 1, 4294967297},
        {Text(" -12 "), -12, -12},
        {Text("1.5"), 0, 0},
        {Text("1,5"), 0, 0},
        {Text("x"), 0, 0},
        {Real(-2.7), -2, -2},
        {Real(2.7), 2, 2},
        {Real(1e20), intMax, longMax},  // saturated
        {Real(-1e20), intMin, longMin},
        {Real(Infinity), intMin, longMin},  // as on the original platform
        {Real(-Infinity), intMin, longMin},
        {Real(NaN), 0, 0},
        {Array({Int(1)}), 0, 0},
        {Object({}), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.IntValue(), c.asInt) << testing::PrintToString(c.value);
        EXPECT_EQ(c.value.LongValue(), c.asLong) << testing::PrintToString(c.value);
    }
}

TEST(JsonObjectTest, RealAccessors) {
    struct Case {
        JsonObject value;
        double asDouble;
        float asFloat;
    };
    // 16777217 is 2^24 + 1, one more than a float's 24 significant bits can hold, so it rounds to
    // 16777216. In text the comma is dropped as a group separator, making "1,5" 15, and
    // parentheses mean a negative number; the integer accessors read "1,5" as 0.
    const Case cases[] = {
        {Empty(), 0, 0},
        {Bool(true), 1, 1},
        {Int(16777217), 16777217.0, 16777216.0f},
        {Real(0.1), 0.1, 0.1f},
        {Real(1e300), 1e300, std::numeric_limits<float>::infinity()},
        {Text("0.1"), 0.1, 0.1f},
        {Text("1,5"), 15, 15},  // the most permissive style
        {Text("(2)"), -2, -2},
        {Text("x"), 0, 0},
        {Array({}), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.DoubleValue(), c.asDouble) << testing::PrintToString(c.value);
        EXPECT_EQ(c.value.FloatValue(), c.asFloat) << testing::PrintToString(c.value);
    }
}

TEST(JsonObjectTest, StringValueOfEveryKind) {
    EXPECT_EQ(Empty().StringValue(), "");
    // The capital T matters: BoolValue() does not accept the text "True", so a bool turned into
    // text this way does not read back as true.
    EXPECT_EQ(Bool(true).StringValue(), "True");
    EXPECT_EQ(Int(-5).StringValue(), "-5");
    EXPECT_EQ(Real(0.5).StringValue(), "0.5");
    EXPECT_EQ(Real(5.0).StringValue(), "5");
    EXPECT_EQ(Text("x").StringValue(), "x");
    EXPECT_EQ(Object({{"a", Int(1)}}).StringValue(), R"({"a":1})");
    EXPECT_EQ(Array({Int(1), Text("x")}).ToString(), R"([1,"x"])");
}

TEST(JsonObjectTest, ArraysAndObjectsAreSharedAndNeverNull) {
    const JsonObject array = Array({Int(1)});
    const JsonObject copy = array;
    // Equal addresses show that the copy refers to the same array instead of holding its own.
    EXPECT_EQ(&copy.ArrayValue(), &array.ArrayValue());
    EXPECT_TRUE(Int(1).ArrayValue().empty());
    EXPECT_TRUE(Array({}).DictValue().IsEmpty());
    EXPECT_EQ(Object({{"a", Int(1)}}).Value().TryGet<JsonDictionary>()->Count(), 1u);
    EXPECT_EQ(*Int(3).Value().TryGet<std::int64_t>(), 3);
    EXPECT_TRUE(Empty().Value().IsEmpty());
}

TEST(JsonObjectTest, LargeObjectsKeepOrderAndFindEveryKey) {
    JsonDictionary object;
    for (int i = 0; i < 100; ++i) object.Set("key" + std::to_string(i), Int(i));
    // Setting an existing key replaces its value at index 5 and leaves the count at 100.
    object.Set("key5", Int(-5));  // in its place
    ASSERT_EQ(object.Count(), 100u);
    EXPECT_EQ(object.begin()[5].second, Int(-5));
    for (int i = 0; i < 100; ++i) ASSERT_NE(object.Find("key" + std::to_string(i)), nullptr) << i;
    EXPECT_EQ(object.Find("key100"), nullptr);
    EXPECT_TRUE(object.Remove("key0"));
    EXPECT_FALSE(object.Remove("key0"));
    EXPECT_EQ(object.begin()->first, "key1");
    // Removing key0 moved key99 from index 99 to 98, so lookup by key must still be right after
    // positions shift.
    EXPECT_EQ(*object.Find("key99"), Int(99));
}

}  // namespace
