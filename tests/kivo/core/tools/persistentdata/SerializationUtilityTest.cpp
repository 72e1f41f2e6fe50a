/*
 * Pins the text format that SerializationUtility gives each kind of value, and what its decoders
 * accept or refuse. Integers, booleans and strings at the top level have plain forms of their own,
 * while dates, lists, records and null references are JSON. Encode and Decode fetch the default
 * function for a type and apply it at once, so most tests are tables of texts and expected values.
 * The date tests also depend on the process's time zone, which the TimeZone guard sets and puts
 * back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kivo/core/tools/persistentdata/PersistentRecord.h"
#include "kivo/core/tools/persistentdata/SerializationUtility.h"
#include "kivo/core/types/optional/OptionalValue.h"
#include "platform/lang/DateTime.h"
#include "platform/object/Exceptions.h"

namespace {

using Kivo::Core::Tools::PersistentData::SerializationUtility;
using Kivo::Core::Types::Optional::OptionalValue;
using Platform::DateTime;
using Platform::DateTimeKind;

struct SampleState {
    int Level = 1;
    std::string Name;
    OptionalValue<int> Best;
    std::vector<std::int64_t> Times;
    bool Done = false;
    // Lets a round trip compare the whole record at once, so a member that is lost in either
    // direction fails the test.
    bool operator==(const SampleState&) const = default;
};
KIVO_PERSISTENT_RECORD(SampleState, Level, Name, Best, Times, Done)

template <typename T>
std::string Encode(const T& value) {
    return SerializationUtility<T>::GetSerializer()(value);
}

template <typename T>
T Decode(const std::string& text) {
    return SerializationUtility<T>::GetDeserializer()(text);
}

enum class Outcome { Value, FormatError, OverflowError };

template <typename Integer>
struct ParseCase {
    const char* text;
    Outcome outcome;
    // Only read for Outcome::Value; the error cases leave it out.
    Integer value = 0;
};

template <typename Integer>
void ExpectParses(const std::vector<ParseCase<Integer>>& cases) {
    // The text is added to every message because all cases of a table fail on the same few lines.
    for (const ParseCase<Integer>& c : cases) {
        switch (c.outcome) {
            case Outcome::Value: EXPECT_EQ(Decode<Integer>(c.text), c.value) << "'" << c.text << "'"; break;
            case Outcome::FormatError:
                EXPECT_THROW(Decode<Integer>(c.text), Platform::FormatException) << "'" << c.text << "'";
                break;
            case Outcome::OverflowError:
                EXPECT_THROW(Decode<Integer>(c.text), Platform::OverflowException) << "'" << c.text << "'";
                break;
        }
    }
}

TEST(SerializationUtilityTest, IntegersEncodeAsPlainDecimal) {
    EXPECT_EQ(Encode<std::int32_t>(0), "0");
    EXPECT_EQ(Encode<std::int32_t>(42), "42");
    EXPECT_EQ(Encode<std::int32_t>(-42), "-42");
    EXPECT_EQ(Encode<std::int32_t>(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(Encode<std::int64_t>(1'000'000'000'000), "1000000000000");
    // The extremes are checked by a round trip, so both directions must cover the full 64-bit
    // range, including the minimum, whose magnitude has no positive counterpart.
    for (std::int64_t extreme : {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()})
        EXPECT_EQ(Decode<std::int64_t>(Encode<std::int64_t>(extreme)), extreme);
}

TEST(SerializationUtilityTest, Int32TextsDecodeInTheIntegerStyle) {
    using O = Outcome;
    // Form is judged before range: twenty nines followed by "x" is a format error, while nines
    // alone overflow. Leading zeros don't count towards the range, and white space is allowed
    // around the number but not inside it or after the sign. The literal with the other minus sign
    // is split in two because a hex escape would otherwise take the digits 42 as its own.
    ExpectParses<std::int32_t>({
        {"42", O::Value, 42},
        {"042", O::Value, 42},
        {"+42", O::Value, 42},
        {" 42 ", O::Value, 42},
        {"\t\r\n42\v\f", O::Value, 42},
        {"-42", O::Value, -42},
        {"-0", O::Value, 0},
        {"2147483647", O::Value, 2147483647},
        {"-2147483648", O::Value, std::numeric_limits<std::int32_t>::min()},
        {"0000000000000000000000042", O::Value, 42},
        {"4 2", O::FormatError},
        {"42.0", O::FormatError},
        {"1,000", O::FormatError},
        {"", O::FormatError},
        {"   ", O::FormatError},
        {"abc", O::FormatError},
        {"+", O::FormatError},
        {"-", O::FormatError},
        {"+-1", O::FormatError},
        {"- 1", O::FormatError},
        {"0x10", O::FormatError},
        {"\xE2\x88\x92" "42", O::FormatError},  // a minus sign that is not the invariant hyphen-minus
        {"99999999999999999999x", O::FormatError},
        {"2147483648", O::OverflowError},
        {"-2147483649", O::OverflowError},
        {"99999999999999999999999", O::OverflowError},
    });
}

TEST(SerializationUtilityTest, Int64TextsDecodeWithTheWiderRange) {
    using O = Outcome;
    // 18446744073709551616 is 2 to the 64th, which would wrap to 0 in 64-bit arithmetic, so
    // overflow must be noticed while the digits are added up.
    ExpectParses<std::int64_t>({
        {"2147483648", O::Value, 2147483648LL},
        {" -9223372036854775808", O::Value, std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775807 ", O::Value, std::numeric_limits<std::int64_t>::max()},
        {"9223372036854775808", O::OverflowError},
        {"-9223372036854775809", O::OverflowError},
        {"18446744073709551616", O::OverflowError},
        {"1e3", O::FormatError},
    });
}

TEST(SerializationUtilityTest, BooleansAreOneAndZero) {
    EXPECT_EQ(Encode(true), "1");
    EXPECT_EQ(Encode(false), "0");
    struct Case {
        const char* text;
        bool value;
    };
    // Only the exact text "1" is true. Everything else is false without an error, even "true" and
    // " 1", so white space is not trimmed here as it is for integers.
    for (Case c : {Case{"1", true}, Case{"0", false}, Case{"true", false}, Case{"True", false}, Case{" 1", false},
                   Case{"1 ", false}, Case{"", false}, Case{"01", false}})
        EXPECT_EQ(Decode<bool>(c.text), c.value) << "'" << c.text << "'";
}

TEST(SerializationUtilityTest, TextsAreStoredUnchanged) {
    // A string on its own gets no quotes or escapes, unlike one inside a list, and an empty string
    // stays empty.
    for (std::string text : {std::string("line\nbreak \"quoted\" \\ {}"), std::string(), std::string("\xC3\xA9t\xC3\xA9")}) {
        EXPECT_EQ(Encode(text), text);
        EXPECT_EQ(Decode<std::string>(text), text);
    }
}

// Sets the device's time zone for one test.
class TimeZone {
public:
    // The old value is copied into a string before setenv, which may invalidate the pointer from
    // getenv. tzset then makes the C library take up the new zone.
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) _old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    // A variable that was absent is removed again rather than set to an empty text, which is a
    // different setting.
    ~TimeZone() {
        if (_old)
            setenv("TZ", _old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _old;
};

TEST(SerializationUtilityTest, DateTimesAreRoundTripJsonStrings) {
    // POSIX zone texts count the offset westward, so "IST-5:30" lies east of UTC and is printed as
    // +05:30.
    TimeZone zone("IST-5:30");
    // A tick is 100 nanoseconds, so 5'000'000 ticks make half a second and 1 tick is the seventh
    // decimal.
    const std::int64_t base = DateTime(2024, 5, 1, 9, 4, 6).Ticks();
    struct Case {
        std::int64_t fractionTicks;
        DateTimeKind kind;
        const char* json;
    };
    // The kind chooses the suffix: Z for Utc, nothing for Unspecified, the zone's offset for
    // Local. Trailing zeros of the fraction are dropped, and with no fraction the point goes too.
    const Case cases[] = {
        {5'000'000, DateTimeKind::Utc, "\"2024-05-01T09:04:06.5Z\""},
        {0, DateTimeKind::Utc, "\"2024-05-01T09:04:06Z\""},
        {1'234'567, DateTimeKind::Unspecified, "\"2024-05-01T09:04:06.1234567\""},
        {1'200'000, DateTimeKind::Unspecified, "\"2024-05-01T09:04:06.12\""},
        {1, DateTimeKind::Unspecified, "\"2024-05-01T09:04:06.0000001\""},
        {0, DateTimeKind::Local, "\"2024-05-01T09:04:06+05:30\""},
    };
    for (const Case& c : cases) {
        DateTime value(base + c.fractionTicks, c.kind);
        EXPECT_EQ(Encode(value), c.json);
        DateTime back = Decode<DateTime>(c.json);
        EXPECT_EQ(back.Ticks(), value.Ticks()) << c.json;
        // Checked apart from the ticks, since the same clock reading under another kind has equal
        // ticks.
        EXPECT_EQ(back.Kind(), c.kind) << c.json;
    }
}

TEST(SerializationUtilityTest, AnOffsetIsReadAsTheSameInstantInLocalTime) {
    TimeZone zone("EST5");
    // 12:00 at +02:00 is 10:00 UTC, which is 05:00 in a zone five hours behind. "EST5" names no
    // summer time, so the offset stays -05:00 in May.
    DateTime read = Decode<DateTime>("\"2024-05-01T12:00:00+02:00\"");
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
    EXPECT_EQ(read.Ticks(), DateTime(2024, 5, 1, 5, 0, 0).Ticks());
    EXPECT_EQ(Encode(read), "\"2024-05-01T05:00:00-05:00\"");
}

TEST(SerializationUtilityTest, MalformedDateTimesFailToDecode) {
    // The cases are a date without a time, month 13, a point with no digits, eight decimals where
    // seven is the most a tick can hold, text after the Z, and JSON that is no string.
    for (const char* json : {"\"2024-05-01\"", "\"2024-13-01T00:00:00Z\"", "\"2024-05-01T09:04:06.Z\"",
                             "\"2024-05-01T09:04:06.12345678\"", "\"2024-05-01T09:04:06Zx\"", "12", "null"})
        EXPECT_ANY_THROW(Decode<DateTime>(json)) << json;
}

TEST(SerializationUtilityTest, ListsAreIndentedJsonArrays) {
    // Written lists use two spaces of indentation and one element per line, except that an empty
    // list stays on one line. Reading accepts any JSON white space.
    EXPECT_EQ(Encode(std::vector<int>{1, 2}), "[\n  1,\n  2\n]");
    EXPECT_EQ(Encode(std::vector<int>{}), "[]");
    EXPECT_EQ(Encode(std::vector<std::string>{"a\"b"}), "[\n  \"a\\\"b\"\n]");
    EXPECT_EQ(Decode<std::vector<std::int64_t>>(" [ 1,\n\t9223372036854775807 ] "),
              (std::vector<std::int64_t>{1, 9223372036854775807LL}));
}

TEST(SerializationUtilityTest, ANoneReferenceIsJsonNullBothWays) {
    using List = std::shared_ptr<std::vector<int>>;
    using Record = std::shared_ptr<SampleState>;
    EXPECT_EQ(Encode(List()), "null");
    // null gives an empty pointer, not a pointer to an empty list, so the two states stay distinct
    // in storage.
    EXPECT_EQ(Decode<List>("null"), nullptr);
    EXPECT_EQ(Encode(Record()), "null");
    EXPECT_EQ(Decode<Record>(" null "), nullptr);
    List held = Decode<List>("[3]");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(*held, std::vector<int>{3});
    EXPECT_EQ(Encode(held), "[\n  3\n]");
}

TEST(SerializationUtilityTest, ARecordIsAnObjectOfItsMembersInOrder) {
    SampleState state;
    state.Level = 3;
    state.Name = "x";
    state.Best = OptionalValue<int>(7);
    state.Times = {5};
    // The exact text is compared because member order follows the order given to
    // KIVO_PERSISTENT_RECORD, not the alphabet. Renaming a member changes its key, and stored
    // texts with the old key would then be skipped as unknown.
    EXPECT_EQ(Encode(state),
              "{\n"
              "  \"Level\": 3,\n"
              "  \"Name\": \"x\",\n"
              "  \"Best\": {\n"
              "    \"_HasValue\": true,\n"
              "    \"_Value\": 7\n"
              "  },\n"
              "  \"Times\": [\n"
              "    5\n"
              "  ],\n"
              "  \"Done\": false\n"
              "}");
    EXPECT_EQ(Decode<SampleState>(Encode(state)), state);
}

TEST(SerializationUtilityTest, MissingRecordMembersKeepTheirConstructedValueAndUnknownOnesAreSkipped) {
    // Best has its flag but no "_Value", so it holds a value of 0. The unknown member is skipped
    // together with everything nested in it.
    SampleState read = Decode<SampleState>(R"({"Name": "n", "Unknown": [1, {"a": 2}], "Best": {"_HasValue": true}})");
    EXPECT_EQ(read.Level, 1);
    EXPECT_EQ(read.Name, "n");
    EXPECT_TRUE(read.Best.HasValue());
    EXPECT_EQ(read.Best.Value(), 0);
    EXPECT_TRUE(read.Times.empty());
}

TEST(SerializationUtilityTest, JsonThatDoesNotFitFailsToDecode) {
    // Text after a complete object is refused too, so "{} {}" fails although its first part would
    // decode.
    for (const char* text : {"[]", "{\"Level\": \"three\"}", "{} {}", "{\"Level\": 1} x", "not json", "", "{"})
        EXPECT_ANY_THROW(Decode<SampleState>(text)) << text;
}

// A number is read into a member only when it fits there: casting 1e100 to an int would be
// undefined, and 4294967297 would come back as 1.
TEST(SerializationUtilityTest, ANumberOutsideItsMembersRangeFailsToDecode) {
    using Ints = std::vector<int>;
    // The range holds for reals as well as integers: 2147483648.0 is one above the largest int and
    // is refused like 2147483648.
    for (const char* text : {"[744E83]", "[2147483648]", "[-2147483649]", "[4294967297]", "[2147483648.0]", "[-1e300]"})
        EXPECT_THROW(Decode<Ints>(text), nlohmann::json::out_of_range) << text;
    EXPECT_THROW(Decode<SampleState>(R"({"Level": 1e10})"), nlohmann::json::out_of_range);
    EXPECT_THROW(Decode<std::vector<std::uint8_t>>("[256]"), nlohmann::json::out_of_range);
    // A plain cast would turn -1 into 255 and 256 into 0, both of which look like valid bytes.
    EXPECT_THROW(Decode<std::vector<std::uint8_t>>("[-1]"), nlohmann::json::out_of_range);
    EXPECT_THROW(Decode<std::vector<float>>("[1e39]"), nlohmann::json::out_of_range);
    // This is one above the signed maximum but still fits an unsigned 64-bit integer, so parsing
    // succeeds and the range check has to catch it.
    EXPECT_THROW(Decode<std::vector<std::int64_t>>("[9223372036854775808]"), nlohmann::json::out_of_range);
    EXPECT_THROW(Decode<std::vector<std::int64_t>>("[9.3e18]"), nlohmann::json::out_of_range);

    // Fractions are cut towards zero and the result decides the range: 2147483647.5 becomes
    // 2147483647 and fits, and -0.5 becomes 0. RecordReader differs here, as it refuses 1.5 for an
    // int.
    EXPECT_EQ(Decode<Ints>("[2147483647, -2147483648, -2147483648.0, 2147483647.5, -0.5]"),
              (Ints{2147483647, -2147483648, -2147483648, 2147483647, 0}));
    EXPECT_EQ(Decode<std::vector<std::uint8_t>>("[0, 255, -0.5, 255.5]"), (std::vector<std::uint8_t>{0, 255, 0, 255}));
    // The largest unsigned 64-bit integer has no exact double. Both sides round to the same
    // neighbour, so they compare equal.
    EXPECT_EQ(Decode<std::vector<double>>("[1e300, 18446744073709551615]"),
              (std::vector<double>{1e300, 18446744073709551615.0}));
    EXPECT_EQ(Decode<std::vector<std::int64_t>>("[-9223372036854775808, -9.2e18]"),
              (std::vector<std::int64_t>{std::numeric_limits<std::int64_t>::min(), -9200000000000000000LL}));
}

TEST(SerializationUtilityTest, EachDirectionTakesTheCallersFunctionOnItsOwn) {
    // Only the encoder is replaced; the decoder is still the default one and expects "5", not
    // "#5". A caller who changes the stored form has to supply both.
    auto encode = SerializationUtility<int>::GetSerializer([](const int& v) { return "#" + std::to_string(v); });
    auto decode = SerializationUtility<int>::GetDeserializer();
    EXPECT_EQ(encode(5), "#5");
    EXPECT_EQ(decode("5"), 5);
    auto custom = SerializationUtility<SampleState>::GetDeserializer([](const std::string&) {
        SampleState state;
        state.Level = 9;
        return state;
    });
    EXPECT_EQ(custom("anything").Level, 9);
    EXPECT_EQ(SerializationUtility<SampleState>::GetSerializer()(SampleState{}).front(), '{');
}

}  // namespace
