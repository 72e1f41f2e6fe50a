#pragma once
// Reads the two consent strings a consent SDK keeps for the IAB Transparency and Consent Framework
// v2: from the TC string's core segment the last-updated time and the CMP id, and from the
// purpose-consents string the four consent-mode flags. Nothing is kept between calls; each call
// reads the text it is given afresh.
//
// The core segment is the TC string's first "."-separated segment: base64url text (RFC 4648,
// URL-safe alphabet) without padding. It is decoded as the standard decoder reads it once "-" is
// "+", "_" is "/" and "=" pads the text to a multiple of 4 characters (so both alphabets are taken
// and no other character is); its bits count from the most significant bit of the first byte, and
// each field is an unsigned big-endian number:
//
//   LastUpdated  bits 42 to 77   deciseconds since 1970-01-01 00:00 UTC
//   CmpId        bits 78 to 89   the id of the CMP that wrote the string
//
// A TC string whose core segment is not such text, or decodes to under 12 bytes (too short for the
// CMP id), reads like an empty one: no bits, every field 0, the time 1970-01-01 00:00 UTC; a
// Warning "PRV" line says so. So does a field that ends beyond the bits a segment holds. An empty
// string reads the same, without the line.
//
// The purpose-consents string holds one character per purpose, the one at index i for purpose
// i + 1; a purpose counts as consented when its character is "1", so a purpose the string is too
// short for counts as refused. Callable from any thread.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/lang/DateTime.h"

namespace Velmo::Ostrel::Privacy {

class TCStringParser {
public:
    TCStringParser() = delete;

    static constexpr int LastUpdatedOffset = 42;
    static constexpr int LastUpdatedLength = 36;
    static constexpr int CmpIdOffset = 78;
    static constexpr int CmpIdLength = 12;

    // Ad storage (purpose 1), ads personalization (purposes 1 and 7), ads user data (purposes 3
    // and 4), analytics (purposes 1 and 10); all four true for an empty string.
    static std::array<bool, 4> GetConsentModeConsents(std::string_view purposeConsents);

    static std::int64_t GetCMPId(std::string_view tcString);
    // Kind UTC.
    static Platform::DateTime GetTCStringLastUpdateTime(std::string_view tcString);
    // Bits [start, start + length) of the core segment. Throws ArgumentException for a negative
    // start or a length outside 0 to 63.
    static std::int64_t GetField(std::string_view tcString, int start, int length);
    // Every bit of the core segment, 0 or 1, eight per byte.
    static std::vector<std::uint8_t> GetBitArray(std::string_view tcString);
    // Whether the core segment can be read: base64 text of at least 12 bytes.
    static bool IsReadable(std::string_view tcString);

    // The bytes the text decodes to, as above; none when it is not base64 text.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
    // Bit k stands for 2^(n - 1 - k), n the number of bits; 0 for none. Throws ArgumentException
    // for more than 63 bits.
    static std::int64_t BitArrayToLong(std::span<const std::uint8_t> bits);
};

}  // namespace Velmo::Ostrel::Privacy
