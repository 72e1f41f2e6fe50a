#pragma once
// An IPv4 address, the four bytes in network order, and its dotted text.

#include <array>
#include <cstdint>
#include <string>

namespace Platform {

struct Ipv4Address {
    std::array<std::uint8_t, 4> bytes{};

    // "127.0.0.1"
    std::string ToString() const;
    bool operator==(const Ipv4Address&) const = default;
};

}  // namespace Platform
