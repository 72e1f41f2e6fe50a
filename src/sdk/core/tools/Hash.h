#pragma once
// Digests of texts, as lower-case hexadecimal text: two digits per byte of the digest, in byte
// order. Callable from any thread.

#include <string>
#include <string_view>

namespace Velmo::Ostrel::Tools {

class Hash {
public:
    enum class Algorithm { SHA256, SHA512 };

    Hash() = delete;

    // The digest of the text's UTF-8 bytes under the algorithm.
    static std::string GetHash(Algorithm algorithm, std::string_view input);
    // 64 hex digits.
    static std::string GetSHA256Hash(std::string_view input) { return GetHash(Algorithm::SHA256, input); }
    // 128 hex digits.
    static std::string GetSHA512Hash(std::string_view input) { return GetHash(Algorithm::SHA512, input); }
};

}  // namespace Velmo::Ostrel::Tools
