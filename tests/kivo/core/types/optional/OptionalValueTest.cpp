/*
 * Checks OptionalValue, which keeps a flag and a plain value side by side, in memory and through
 * JSON. The flag alone decides presence, while the value stays readable and may be something other
 * than the default even when the flag is false. Equality, hashing, editing and reading JSON all
 * work on this pair, so several tests look at an empty optional with a value left in it. Malformed
 * JSON must surface as an nlohmann type_error.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "kivo/core/types/optional/OptionalValue.h"
#include "platform/object/Exceptions.h"

namespace {

using Kivo::Core::Types::Optional::OptionalValue;
using Json = nlohmann::ordered_json;

OptionalValue<int> Read(std::string_view text) { return Json::parse(text).get<OptionalValue<int>>(); }

TEST(OptionalValueTest, Text) {
    EXPECT_EQ(OptionalValue<int>::Null().ToString(), "No Value");
    EXPECT_EQ(OptionalValue<int>(0).ToString(), "0");
    EXPECT_EQ(OptionalValue<bool>(true).ToString(), "True");
    EXPECT_EQ(OptionalValue<float>(2.5f).ToString(), "2.5");
}

TEST(OptionalValueTest, WritingTheValueMakesItPresentAndReadingNeverFails) {
    OptionalValue<int> optional;
    EXPECT_FALSE(optional.HasValue());
    // Value on an empty optional gives the default without throwing, so only HasValue can tell a
    // missing 0 from a real one.
    EXPECT_EQ(optional.Value(), 0);
    EXPECT_EQ(optional.Or(7), 7);
    optional.SetValue(3);
    EXPECT_TRUE(optional.HasValue());
    EXPECT_EQ(optional.Or(7), 3);
    optional = OptionalValue<int>::Null();
    EXPECT_FALSE(optional.HasValue());
}

TEST(OptionalValueTest, Equality) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        OptionalValue<float> a, b;
        bool equal;
    };
    // Equality differs from that of float: NaN equals NaN, so such values can be found again by
    // comparison. An empty optional and a present 0 store the same number but differ by flag.
    const Case cases[] = {
        {OptionalValue<float>::Null(), OptionalValue<float>(), true},
        {OptionalValue<float>(), OptionalValue<float>(0.0f), false},
        {OptionalValue<float>(nan), OptionalValue<float>(nan), true},
        {OptionalValue<float>(0.0f), OptionalValue<float>(-0.0f), true},
        {OptionalValue<float>(1.0f), OptionalValue<float>(1.0f), true},
        {OptionalValue<float>(1.0f), OptionalValue<float>(2.0f), false},
        {OptionalValue<float>(nan), OptionalValue<float>(1.0f), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.ToString() << " vs " << c.b.ToString();
        EXPECT_EQ(c.a != c.b, !c.equal);
        // Equal values must hash alike, or hashed lookups would miss them. This matters for 0.0
        // and -0.0, whose bits differ. Unequal values may share a hash, so nothing is checked for
        // them.
        if (c.equal) {
            EXPECT_EQ(c.a.GetHashCode(), c.b.GetHashCode()) << c.a.ToString();
        }
    }
    // The tags ask for NaNs with different payloads, which must still count as equal.
    EXPECT_TRUE(OptionalValue<double>(std::nan("")) == OptionalValue<double>(std::nan("1")));
}

TEST(OptionalValueTest, EmptyOptionalsCompareTheirStoredValuesToo) {
    // Null() stores 0, so an empty optional holding 5 differs from it although neither has a
    // value. Compare HasValue when only presence matters.
    EXPECT_NE(Read(R"({"_HasValue":false,"_Value":5})"), OptionalValue<int>::Null());
    EXPECT_EQ(Read(R"({"_HasValue":false,"_Value":0})"), OptionalValue<int>::Null());
}

TEST(OptionalValueTest, ConversionToStdOptional) {
    EXPECT_EQ(static_cast<std::optional<int>>(OptionalValue<int>()), std::nullopt);
    // Converts implicitly, and a present 0 stays present; the conversion goes by the flag and not
    // by the value.
    std::optional<int> present = OptionalValue<int>(0);
    EXPECT_EQ(present, 0);
}

TEST(OptionalValueTest, EditChangesTheValueInPlaceAndKeepsTheFlag) {
    OptionalValue<int> empty;
    // The unary plus turns the lambda into a plain function pointer. The edit works on the stored
    // default, 0 + 4 = 4, yet the optional stays empty; SetValue is what raises the flag.
    empty.Edit(4, +[](int& value, int add) { value += add; });
    EXPECT_FALSE(empty.HasValue());
    EXPECT_EQ(empty.Value(), 4);

    OptionalValue<int> present(1);
    present.Edit(4, +[](int& value, int add) { value += add; });
    EXPECT_EQ(present, OptionalValue<int>(5));

    // nullptr says nothing about the argument type, so it is spelt out as int.
    EXPECT_THROW(present.Edit<int>(1, nullptr), Platform::NullReferenceException);
}

TEST(OptionalValueTest, JsonMembersAreWrittenFlagFirst) {
    EXPECT_EQ(Json(OptionalValue<int>(5)).dump(), R"({"_HasValue":true,"_Value":5})");
    EXPECT_EQ(Json(OptionalValue<int>()).dump(), R"({"_HasValue":false,"_Value":0})");
    // Plain nlohmann::json sorts members by name, and _HasValue comes before _Value, so the text
    // is the same as with ordered_json.
    EXPECT_EQ(nlohmann::json(OptionalValue<bool>(true)).dump(), R"({"_HasValue":true,"_Value":true})");
}

TEST(OptionalValueTest, ReadingSetsBothFieldsAndOnlyTheFlagDecides) {
    OptionalValue<int> flagFalse = Read(R"({"_HasValue":false,"_Value":5})");
    EXPECT_FALSE(flagFalse.HasValue());
    // Or goes by the flag and returns the fallback 7, while Value still shows the stored 5.
    EXPECT_EQ(flagFalse.Or(7), 7);
    EXPECT_EQ(flagFalse.Value(), 5);

    // A missing flag reads as false and a missing value as the default; member order and unknown
    // members make no difference.
    EXPECT_FALSE(Read(R"({"_Value":5})").HasValue());
    EXPECT_EQ(Read(R"({"_HasValue":true})"), OptionalValue<int>(0));
    EXPECT_EQ(Read(R"({"_Value":9,"_HasValue":true,"extra":1})"), OptionalValue<int>(9));
}

TEST(OptionalValueTest, ReadingReplacesWhatWasThere) {
    OptionalValue<int> optional(3);
    // get_to fills an existing object. An empty JSON object must reset both fields, or the old 3
    // would survive the load.
    Json::parse("{}").get_to(optional);
    EXPECT_EQ(optional, OptionalValue<int>());
}

TEST(OptionalValueTest, RoundTripInsideARecord) {
    std::map<std::string, OptionalValue<bool>> record{{"a", true}, {"b", OptionalValue<bool>::Null()}};
    Json written = record;
    // An empty entry is written with its default value instead of being left out, so the key "b"
    // survives the round trip.
    EXPECT_EQ(written.dump(), R"({"a":{"_HasValue":true,"_Value":true},"b":{"_HasValue":false,"_Value":false}})");
    EXPECT_EQ((Json::parse(written.dump()).get<std::map<std::string, OptionalValue<bool>>>()), record);
}

TEST(OptionalValueTest, MalformedJsonIsACatchableError) {
    // The top level must be an object. Even null is refused and does not stand for an empty
    // optional.
    EXPECT_THROW(Read("5"), nlohmann::json::type_error);
    EXPECT_THROW(Read("null"), nlohmann::json::type_error);
    EXPECT_THROW(Read(R"({"_HasValue":"yes"})"), nlohmann::json::type_error);
    EXPECT_THROW(Read(R"({"_HasValue":true,"_Value":"five"})"), nlohmann::json::type_error);
}

}  // namespace
