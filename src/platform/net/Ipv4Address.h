#pragma once
// An IPv4 address, the four bytes in network order, and its dotted text.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

struct Ipv4Address {
    std::array<std::uint8_t, 4> bytes{};

    // "127.0.0.1"
    std::string ToString() const;
    // The address of a dotted-quad text ("10.0.0.1"); none for anything else (a host name).
    static std::optional<Ipv4Address> TryParse(std::string_view text);
    bool operator==(const Ipv4Address&) const = default;
};

}  // namespace Platform
