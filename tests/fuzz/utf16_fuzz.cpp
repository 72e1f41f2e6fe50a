// The UTF-8 / UTF-16 text helpers over arbitrary bytes. The decoded characters, encoded back to
// UTF-8, give text that decodes to the same characters (the input itself when it was well
// formed); the unit count, the units walked and the prefixes agree with each other.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "platform/lang/Utf16.h"

namespace {

using namespace Platform;

// Encodes by hand rather than through the helpers under test, so an error there is not mirrored
// here. U+20AC takes the three-byte branch: the top bits give E2, the middle six 82 and the last
// six AC. Surrogates and values above U+10FFFF are not checked for.
void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // U+1F600 comes out as F0 9F 98 80.
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// What one walk over a text yields: units is its length in UTF-16, where one character may take
// two, and wellFormed turns false at the first replaced byte and stays so.
struct Decoded {
    std::vector<char32_t> characters;
    std::size_t units = 0;
    bool wellFormed = true;
};

Decoded Decode(std::string_view text) {
    Decoded decoded;
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf16::Character c = Utf16::DecodeAt(text, pos);
        // A character of zero bytes would keep the loop in place forever, and one reaching past
        // the end would let the walk leave the text.
        if (c.bytes == 0 || pos + c.bytes > text.size()) Fuzzing::Fail("DecodeAt", "a character past the text");
        // A genuine U+FFFD in the text takes three bytes, so a replacement that used up only one
        // marks a malformed byte.
        const bool replaced = c.codePoint == Utf16::Replacement && c.bytes == 1;
        decoded.wellFormed = decoded.wellFormed && !replaced;
        decoded.characters.push_back(c.codePoint);
        decoded.units += c.Units();
        pos += c.bytes;
    }
    return decoded;
}

void CheckCounts(std::string_view text, const Decoded& decoded) {
    Fuzzing::RequireSame(Utf16::Length(text), decoded.units, "Length");
    std::size_t walked = 0;
    Utf16::ForEachUnit(text, [&walked](char16_t) { ++walked; });
    Fuzzing::RequireSame(walked, decoded.units, "ForEachUnit");
    // Half the units can fall inside a surrogate pair. For a text of one such character, units is
    // 2 and the limit 1, so the prefix must be empty rather than split the pair.
    for (std::size_t maxUnits : {std::size_t{0}, std::size_t{1}, decoded.units / 2, decoded.units}) {
        const std::size_t bytes = Utf16::PrefixBytes(text, maxUnits);
        if (bytes > text.size()) Fuzzing::Fail("PrefixBytes", "past the text");
        const std::size_t units = Utf16::Length(text.substr(0, bytes));
        if (units > maxUnits) Fuzzing::Fail("PrefixBytes", "more units than asked for");
        // The prefix stops only where the next character does not fit.
        if (bytes < text.size() && units + Utf16::DecodeAt(text, bytes).Units() <= maxUnits)
            Fuzzing::Fail("PrefixBytes", "stopped before a character that fits");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Decoded decoded = Decode(text);
    CheckCounts(text, decoded);
    std::string encoded;
    for (char32_t c : decoded.characters) AppendUtf8(encoded, c);
    // Malformed text cannot match its input: a lone FF byte is decoded as U+FFFD and written back
    // as three bytes.
    if (decoded.wellFormed) Fuzzing::RequireSame(std::string(text), encoded, "well-formed text encoded back");
    const Decoded again = Decode(encoded);
    // This comparison holds for malformed input too, since the replacements are now real
    // characters in the encoded text.
    if (again.characters != decoded.characters) Fuzzing::Fail("decode of the encoded text", "other characters");
    CheckCounts(encoded, again);
    return 0;
}
