#include "sdk/privacy/TCStringParser.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/object/Exceptions.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"

namespace Velmo::Ostrel::Privacy {

namespace {

using Core::Internal::Tag;

// The six bits of a character of either alphabet, or -1.
constexpr std::array<std::int8_t, 256> SextetTable = [] {
    std::array<std::int8_t, 256> table{};
    table.fill(-1);
    for (int i = 0; i < 26; ++i) {
        table['A' + i] = static_cast<std::int8_t>(i);
        table['a' + i] = static_cast<std::int8_t>(26 + i);
    }
    for (int i = 0; i < 10; ++i) table['0' + i] = static_cast<std::int8_t>(52 + i);
    table['+'] = table['-'] = 62;
    table['/'] = table['_'] = 63;
    return table;
}();

int Sextet(char c) { return SextetTable[static_cast<unsigned char>(c)]; }

std::string_view CoreSegment(std::string_view tcString) { return tcString.substr(0, tcString.find('.')); }

// The characters that carry bits (the text without the "=" at its end), when the text is base64
// once padded to a multiple of 4: at most two "=" in all, none inside.
std::optional<std::string_view> DataCharacters(std::string_view segment) {
    std::size_t data = segment.size();
    while (data > 0 && segment[data - 1] == '=') --data;
    const std::size_t padded = (segment.size() + 3) / 4 * 4;
    if (padded - data > 2) return std::nullopt;
    int invalid = 0;  // the sign bit of any -1, without a branch per character
    for (std::size_t i = 0; i < data; ++i) invalid |= Sextet(segment[i]);
    if (invalid < 0) return std::nullopt;
    return segment.substr(0, data);
}

// Whole bytes only: the bits of a last partial character belong to no byte.
std::size_t DecodedBytes(std::string_view data) { return data.size() * 6 / 8; }

int BitAt(std::string_view data, std::size_t bit) { return (Sextet(data[bit / 6]) >> (5 - bit % 6)) & 1; }

void ReportUnreadable(std::string_view what) {
    Core::Log::Warning(Tag::PRIVACY, fmt::format("TCString cannot be read ({0}); it counts as an empty one", what));
}

// A core segment holds at least the fields up to the CMP id: 90 bits, 12 bytes.
constexpr std::size_t ShortestSegmentBytes = (TCStringParser::CmpIdOffset + TCStringParser::CmpIdLength + 7) / 8;

// The data characters of a readable core segment that holds `bits` bits, else none (logged
// unless the string is empty).
std::optional<std::string_view> Readable(std::string_view tcString, std::size_t bits) {
    if (tcString.empty()) return std::nullopt;
    std::optional<std::string_view> data = DataCharacters(CoreSegment(tcString));
    if (!data) {
        ReportUnreadable("not base64url text");
        return std::nullopt;
    }
    const std::size_t bytes = DecodedBytes(*data);
    if (bytes < ShortestSegmentBytes || bytes * 8 < bits) {
        ReportUnreadable(fmt::format("{0} bytes, too short for {1} bits", bytes,
                                     std::max(bits, ShortestSegmentBytes * 8)));
        return std::nullopt;
    }
    return data;
}

}  // namespace

std::array<bool, 4> TCStringParser::GetConsentModeConsents(std::string_view purposeConsents) {
    if (purposeConsents.empty()) return {true, true, true, true};
    auto consented = [&](std::size_t purpose) {
        return purpose <= purposeConsents.size() && purposeConsents[purpose - 1] == '1';
    };
    return {consented(1), consented(1) && consented(7), consented(3) && consented(4), consented(1) && consented(10)};
}

std::int64_t TCStringParser::GetCMPId(std::string_view tcString) { return GetField(tcString, CmpIdOffset, CmpIdLength); }

Platform::DateTime TCStringParser::GetTCStringLastUpdateTime(std::string_view tcString) {
    const std::int64_t deciseconds = GetField(tcString, LastUpdatedOffset, LastUpdatedLength);
    return Platform::DateTime(Platform::DateTime::UnixEpochTicks + deciseconds * Platform::DateTime::TicksPerMillisecond * 100,
                              Platform::DateTimeKind::Utc);
}

std::int64_t TCStringParser::GetField(std::string_view tcString, int start, int length) {
    if (start < 0 || length < 0 || length > 63)
        throw Platform::ArgumentException(
            fmt::format("A field starts at bit 0 or later and is 0 to 63 bits long, not {0} and {1}.", start, length));
    if (length == 0) return 0;
    const std::size_t end = static_cast<std::size_t>(start) + static_cast<std::size_t>(length);
    std::optional<std::string_view> data = Readable(tcString, end);
    if (!data) return 0;
    // A character's bits at a time: the part of the first and last character inside the field.
    std::uint64_t value = 0;
    for (std::size_t bit = static_cast<std::size_t>(start); bit < end;) {
        const std::size_t offset = bit % 6;
        const std::size_t take = std::min<std::size_t>(6 - offset, end - bit);
        const std::uint64_t sextet = static_cast<std::uint64_t>(Sextet((*data)[bit / 6]));
        value = (value << take) | ((sextet >> (6 - offset - take)) & ((1u << take) - 1));
        bit += take;
    }
    return static_cast<std::int64_t>(value);
}

std::vector<std::uint8_t> TCStringParser::GetBitArray(std::string_view tcString) {
    std::optional<std::string_view> data = Readable(tcString, 0);
    if (!data) return {};
    std::vector<std::uint8_t> bits(DecodedBytes(*data) * 8);
    for (std::size_t bit = 0; bit < bits.size(); ++bit) bits[bit] = static_cast<std::uint8_t>(BitAt(*data, bit));
    return bits;
}

bool TCStringParser::IsReadable(std::string_view tcString) {
    std::optional<std::string_view> data = DataCharacters(CoreSegment(tcString));
    return !tcString.empty() && data && DecodedBytes(*data) >= ShortestSegmentBytes;
}

std::optional<std::vector<std::uint8_t>> TCStringParser::Decode(std::string_view text) {
    std::optional<std::string_view> data = DataCharacters(text);
    if (!data) return std::nullopt;
    std::vector<std::uint8_t> bytes(DecodedBytes(*data));
    for (std::size_t bit = 0; bit < bytes.size() * 8; ++bit)
        bytes[bit / 8] = static_cast<std::uint8_t>(bytes[bit / 8] | (BitAt(*data, bit) << (7 - bit % 8)));
    return bytes;
}

std::int64_t TCStringParser::BitArrayToLong(std::span<const std::uint8_t> bits) {
    if (bits.size() > 63) throw Platform::ArgumentException(fmt::format("{0} bits do not fit a long.", bits.size()));
    std::int64_t value = 0;
    for (std::uint8_t bit : bits) value = (value << 1) | (bit & 1);
    return value;
}

}  // namespace Velmo::Ostrel::Privacy
