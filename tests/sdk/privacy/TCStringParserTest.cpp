/*
 * Tests TCStringParser against strings packed bit by bit from the shared field table, so the
 * expected offsets and values do not come from the parser itself. Typical() supplies the values,
 * BuildCore() packs them, and what the parser returns is compared with the same values. Two kinds
 * of failure are kept apart: a string that cannot be read gives zero, the epoch or no bits
 * together with a log line, while a width or start outside the allowed range throws. Log lines are
 * counted through the fixture's console, which has to be cleared before an exact count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/lang/DateTime.h"
#include "platform/object/Exceptions.h"
#include "sdk/SdkTest.h"
#include "sdk/privacy/TCStringParser.h"
#include "sdk/privacy/TCStringFields.h"

namespace SdkTests {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Velmo::Ostrel::Privacy::TCStringParser;

constexpr const char* UnreadableLine = "OSTREL/PRV: TCString cannot be read";

std::int64_t Deciseconds(const DateTime& utc) { return (utc.Ticks() - DateTime::UnixEpochTicks) / 1'000'000; }

// Shifting a 64-bit value by 64 is undefined in C++, hence the separate case. For other widths the
// subtraction fills the low bits: width 6 gives 64 - 1 = 63.
std::uint64_t AllOnes(int width) { return width == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1; }

// The field values of a consent given on 2024-03-01 12:34:56.7 UTC.
TCValues Typical() {
    const std::uint64_t when = Deciseconds(DateTime(2024, 3, 1, 12, 34, 56, 700, DateTimeKind::Utc));
    // Created lies 864,000 tenths of a second, one day, before LastUpdated, so reading one in
    // place of the other shows. Fields left out are written as 0. The purpose digits 1011111111
    // are 767, moved up 14 places to fill 24 bits: 12,566,528.
    return {{"Version", 2},          {"Created", when - 864'000},       {"LastUpdated", when},
            {"CmpId", 300},          {"CmpVersion", 7},                 {"ConsentScreen", 3},
            {"ConsentLanguage", Letters("DE")}, {"VendorListVersion", 88}, {"TcfPolicyVersion", 4},
            {"IsServiceSpecific", 1}, {"PurposesConsent", BitField("1011111111", 24)},
            {"PublisherCC", Letters("AA")}};
}

// The standard alphabet in place of the URL-safe one.
std::string Standard(std::string text) {
    std::replace(text.begin(), text.end(), '-', '+');
    std::replace(text.begin(), text.end(), '_', '/');
    return text;
}

class TCStringParserTest : public DevelopmentSdkTest {};

TEST_F(TCStringParserTest, EveryFieldReadsBackAtItsOffsetInTheFieldTable) {
    EXPECT_EQ(Offset("LastUpdated"), TCStringParser::LastUpdatedOffset);
    EXPECT_EQ(Offset("CmpId"), TCStringParser::CmpIdOffset);
    TCValues ones;
    for (const TCField& field : CoreFields) ones[std::string(field.name)] = AllOnes(field.width);
    // Alternating fields of ones and zeros show a field that reads into its neighbour.
    TCValues alternate;
    // Flipped before it is used, so Version gets 0, Created all ones, LastUpdated 0 and so on.
    bool set = true;
    for (const TCField& field : CoreFields) alternate[std::string(field.name)] = (set = !set) ? AllOnes(field.width) : 0;
    // Two of these sets have Version 0 and must still read back, so GetField may not depend on the
    // version.
    for (const TCValues& values : {Typical(), ones, alternate, TCValues{}}) {
        const std::string tcString = BuildCore(values);
        for (const TCField& field : CoreFields) {
            auto found = values.find(field.name);
            const std::uint64_t expected = found == values.end() ? 0 : found->second;
            EXPECT_EQ(TCStringParser::GetField(tcString, Offset(field.name), field.width),
                      static_cast<std::int64_t>(expected))
                << field.name << " of " << tcString;
        }
    }
    const std::string typical = BuildCore(Typical());
    EXPECT_EQ(TCStringParser::GetCMPId(typical), 300);
    const DateTime updated = TCStringParser::GetTCStringLastUpdateTime(typical);
    EXPECT_EQ(updated.Ticks(), DateTime(2024, 3, 1, 12, 34, 56, 700).Ticks());
    EXPECT_EQ(updated.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(TCStringParser::GetTCStringLastUpdateTime(BuildCore({{"CmpId", 1}})).Ticks(), DateTime::UnixEpochTicks)
        << "LastUpdated 0 is the epoch";
    EXPECT_EQ(console.Matching(UnreadableLine).size(), 0u);
}

TEST_F(TCStringParserTest, OnlyTheCoreSegmentIsReadWhateverItsPaddingAndAlphabet) {
    const std::string core = BuildCore(Typical());
    ASSERT_EQ(core.size() % 4, 0u) << "259 bits: 33 bytes, 44 characters";
    // The core's 44 characters need no padding, so extra bits produce the other lengths: 259 + 8 =
    // 267 bits round up to 34 bytes, 259 + 16 = 275 to 35.
    const std::string twoOver = BuildCore(Typical(), 8);     // 34 bytes: 46 characters, "==" to pad
    const std::string threeOver = BuildCore(Typical(), 16);  // 35 bytes: 47 characters, "=" to pad
    ASSERT_EQ(twoOver.size() % 4, 2u);
    ASSERT_EQ(threeOver.size() % 4, 3u);
    const std::string forms[] = {core,
                                 twoOver,
                                 threeOver,
                                 twoOver + "==",
                                 threeOver + "=",
                                 twoOver + "=",  // padded part way
                                 Standard(core),
                                 core + ".IFoEUQQgAIQwgIwQABAEAAAAAAAAAAA",
                                 core + ".not a segment!",
                                 core + "."};
    for (const std::string& tcString : forms) {
        EXPECT_TRUE(TCStringParser::IsReadable(tcString)) << tcString;
        EXPECT_EQ(TCStringParser::GetCMPId(tcString), 300) << tcString;
        EXPECT_EQ(TCStringParser::GetField(tcString, Offset("PurposesConsent"), 24),
                  static_cast<std::int64_t>(BitField("1011111111", 24)))
            << tcString;
    }
    // Whole bytes come back, fill bits included: 264 bits for the 259 written.
    EXPECT_EQ(TCStringParser::GetBitArray(core).size(), 33u * 8);
    EXPECT_EQ(TCStringParser::GetBitArray(threeOver).size(), 35u * 8);
    EXPECT_EQ(console.Matching(UnreadableLine).size(), 0u);
}

TEST_F(TCStringParserTest, AnUnreadableStringReadsLikeAnEmptyOneWithALogLine) {
    const std::string core = BuildCore(Typical());
    Platform::Vendors::BitWriter elevenBytes;
    // 6 + 36 + 36 + 10 make 88 bits, exactly 11 bytes, while CmpId takes bits 78 to 89, so its
    // last two are absent. LastUpdated ends at bit 77 and is complete, yet it is expected to read
    // as the epoch: such a string is unreadable as a whole.
    elevenBytes.Write(2, 6).Write(1, 36).Write(1, 36).Write(0, 10);  // stops two bits into the CMP id
    const std::string unreadable[] = {
        "not base64!",
        core.substr(0, 20) + "*" + core.substr(21),
        core + "A",           // one character over a multiple of 4: no byte ends there
        core + "===",         // too much padding
        "=" + core.substr(1),  // padding inside
        core.substr(0, 4) + " " + core.substr(4),
        elevenBytes.Base64Url(),
        "." + core,  // the core segment is the empty one before the first "."
    };
    for (const std::string& tcString : unreadable) {
        console.Clear();
        EXPECT_FALSE(TCStringParser::IsReadable(tcString)) << tcString;
        EXPECT_EQ(TCStringParser::GetCMPId(tcString), 0) << tcString;
        EXPECT_EQ(TCStringParser::GetTCStringLastUpdateTime(tcString).Ticks(), DateTime::UnixEpochTicks) << tcString;
        EXPECT_TRUE(TCStringParser::GetBitArray(tcString).empty()) << tcString;
        // Three of the four calls above return a value and three lines are expected. A log line
        // added to IsReadable would make four.
        EXPECT_EQ(console.Matching(UnreadableLine).size(), 3u) << "each read says so: " << tcString;
    }

    console.Clear();
    EXPECT_EQ(TCStringParser::GetCMPId(""), 0);
    EXPECT_EQ(TCStringParser::GetTCStringLastUpdateTime("").Ticks(), DateTime::UnixEpochTicks);
    EXPECT_FALSE(TCStringParser::IsReadable(""));
    EXPECT_TRUE(console.Matching(UnreadableLine).empty()) << "an empty string is no fault";

    // Bits 250 to 269 are asked of 264. The bits that do exist there are zeros in any case, so the
    // log line is what shows that the field was refused.
    EXPECT_EQ(TCStringParser::GetField(core, 250, 20), 0) << "a field past the segment's bits";
    EXPECT_EQ(console.Matching(UnreadableLine).size(), 1u);
}

// The result is a signed 64-bit number that must not turn negative, which leaves 63 bits. A bad
// width or start throws even though the string is readable, unlike the logged zero for a field
// past the end.
TEST_F(TCStringParserTest, FieldsAreLongsOfAtMost63Bits) {
    const std::string core = BuildCore(Typical());
    EXPECT_EQ(TCStringParser::GetField(core, 6, 0), 0);
    const std::vector<std::uint8_t> coreBits = TCStringParser::GetBitArray(core);
    EXPECT_EQ(TCStringParser::GetField(core, 0, 63), TCStringParser::BitArrayToLong(std::span(coreBits).first(63)));
    EXPECT_THROW(TCStringParser::GetField(core, 0, 64), Platform::ArgumentException);
    EXPECT_THROW(TCStringParser::GetField(core, -1, 6), Platform::ArgumentException);
    EXPECT_THROW(TCStringParser::GetField(core, 0, -1), Platform::ArgumentException);

    // Parentheses give a count and a value; braces would make vectors of two elements. The 64
    // zeros would fit as a number, but the limit is on the count of bits.
    const std::vector<std::uint8_t> none, five{1, 0, 1}, ones(63, 1), tooMany(64, 0);
    EXPECT_EQ(TCStringParser::BitArrayToLong(none), 0);
    EXPECT_EQ(TCStringParser::BitArrayToLong(five), 5);
    EXPECT_EQ(TCStringParser::BitArrayToLong(ones), INT64_MAX);
    EXPECT_THROW(TCStringParser::BitArrayToLong(tooMany), Platform::ArgumentException);
}

TEST_F(TCStringParserTest, DecodingGivesTheBytesTheBitsComeFrom) {
    EXPECT_EQ(TCStringParser::Decode(""), std::vector<std::uint8_t>{});
    // "g" is 32 and "A" is 0, giving 100000 000000: the first eight bits are 0x80 and the four
    // left over are dropped.
    EXPECT_EQ(TCStringParser::Decode("gA"), std::vector<std::uint8_t>{0x80});
    EXPECT_EQ(TCStringParser::Decode("-_8"), (std::vector<std::uint8_t>{0xfb, 0xff}));
    EXPECT_EQ(TCStringParser::Decode("+/8="), (std::vector<std::uint8_t>{0xfb, 0xff}));
    // Decode does not split segments, so the dot is just a character outside the alphabet.
    EXPECT_FALSE(TCStringParser::Decode("gA.gA"));
    EXPECT_FALSE(TCStringParser::Decode("g"));
    const std::string core = BuildCore(Typical());
    const std::vector<std::uint8_t> bytes = *TCStringParser::Decode(core);
    const std::vector<std::uint8_t> bits = TCStringParser::GetBitArray(core);
    ASSERT_EQ(bits.size(), bytes.size() * 8);
    // The highest bit of a byte comes first: bit 9 of the array is bit 6 of byte 1.
    for (std::size_t i = 0; i < bits.size(); ++i) ASSERT_EQ(bits[i], (bytes[i / 8] >> (7 - i % 8)) & 1) << i;
}

TEST_F(TCStringParserTest, PurposeConsentsGiveTheFourConsentModeFlags) {
    struct Case {
        const char* purposes;
        std::array<bool, 4> flags;  // ad storage, ads personalization, ads user data, analytics
    };
    // Digit n stands for purpose n, counted from 1. By position in the array, the cases show the
    // first flag falling with purpose 1, the second with 1 or 7, the third with 3 and the fourth
    // with 1 or 10. A digit that is missing or is not "1" refuses its purpose, but a wholly empty
    // string grants all four flags.
    const Case cases[] = {
        {"", {true, true, true, true}},
        {"1111111111", {true, true, true, true}},
        {"1111110111", {true, false, true, true}},  // purpose 7 refused
        {"0111111111", {false, false, true, false}},  // purpose 1 refused
        {"1101111111", {true, true, false, true}},  // purpose 3 refused
        {"1111111110", {true, true, true, false}},  // purpose 10 refused
        {"1111111", {true, true, true, false}},  // purposes 8 to 10 missing: refused
        {"1", {true, false, false, false}},
        {"0", {false, false, false, false}},
        {"1x11111111", {true, true, true, true}},  // only purposes 1, 3, 4, 7 and 10 count
        {"2222222222", {false, false, false, false}},
        {"11111111111111111111111", {true, true, true, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TCStringParser::GetConsentModeConsents(c.purposes), c.flags) << '"' << c.purposes << '"';
}

}  // namespace
}  // namespace SdkTests
