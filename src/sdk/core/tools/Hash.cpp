/*
 * Computes a digest with OpenSSL into a stack buffer and spells it out through Hex.
 */
#include "sdk/core/tools/Hash.h"

#include <openssl/sha.h>

#include <array>

namespace Velmo::Ostrel::Tools {

namespace {
std::string Hex(const unsigned char* digest, std::size_t size) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex(size * 2, '0');
    for (std::size_t i = 0; i < size; ++i) {
        // The high half of the byte comes first: 0x2f becomes '2', then 'f'.
        hex[2 * i] = Digits[digest[i] >> 4];
        hex[2 * i + 1] = Digits[digest[i] & 0xF];
    }
    return hex;
}
}  // namespace

std::string Hash::GetHash(Algorithm algorithm, std::string_view input) {
    // The one-shot digests keep no object beyond the call.
    std::array<unsigned char, SHA512_DIGEST_LENGTH> digest{};
    const auto* bytes = reinterpret_cast<const unsigned char*>(input.data());
    if (algorithm == Algorithm::SHA512) {
        SHA512(bytes, input.size(), digest.data());
        return Hex(digest.data(), SHA512_DIGEST_LENGTH);
    }
    // The buffer has room for the longer digest; this one fills the first 32 bytes, so Hex must be
    // given its own length, or zeros would follow.
    SHA256(bytes, input.size(), digest.data());
    return Hex(digest.data(), SHA256_DIGEST_LENGTH);
}

}  // namespace Velmo::Ostrel::Tools
