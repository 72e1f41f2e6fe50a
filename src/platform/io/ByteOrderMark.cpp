/*
 * Converts file bytes to UTF-8 text and back, choosing the decoder by the mark the bytes begin
 * with. Decoding looks the mark up in a table, strips it and rebuilds UTF-16 or UTF-32 units as
 * code points, which are then written out as UTF-8. Encoding uses the same table to see whether a
 * text would be mistaken for marked bytes.
 */
#include "platform/io/ByteOrderMark.h"

#include <cstdint>

namespace Platform::IO::ByteOrderMark {

namespace {

constexpr char32_t Replacement = 0xFFFD;

enum class Encoding { Utf8, Utf16Le, Utf16Be, Utf32Le, Utf32Be };

struct Mark {
    std::string_view bytes;
    Encoding encoding;
};

// Named apart from the table because EncodeText writes it too. The marks carry explicit lengths,
// as those of UTF-32 hold zero bytes that would end a plain C string.
constexpr std::string_view Utf8Mark("\xEF\xBB\xBF", 3);

// UTF-32 LE before UTF-16 LE: its mark begins with the other's.
constexpr Mark Marks[] = {
    {std::string_view("\xFF\xFE\x00\x00", 4), Encoding::Utf32Le},
    {std::string_view("\x00\x00\xFE\xFF", 4), Encoding::Utf32Be},
    {Utf8Mark, Encoding::Utf8},
    {std::string_view("\xFF\xFE", 2), Encoding::Utf16Le},
    {std::string_view("\xFE\xFF", 2), Encoding::Utf16Be},
};

// Expects a code point up to 0x10FFFF that is no surrogate; the decoders replace others first. The
// lead byte tells the length and each following byte holds six bits: U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Takes the most significant byte first, so the bytes AC 20 read as little endian give 0x20AC. The
// caller makes sure that size bytes remain at pos.
std::uint32_t ReadUnit(std::string_view bytes, std::size_t pos, std::size_t size, bool bigEndian) {
    std::uint32_t unit = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // Without the unsigned cast, a byte from 0x80 up could be sign-extended and spoil the
        // higher bits.
        std::uint32_t byte = static_cast<unsigned char>(bytes[pos + (bigEndian ? i : size - 1 - i)]);
        unit = (unit << 8) | byte;
    }
    return unit;
}

bool IsHighSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos + 2 <= bytes.size()) {
        std::uint32_t unit = ReadUnit(bytes, pos, 2, bigEndian);
        pos += 2;
        // The next unit is only looked at, and consumed just when it completes the pair. After a
        // lone high surrogate it is therefore decoded in its own right.
        if (IsHighSurrogate(unit) && pos + 2 <= bytes.size()) {
            std::uint32_t low = ReadUnit(bytes, pos, 2, bigEndian);
            if (IsLowSurrogate(low)) {
                pos += 2;
                // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                continue;
            }
        }
        AppendUtf8(out, IsHighSurrogate(unit) || IsLowSurrogate(unit) ? Replacement : unit);
    }
    // An odd last byte is not dropped but shows as one replacement character.
    if (pos < bytes.size()) AppendUtf8(out, Replacement);
    return out;
}

std::string DecodeUtf32(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t pos = 0;
    for (; pos + 4 <= bytes.size(); pos += 4) {
        std::uint32_t unit = ReadUnit(bytes, pos, 4, bigEndian);
        bool valid = unit <= 0x10FFFF && !IsHighSurrogate(unit) && !IsLowSurrogate(unit);
        AppendUtf8(out, valid ? unit : Replacement);
    }
    // One to three leftover bytes give a single replacement character together.
    if (pos < bytes.size()) AppendUtf8(out, Replacement);
    return out;
}

const Mark* FindMark(std::string_view bytes) {
    // The first match wins, so the order of the table decides between marks that share a
    // beginning.
    for (const Mark& mark : Marks)
        if (bytes.starts_with(mark.bytes)) return &mark;
    return nullptr;
}

}  // namespace

std::string DecodeText(std::string_view bytes) {
    if (const Mark* mark = FindMark(bytes)) {
        // Just one mark is removed; a second one after it stays in the text, which EncodeText
        // relies on.
        std::string_view body = bytes.substr(mark->bytes.size());
        switch (mark->encoding) {
            case Encoding::Utf8: return std::string(body);
            case Encoding::Utf16Le: return DecodeUtf16(body, false);
            case Encoding::Utf16Be: return DecodeUtf16(body, true);
            case Encoding::Utf32Le: return DecodeUtf32(body, false);
            case Encoding::Utf32Be: return DecodeUtf32(body, true);
        }
    }
    return std::string(bytes);
}

std::string EncodeText(std::string_view text) {
    if (!FindMark(text)) return std::string(text);
    std::string bytes(Utf8Mark);
    return bytes.append(text);
}

}  // namespace Platform::IO::ByteOrderMark
