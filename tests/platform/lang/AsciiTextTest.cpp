#include <gtest/gtest.h>

#include "platform/lang/AsciiText.h"

namespace {

using namespace Platform::AsciiText;

// Only A to Z change case: other bytes, UTF-8 ones included, stay as they are.
TEST(AsciiTextTest, OnlyTheAsciiLettersChangeCase) {
    EXPECT_TRUE(EqualsIgnoringCase("Content-TYPE", "content-type"));
    EXPECT_FALSE(EqualsIgnoringCase("true", "tru"));
    EXPECT_FALSE(EqualsIgnoringCase("\xC3\x84", "\xC3\xA4")) << "Ä and ä are not ASCII";
    EXPECT_EQ(ToLower("DE-Ä_1"), "de-\xC3\x84_1");
    EXPECT_EQ(Capitalized("ADMOB"), "Admob");
    EXPECT_EQ(Capitalized(""), "");
}

}  // namespace
