#include "sdk/tools/OstrelEncryption.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/io/Base64.h"

namespace Velmo::Ostrel::Tools {

namespace {

using Key = std::array<std::uint32_t, 4>;

std::uint32_t ByteSwapped(std::uint32_t word) {
    return (word >> 24) | ((word >> 8) & 0xFF00u) | ((word << 8) & 0xFF0000u) | (word << 24);
}

// A little-endian word at bytes, in one load or store.
std::uint32_t ReadWord(const unsigned char* bytes) {
    std::uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    return std::endian::native == std::endian::little ? word : ByteSwapped(word);
}

void WriteWord(std::uint32_t word, unsigned char* bytes) {
    if constexpr (std::endian::native != std::endian::little) word = ByteSwapped(word);
    std::memcpy(bytes, &word, sizeof word);
}

Key MakeKey(std::string_view text) {
    std::string doubled(text);
    while (doubled.size() < 16) doubled += doubled;
    const auto* bytes = reinterpret_cast<const unsigned char*>(doubled.data());
    return {ReadWord(bytes), ReadWord(bytes + 4), ReadWord(bytes + 8), ReadWord(bytes + 12)};
}

// The payload's words, read and written where they lie.
class Words {
public:
    explicit Words(std::string& bytes)
        : _bytes(reinterpret_cast<unsigned char*>(bytes.data())), _count(bytes.size() / 4) {}

    std::size_t Count() const { return _count; }
    std::uint32_t operator[](std::size_t i) const { return ReadWord(_bytes + 4 * i); }
    void Set(std::size_t i, std::uint32_t word) { WriteWord(word, _bytes + 4 * i); }

private:
    unsigned char* _bytes;
    std::size_t _count;
};

std::uint32_t Mix(std::uint32_t y, std::uint32_t z, std::uint32_t sum, std::size_t p, std::uint32_t e, const Key& k) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

void EncipherWords(Words v, const Key& k) {
    const std::size_t n = v.Count();
    std::uint32_t rounds = 6 + 52 / static_cast<std::uint32_t>(n);
    std::uint32_t sum = 0;
    std::uint32_t z = v[n - 1];
    do {
        sum += OstrelEncryption::DELTA;
        const std::uint32_t e = (sum >> 2) & 3;
        std::size_t p = 0;
        for (; p < n - 1; ++p) {
            z = v[p] + Mix(v[p + 1], z, sum, p, e, k);
            v.Set(p, z);
        }
        z = v[n - 1] + Mix(v[0], z, sum, p, e, k);
        v.Set(n - 1, z);
    } while (--rounds != 0);
}

void DecipherWords(Words v, const Key& k) {
    const std::size_t n = v.Count();
    std::uint32_t rounds = 6 + 52 / static_cast<std::uint32_t>(n);
    std::uint32_t sum = rounds * OstrelEncryption::DELTA;
    std::uint32_t y = v[0];
    do {
        const std::uint32_t e = (sum >> 2) & 3;
        std::size_t p = n - 1;
        for (; p > 0; --p) {
            y = v[p] - Mix(y, v[p - 1], sum, p, e, k);
            v.Set(p, y);
        }
        y = v[0] - Mix(y, v[n - 1], sum, p, e, k);
        v.Set(0, y);
        sum -= OstrelEncryption::DELTA;
    } while (--rounds != 0);
}

template <typename Cipher>
void ApplyInPlace(std::string& data, std::string_view key, Cipher cipher) {
    // Fewer than two words cannot be mixed.
    if (data.size() <= 4 || key.empty()) return;
    data.resize((data.size() + 3) / 4 * 4, '\0');
    cipher(Words(data), MakeKey(key));
}

}  // namespace

void OstrelEncryption::EncryptInPlace(std::string& data, std::string_view key) {
    ApplyInPlace(data, key, &EncipherWords);
}

void OstrelEncryption::DecryptInPlace(std::string& data, std::string_view key) {
    ApplyInPlace(data, key, &DecipherWords);
}

std::string OstrelEncryption::Encrypt(std::string_view data, std::string_view key) {
    std::string bytes(data);
    EncryptInPlace(bytes, key);
    return bytes;
}

std::string OstrelEncryption::Decrypt(std::string_view data, std::string_view key) {
    std::string bytes(data);
    DecryptInPlace(bytes, key);
    return bytes;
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
