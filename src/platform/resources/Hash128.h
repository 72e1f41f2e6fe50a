#pragma once
// A 128-bit content hash, as bundle manifests announce it: read from 32 hexadecimal digits (either
// case), printed back as 32 lower-case ones. Text that does not read gives the zero hash, and the
// zero hash counts as invalid.

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

struct Hash128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    static Hash128 Parse(std::string_view hex);
    bool isValid() const { return high != 0 || low != 0; }
    std::string ToString() const;
    bool operator==(const Hash128&) const = default;
};

}  // namespace Platform
