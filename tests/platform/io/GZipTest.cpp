/*
 * Compresses texts of different sizes and reads them back, then feeds the decompressor data with
 * extra bytes behind it, data that is cut or altered, and data that was never gzip. Bad input must
 * end in InvalidDataException, not in partial text.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/io/GZip.h"
#include "platform/object/Exceptions.h"

namespace {

using Platform::InvalidDataException;
using Platform::IO::GZip;

// A text long enough to span several of the inflater's output pieces.
std::string LargeText() {
    std::string text;
    // The running numbers make each entry differ; the loop stops once the text has reached 307200
    // bytes.
    for (int i = 0; text.size() < 300 * 1024; ++i)
        text += "{\"key" + std::to_string(i) + "\":" + std::to_string(i * 7) + "},";
    return text;
}

TEST(GZipTest, CompressedBytesAreOneMemberThatReadsBack) {
    for (const std::string& text :
         {std::string(), std::string("{\"a\":1}"), std::string("\0\x01\xff", 3), LargeText()}) {
        const std::string packed = GZip::Compress(text);
        EXPECT_TRUE(GZip::HasMagic(packed));
        // The third header byte names the compression method, and 8 is deflate.
        EXPECT_EQ(packed[2], '\x08') << "deflate";
        EXPECT_EQ(GZip::Decompress(packed), text) << text.size() << " bytes";
    }
}

TEST(GZipTest, WhatFollowsTheFirstMemberIsIgnored) {
    const std::string packed = GZip::Compress("first");
    EXPECT_EQ(GZip::Decompress(packed + std::string(3, '\0')), "first") << "a cipher's zero padding";
    EXPECT_EQ(GZip::Decompress(packed + GZip::Compress("second")), "first");
}

TEST(GZipTest, DamagedOrShortDataThrows) {
    const std::string packed = GZip::Compress(LargeText());
    std::string damaged = packed;
    damaged[damaged.size() / 2] ^= 0x55;
    damaged[damaged.size() / 2 + 1] ^= 0x55;
    std::string badCrc = packed;
    // A gzip member ends with a four-byte CRC and a four-byte length, so the sixth byte from the
    // end is in the CRC. The compressed data stays intact and just the checksum disagrees.
    badCrc[badCrc.size() - 6] ^= 0x01;
    for (const std::string& bad : {std::string(), std::string("\x1f\x8b", 2), packed.substr(0, packed.size() / 2),
                                   packed.substr(0, packed.size() - 1), damaged, badCrc, std::string("{\"a\":1}")})
        EXPECT_THROW(GZip::Decompress(bad), InvalidDataException) << bad.size() << " bytes";
}

TEST(GZipTest, TheMagicIsTheFirstTwoBytes) {
    EXPECT_TRUE(GZip::HasMagic(std::string("\x1f\x8b", 2)));
    EXPECT_FALSE(GZip::HasMagic(std::string("\x1f", 1)));
    EXPECT_FALSE(GZip::HasMagic("{}"));
    // The right bytes in the wrong order don't count.
    EXPECT_FALSE(GZip::HasMagic(std::string("\x8b\x1f", 2)));
}

}  // namespace
