/*
 * Checks the text forms of an analytics parameter and the JSON of a list of them. One table holds
 * a row for each kind of value, and a parameterized test passes every row through three readers,
 * so a new kind needs just a new row. The readers differ on purpose for booleans and for a missing
 * value, and those rows pin the differences.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/gamedata/EventParam.h"
#include "sdk/tools/OstrelJson.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::GameData::EventParam;

// One value as each reader of a parameter sees it: the log line's text, the attribution SDK's
// text and the invariant text sampling compares.
struct ValueCase {
    const char* name;
    EventParam::Value value;
    const char* text;
    // No value here means the reader gives no text at all, which differs from an empty text.
    std::optional<std::string> attribution;
    const char* invariant;
};
void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.name; }

// The long value, 2 to the 40th, doesn't fit 32 bits. The float must print as 0.1, not as the
// 0.10000000149 it becomes when widened to double.
const ValueCase valueCases[] = {
    {"Int", std::int32_t{-3}, "k: -3", "-3", "-3"},
    {"Long", std::int64_t{1} << 40, "k: 1099511627776", "1099511627776", "1099511627776"},
    {"Float", 0.1f, "k: 0.1", "0.1", "0.1"},
    {"Double", 1e20, "k: 1E+20", "1E+20", "1E+20"},
    {"Text", std::string("blue \"sky\""), R"(k: "blue \"sky\"")", "blue \"sky\"", "blue \"sky\""},
    {"True", true, "k: True", "true", "True"},
    {"None", std::monostate{}, "k: null", std::nullopt, ""},
    {"List", Velmo::Ostrel::Tools::OstrelJson::Deserialize(R"([1, "a"])"), R"(k: [1,"a"])", R"([1,"a"])", R"([1,"a"])"},
};

class EventParamValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(EventParamValueTest, EachReaderSeesTheValueInItsForm) {
    const EventParam parameter("k", GetParam().value);
    EXPECT_EQ(parameter.ToString(), GetParam().text);
    EXPECT_EQ(parameter.ToAppsflyerParameter(),
              (std::pair<std::string, std::optional<std::string>>("k", GetParam().attribution)));
    EXPECT_EQ(parameter.ToInvariantString(), GetParam().invariant);
}

INSTANTIATE_TEST_SUITE_P(Values, EventParamValueTest, ::testing::ValuesIn(valueCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A parameter without a value keeps its place with a null instead of being dropped.
TEST(EventParamTest, AListIsWrittenAsKeyAndValueObjectsInOrder) {
    const EventParam parameters[] = {EventParam("level", 3), EventParam("name", "x"),
                                     EventParam("gone", EventParam::Value())};
    EXPECT_EQ(EventParam::ToJson(parameters),
              R"([{"key":"level","value":3},{"key":"name","value":"x"},{"key":"gone","value":null}])");
    EXPECT_EQ(EventParam::ToJson({}), "[]");
}

}  // namespace
}  // namespace SdkTests
