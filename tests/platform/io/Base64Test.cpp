/*
 * Checks the encoder against fixed pairs in both directions, then a round trip of several
 * megabytes, and last that malformed text raises FormatException.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/io/Base64.h"
#include "platform/object/Exceptions.h"

namespace {

using Platform::FormatException;
using Platform::IO::Base64;

TEST(Base64Test, EncodesWithPaddingAndDecodesBack) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"\xfb\xff", "+/8="},
        {"Default", "RGVmYXVsdA=="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::Encode(c.bytes), c.text);
        EXPECT_EQ(Base64::Decode(c.text), c.bytes) << c.text;
    }
    std::string large;
    // Multiplying by 31 runs through all 256 byte values, and 5242880 bytes leave two over after
    // division by three, so the text ends in padding.
    for (int i = 0; i < 5 * (1 << 20); ++i) large += static_cast<char>(i * 31);
    EXPECT_EQ(Base64::Decode(Base64::Encode(large)), large);
}

TEST(Base64Test, TextThatIsNotBase64Throws) {
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v\n", "Zm 9v", "Zm-_", "=Zg=", "Zg==Zg=="})
        EXPECT_THROW(Base64::Decode(bad), FormatException) << bad;
}

}  // namespace
