#include "sdk/core/tools/Hash.h"

#include <openssl/sha.h>

#include <array>

namespace Velmo::Ostrel::Tools {

std::string Hash::GetSHA256Hash(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex(digest.size() * 2, '0');
    for (std::size_t i = 0; i < digest.size(); ++i) {
        hex[2 * i] = Digits[digest[i] >> 4];
        hex[2 * i + 1] = Digits[digest[i] & 0xF];
    }
    return hex;
}

}  // namespace Velmo::Ostrel::Tools
