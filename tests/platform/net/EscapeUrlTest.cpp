/*
 * Compares EscapeURL's exact output with a table of texts. Because a blank turns into a plus, a
 * literal plus has to come out as %2B, and non-ASCII text is escaped byte by byte.
 */
#include <gtest/gtest.h>

#include "platform/net/WebRequest.h"

namespace {

TEST(EscapeUrlTest, LettersDigitsAndUnreservedMarksStayBlanksArePlusesAndTheRestIsPercentEncoded) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"Spyglade-1.0_beta~x", "Spyglade-1.0_beta~x"},
        {"a b", "a+b"},
        {"a+b&c=d#e", "a%2Bb%26c%3Dd%23e"},
        {"line\nbreak", "line%0Abreak"},
        {"\xC3\xBC", "%C3%BC"},  // ü in UTF-8
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Platform::WebRequest::EscapeURL(c.text), c.expected) << c.text;
}

}  // namespace
