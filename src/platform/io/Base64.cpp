/*
 * Converts between bytes and Base64 text by handing OpenSSL one bounded piece after another and
 * joining the results in a string sized beforehand. Decoding first checks the whole text, since
 * the block decoder is laxer about blanks than the rule kept here.
 */
#include "platform/io/Base64.h"

#include <openssl/evp.h>

#include <limits>

#include "platform/object/Exceptions.h"

namespace Platform::IO {

namespace {

// OpenSSL's block calls take int lengths: longer data goes in pieces of whole groups.
constexpr std::size_t EncodePiece = 3 * (1 << 20);
// A multiple of four, so no group is split between pieces and padding can occur only in the last
// one.
constexpr std::size_t DecodePiece = 4 * (1 << 20);

bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

void CheckShape(std::string_view text) {
    if (text.size() % 4 != 0) throw FormatException("Base64 text must be whole groups of four characters.");
    // At most two "=" are counted as padding; a third one, as in "A===", is then met by the loop
    // below and refused as outside the alphabet.
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    for (std::size_t i = 0; i + padding < text.size(); ++i)
        if (!InAlphabet(text[i])) throw FormatException("Base64 text holds a character outside its alphabet.");
}

const unsigned char* Unsigned(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    std::size_t written = 0;
    for (std::size_t at = 0; at < bytes.size(); at += EncodePiece) {
        const std::string_view piece = bytes.substr(at, EncodePiece);
        // OpenSSL also writes a zero byte after the text, which its count leaves out. The next
        // piece overwrites it, and after the last piece it falls on the string's own terminator.
        written += static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + written),
                                                            Unsigned(piece), static_cast<int>(piece.size())));
    }
    text.resize(written);
    return text;
}

std::string Base64::Decode(std::string_view text) {
    CheckShape(text);
    std::string bytes(text.size() / 4 * 3, '\0');
    std::size_t written = 0;
    for (std::size_t at = 0; at < text.size(); at += DecodePiece) {
        const std::string_view piece = text.substr(at, DecodePiece);
        const int count = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data() + written), Unsigned(piece),
                                          static_cast<int>(piece.size()));
        if (count < 0) throw FormatException("Base64 text could not be read.");
        written += static_cast<std::size_t>(count);
    }
    // The block decoder writes a zero byte for each padding character.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // "TQ==" decodes to three bytes, of which the two from padding are cut, leaving one. Empty
    // text skips the loop and gives an empty string.
    bytes.resize(written - padding);
    return bytes;
}

}  // namespace Platform::IO
