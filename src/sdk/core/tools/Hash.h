#pragma once
// Digests of texts, as lower-case hexadecimal text. Callable from any thread.

#include <string>
#include <string_view>

namespace Velmo::Ostrel::Tools {

class Hash {
public:
    Hash() = delete;

    // The SHA-256 digest of the text's UTF-8 bytes: 64 lower-case hex digits.
    static std::string GetSHA256Hash(std::string_view text);
};

}  // namespace Velmo::Ostrel::Tools
