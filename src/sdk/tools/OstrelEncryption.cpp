#include "sdk/tools/OstrelEncryption.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/io/Base64.h"

namespace Velmo::Ostrel::Tools {

namespace {

using Key = std::array<std::uint32_t, 4>;

std::uint32_t ReadWord(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void WriteWord(std::uint32_t word, char* bytes) {
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((word >> (8 * i)) & 0xFF);
}

Key MakeKey(std::string_view text) {
    std::string doubled(text);
    while (doubled.size() < 16) doubled += doubled;
    const auto* bytes = reinterpret_cast<const unsigned char*>(doubled.data());
    return {ReadWord(bytes), ReadWord(bytes + 4), ReadWord(bytes + 8), ReadWord(bytes + 12)};
}

std::vector<std::uint32_t> ToWords(std::string_view data) {
    std::vector<std::uint32_t> words((data.size() + 3) / 4, 0);
    std::array<unsigned char, 4> piece{};
    for (std::size_t i = 0; i < words.size(); ++i) {
        piece.fill(0);
        std::memcpy(piece.data(), data.data() + 4 * i, std::min<std::size_t>(4, data.size() - 4 * i));
        words[i] = ReadWord(piece.data());
    }
    return words;
}

std::string FromWords(const std::vector<std::uint32_t>& words) {
    std::string bytes(words.size() * 4, '\0');
    for (std::size_t i = 0; i < words.size(); ++i) WriteWord(words[i], bytes.data() + 4 * i);
    return bytes;
}

std::uint32_t Mix(std::uint32_t y, std::uint32_t z, std::uint32_t sum, std::size_t p, std::uint32_t e, const Key& k) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

void EncipherWords(std::vector<std::uint32_t>& v, const Key& k) {
    const std::size_t n = v.size();
    std::uint32_t rounds = 6 + 52 / static_cast<std::uint32_t>(n);
    std::uint32_t sum = 0;
    std::uint32_t z = v[n - 1];
    do {
        sum += OstrelEncryption::DELTA;
        const std::uint32_t e = (sum >> 2) & 3;
        std::size_t p = 0;
        for (; p < n - 1; ++p) {
            const std::uint32_t y = v[p + 1];
            z = v[p] += Mix(y, z, sum, p, e, k);
        }
        const std::uint32_t y = v[0];
        z = v[n - 1] += Mix(y, z, sum, p, e, k);
    } while (--rounds != 0);
}

void DecipherWords(std::vector<std::uint32_t>& v, const Key& k) {
    const std::size_t n = v.size();
    std::uint32_t rounds = 6 + 52 / static_cast<std::uint32_t>(n);
    std::uint32_t sum = rounds * OstrelEncryption::DELTA;
    std::uint32_t y = v[0];
    do {
        const std::uint32_t e = (sum >> 2) & 3;
        std::size_t p = n - 1;
        for (; p > 0; --p) {
            const std::uint32_t z = v[p - 1];
            y = v[p] -= Mix(y, z, sum, p, e, k);
        }
        const std::uint32_t z = v[n - 1];
        y = v[0] -= Mix(y, z, sum, p, e, k);
        sum -= OstrelEncryption::DELTA;
    } while (--rounds != 0);
}

template <typename Cipher>
std::string Apply(std::string_view data, std::string_view key, Cipher cipher) {
    if (data.empty() || key.empty()) return std::string(data);
    std::vector<std::uint32_t> words = ToWords(data);
    if (words.size() < 2) return std::string(data);
    cipher(words, MakeKey(key));
    return FromWords(words);
}

}  // namespace

std::string OstrelEncryption::Encrypt(std::string_view data, std::string_view key) {
    return Apply(data, key, &EncipherWords);
}

std::string OstrelEncryption::Decrypt(std::string_view data, std::string_view key) {
    return Apply(data, key, &DecipherWords);
}

std::string OstrelEncryption::EncryptText(std::string_view text, std::string_view key) {
    if (text.empty() || key.empty()) return std::string(text);
    return Platform::IO::Base64::Encode(Encrypt(text, key));
}

std::string OstrelEncryption::DecryptText(std::string_view text, std::string_view key) {
    if (text.empty() || key.empty()) return std::string(text);
    return Decrypt(Platform::IO::Base64::Decode(text), key);
}

}  // namespace Velmo::Ostrel::Tools
