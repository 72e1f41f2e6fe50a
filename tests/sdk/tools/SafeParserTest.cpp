#include <gtest/gtest.h>

#include <string>

#include "JsonTestSupport.h"
#include "sdk/tools/JsonException.h"
#include "sdk/tools/OstrelJson.h"

namespace {

using namespace JsonTest;
using Velmo::Ostrel::Tools::JsonException;
using Velmo::Ostrel::Tools::JsonKind;
using Velmo::Ostrel::Tools::OstrelJson;

struct ReadCase {
    std::string text;
    JsonObject tree;
};

void ExpectReads(const std::vector<ReadCase>& cases) {
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        const JsonObject tree = OstrelJson::Deserialize(c.text);
        EXPECT_EQ(tree, c.tree);
    }
}

TEST(SafeParserTest, StructureIsReadLeniently) {
    ExpectReads({
        {"", Empty()},
        {"   ", Empty()},
        {"\t\xE3\x80\x80\n", Empty()},  // ideographic space is white space too
        {"[1,2,]", Array({Int(1), Int(2)})},
        {"[,1,,2]", Array({Int(1), Int(2)})},
        {"[1 2]", Array({Int(1), Int(2)})},
        {"[]", Array({})},
        {"{}", Object({})},
        {"{,,\"a\":1,,\"b\":2,}", Object({{"a", Int(1)}, {"b", Int(2)}})},
        {"{\"a\" 1}", Empty()},
        // The broken object is an empty element; the 1 after it and its stray brace go on.
        {"[{\"a\" 1}]", Array({Empty(), Int(1), Empty()})},
        {"[abc]", Empty()},
        {"{\"a\":1,abc}", Empty()},
        {"[True,False,Null]", Array({Bool(true), Bool(false), Empty()})},
        {"[true,false,null]", Array({Bool(true), Bool(false), Empty()})},
        // The inner array empties at the word and the outer one ends at the inner one's bracket.
        {"[[1,abc],2]", Array({Empty()})},
        {"{\"a\":{\"b\" 2},\"c\":3}", Empty()},
        {"{\"a\":1,\"b\":2,\"a\":3}", Object({{"a", Int(3)}, {"b", Int(2)}})},
        {"{\"a\":abc}", Object({{"a", Empty()}})},
        {"[1]tail", Array({Int(1)})},
        {"5 6", Int(5)},
        {":", Empty()},
        {"[1,:,2]", Array({Int(1), Empty(), Int(2)})},
    });
}

TEST(SafeParserTest, NumbersReadPermissively) {
    ExpectReads({
        {"5", Int(5)},
        {"5.0", Real(5.0)},
        {"-17", Int(-17)},
        {"1e3", Real(1000.0)},
        {"2.5E-1", Real(0.25)},
        {"12abc", Int(0)},
        {"1.2.3", Real(0.0)},
        {"-", Int(0)},
        {"-5-", Int(0)},  // two signs
        {"5-", Int(-5)},  // a trailing sign
        {"9223372036854775807", Int(9223372036854775807)},
        {"9223372036854775808", Int(0)},
        {"123456789012345678901234567890", Int(0)},
        {"1e999", Real(std::numeric_limits<double>::infinity())},
        {"1e-999", Real(0.0)},
        {"-.5e1", Real(-5.0)},
        {"1.5e+", Real(0.0)},
        {"-nan(1e)", Real(0.0)},  // no word reads as NaN
        {"-inf.e", Real(0.0)},
        {"-Infinity", Int(0)},    // no point nor exponent: an integer word
        {"[0.1,-0.5]", Array({Real(0.1), Real(-0.5)})},
    });
}

TEST(SafeParserTest, TextsTakeEscapesAndAnyCharacter) {
    ExpectReads({
        {R"("plain")", Text("plain")},
        {R"("a\qb")", Text("ab")},
        {R"("\"\\\/\b\f\n\r\t")", Text("\"\\/\b\f\n\r\t")},
        {R"("\u00e9\u00E9")", Text("\xC3\xA9\xC3\xA9")},
        {R"("\u0000")", Text(std::string(1, '\0'))},
        {R"("\ud83d\ude00")", Text("\xF0\x9F\x98\x80")},  // a surrogate pair is one character
        {R"("\ud83dx")", Text("\xEF\xBF\xBDx")},         // a lone surrogate is U+FFFD
        {R"("\ude00\ud83d")", Text("\xEF\xBF\xBD\xEF\xBF\xBD")},
        {R"("\ud83d\u0041")", Text("\xEF\xBF\xBD" "A")},
        {"\"unterminated", Text("unterminated")},
        {"\"ends in a backslash\\", Text("ends in a backslash")},
        {"\"tab\tand line\nas they are\"", Text("tab\tand line\nas they are")},
        {"\"\xC3\xA9\xF0\x9F\x98\x80\"", Text("\xC3\xA9\xF0\x9F\x98\x80")},
        {"\"\xFF\xC3\"", Text("\xEF\xBF\xBD\xEF\xBF\xBD")},  // bytes that are not UTF-8
        {"\"\\\xC3\xA9x\"", Text("x")},                     // an unknown escape drops the whole character
        {"{\"k\xFF\":1}", Object({{"k\xEF\xBF\xBD", Int(1)}})},
    });
}

TEST(SafeParserTest, MemberNamesTakeWhateverStandsAsTheirQuote) {
    // The character where a name should start is taken as its opening quote.
    ExpectReads({
        {"{1\":2}", Object({{"", Int(2)}})},
        {"{x\":1}", Empty()},  // a word is no quote: the object is cut
        {"{]\"a\":1}", Object({{"a", Int(1)}})},
    });
}

TEST(SafeParserTest, TextEndingInsideAValueRaises) {
    for (const char* text : {"[1", "[", "{", "{\"a\"", "{\"a\":", "[1,", "{\"a\":1", "{\"a\": ", "\"\\u12", "\"\\u",
                             "[\"\\u00e", "{true"})
        EXPECT_THROW(OstrelJson::Deserialize(text), JsonException) << text;
    // Right after white space the end is an unknown word: the value is empty.
    for (const char* text : {"[1 ", "{ ", "[1, ", "[ "}) EXPECT_TRUE(OstrelJson::Deserialize(text).IsEmpty()) << text;
}

TEST(SafeParserTest, EscapesThatAreNotHexadecimalRaise) {
    for (const char* text : {R"("\u00g0")", R"("\u+123")", R"("\u 123")", R"("\ud83d\u12x4")"})
        EXPECT_THROW(OstrelJson::Deserialize(text), JsonException) << text;
}

TEST(SafeParserTest, NestingIsLimitedTo60Levels) {
    const JsonObject deepest = OstrelJson::Deserialize(Nested(60, "7"));
    const JsonObject* inner = &deepest;
    for (int level = 0; level < 60; ++level) {
        ASSERT_EQ(inner->Kind(), JsonKind::Array);
        inner = &inner->ArrayValue()[0];
    }
    EXPECT_EQ(*inner, Int(7));
    EXPECT_THROW(OstrelJson::Deserialize(Nested(61)), JsonException);
    EXPECT_THROW(OstrelJson::Deserialize(std::string(100'000, '[')), JsonException);
    std::string objects;
    for (int level = 0; level < 61; ++level) objects += "{\"a\":";
    EXPECT_THROW(OstrelJson::Deserialize(objects), JsonException);
}

}  // namespace
