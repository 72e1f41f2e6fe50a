/*
 * Packs integers of chosen bit widths into bytes and checks the count, the bytes and the base64url
 * text, then does the same at a higher level with the consent core segment built from such fields.
 * Values or widths that do not fit must throw rather than be cut short, since one wrong width
 * would shift the fields after it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/object/Exceptions.h"
#include "platform/vendors/consent/BitWriter.h"
#include "platform/vendors/consent/TCFCoreSegment.h"

namespace {

using Platform::Vendors::BitWriter;
using Platform::Vendors::TCFCoreSegment;

// The fifth row traced: 11, 000, 11111 and 101010111100 join to 22 bits, two zero bits fill the
// last byte, and the result is c7 ea f0, or "x-rw" in groups of six.
TEST(BitWriterTest, FieldsPackMostSignificantBitFirstAndTheTextIsBase64UrlWithoutPadding) {
    struct Field {
        std::uint64_t value;
        int width;
    };
    struct Case {
        std::vector<Field> fields;
        std::vector<std::uint8_t> bytes;
        const char* text;
    };
    const Case cases[] = {
        {{}, {}, ""},
        {{{1, 1}}, {0x80}, "gA"},
        {{{2, 6}}, {0x08}, "CA"},  // a TC string's version 2 is its first letter, "C"
        {{{0xfb, 8}, {0xff, 8}}, {0xfb, 0xff}, "-_8"},
        {{{0x3, 2}, {0x0, 3}, {0x1f, 5}, {0xabc, 12}}, {0xc7, 0xea, 0xf0}, "x-rw"},
        {{{~std::uint64_t{0}, 64}}, {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}, "__________8"},
        {{{0, 0}, {5, 3}}, {0xa0}, "oA"},
    };
    for (const Case& c : cases) {
        BitWriter bits;
        int width = 0;
        for (const Field& field : c.fields) {
            bits.Write(field.value, field.width);
            width += field.width;
        }
        EXPECT_EQ(bits.BitCount(), width) << c.text;
        EXPECT_EQ(bits.Bytes(), c.bytes) << c.text;
        EXPECT_EQ(bits.Base64Url(), c.text);
    }
}

// Widths run from 0 to 64. 4 needs three bits, and a field of no width holds nothing but 0. A
// refused write must leave the count unchanged.
TEST(BitWriterTest, AValueThatDoesNotFitItsFieldIsRefused) {
    BitWriter bits;
    EXPECT_THROW(bits.Write(4, 2), Platform::ArgumentException);
    EXPECT_THROW(bits.Write(1, 0), Platform::ArgumentException);
    EXPECT_THROW(bits.Write(0, 65), Platform::ArgumentException);
    EXPECT_THROW(bits.Write(0, -1), Platform::ArgumentException);
    EXPECT_EQ(bits.BitCount(), 0) << "nothing was written";
}

TEST(BitWriterTest, ACoreSegmentRefusesFieldsItCannotHold) {
    TCFCoreSegment segment;
    EXPECT_EQ(segment.Encode().size(), 44u) << "259 bits in 33 bytes";
    segment.consentLanguage = "en";
    EXPECT_THROW(segment.Encode(), Platform::ArgumentException);
    segment.consentLanguage = "ENG";
    EXPECT_THROW(segment.Encode(), Platform::ArgumentException);
    // A fresh segment before the next bad field, so that each throw has a single cause. 4096 is
    // one more than twelve bits hold, and bit 12 lies just past flags 0 to 11.
    segment = TCFCoreSegment();
    segment.cmpId = 4096;
    EXPECT_THROW(segment.Encode(), Platform::ArgumentException);
    segment = TCFCoreSegment();
    segment.created = -1;
    EXPECT_THROW(segment.Encode(), Platform::ArgumentException);
    segment = TCFCoreSegment();
    segment.specialFeatureOptIns = 1u << 12;
    EXPECT_THROW(segment.Encode(), Platform::ArgumentException);
}

}  // namespace
