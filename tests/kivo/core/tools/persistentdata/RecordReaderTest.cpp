/*
 * Checks how RecordReader fills a C++ struct from parsed JSON: which key reaches which member,
 * which JSON kinds each member accepts, and what is refused. The two macros describe an enum's
 * names and a record's members, and the Read helper parses a text and passes the result to the
 * reader. Record starts with distinctive member values, so a kept default can be told from a value
 * that was read.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kivo/core/tools/persistentdata/RecordReader.h"

namespace RecordReaderTests {

enum class Kind { First = 0, Second = 1 };
KIVO_ENUM_NAMES(Kind, {Kind::First, "First"}, {Kind::Second, "Second"})

struct Inner {
    int Count = 4;
};
KIVO_READABLE_RECORD(Inner, Count)

struct Record {
    bool Flag = true;
    int Number = 7;
    float Ratio = 0.5f;
    // Starts with a text rather than empty, so that an absent key (text kept) and an explicit null
    // (member emptied) give different results.
    std::optional<std::string> Text = "default";
    Kind Kind_ = Kind::First;
    std::vector<Inner> Items;
    Kivo::Core::Types::Optional::OptionalValue<int> Maybe;
};
KIVO_READABLE_RECORD(Record, Flag, Number, Ratio, Text, Kind_, Items, Maybe)

namespace Reader = Kivo::Core::Tools::PersistentData::RecordReader;

Record Read(const char* json) { return Reader::Read<Record>(nlohmann::json::parse(json)); }

TEST(RecordReaderTest, MatchesMembersIgnoringCaseAndKeepsDefaultsOfAbsentOnes) {
    // Kind_ is filled from the key "_Kind" in any case. The empty object in "items" still makes an
    // element, which keeps its Count of 4.
    Record read = Read(R"({"flag": false, "NUMBER": 12, "unknown": 1, "_kind": "second", "items": [{}, {"count": 2}],
                          "Maybe": {"_HasValue": true, "_Value": 3}})");
    EXPECT_FALSE(read.Flag);
    EXPECT_EQ(read.Number, 12);
    EXPECT_EQ(read.Ratio, 0.5f);
    EXPECT_EQ(read.Text, std::optional<std::string>("default"));
    EXPECT_EQ(read.Kind_, Kind::Second);
    ASSERT_EQ(read.Items.size(), 2u);
    EXPECT_EQ(read.Items[0].Count, 4);
    EXPECT_EQ(read.Items[1].Count, 2);
    EXPECT_TRUE(read.Maybe.HasValue());
    EXPECT_EQ(read.Maybe.Value(), 3);
}

TEST(RecordReaderTest, AnExactMatchWinsOverOneIgnoringCase) {
    EXPECT_EQ(Read(R"({"number": 1, "Number": 2})").Number, 2);
}

TEST(RecordReaderTest, EnumsReadFromNamesNumbersAndNumbersAsText) {
    EXPECT_EQ(Read(R"({"_Kind": 1})").Kind_, Kind::Second);
    EXPECT_EQ(Read(R"({"_Kind": "1"})").Kind_, Kind::Second);
    // 9 has no enumerator, yet it is stored as it is, and NameOf then gives its digits. An unknown
    // name such as "Third" throws instead.
    EXPECT_EQ(Read(R"({"_Kind": 9})").Kind_, static_cast<Kind>(9)) << "a number is taken; validation judges it";
    EXPECT_EQ(Reader::NameOf(Kind::Second), "Second");
    EXPECT_EQ(Reader::NameOf(static_cast<Kind>(9)), "9");
}

TEST(RecordReaderTest, RefusesValuesOfTheWrongKind) {
    // The cases include a fraction and a number too large for an int. A real with no fraction
    // still counts as an integer, so 3.0 below reads as 3.
    for (const char* json : {R"({"Number": "12"})", R"({"Number": 1.5})", R"({"Number": null})", R"({"Flag": 1})",
                             R"({"_Kind": "Third"})", R"({"Items": {}})", R"([1])", R"({"Number": 99999999999})"}) {
        SCOPED_TRACE(json);
        EXPECT_ANY_THROW(Read(json));
    }
    EXPECT_EQ(Read(R"({"Number": 3.0, "Text": null})").Number, 3);
    EXPECT_EQ(Read(R"({"Text": null})").Text, std::nullopt);
}

TEST(RecordReaderTest, ARealBeyondItsFieldsRangeIsAnErrorNotInfinity) {
    // These values are finite as doubles but exceed the largest float, about 3.4028235e38, so the
    // check has to come before narrowing.
    for (const char* json : {R"({"Ratio": 1e39})", R"({"Ratio": -1e39})", R"({"Ratio": 3.5e38})"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(Read(json), Platform::FormatException);
    }
    // The largest float as its writer prints it is a little above it, and still reads as it.
    EXPECT_EQ(Read(R"({"Ratio": 3.4028235e38})").Ratio, std::numeric_limits<float>::max());
    EXPECT_EQ(Read(R"({"Ratio": -2.5})").Ratio, -2.5f);
    EXPECT_THROW(Reader::Read<double>(nlohmann::json(std::numeric_limits<double>::infinity())), Platform::FormatException);
    EXPECT_EQ(Reader::Read<double>(nlohmann::json(1e300)), 1e300);
}

}  // namespace RecordReaderTests
