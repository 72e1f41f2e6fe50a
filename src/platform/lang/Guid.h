#pragma once
// A GUID: 16 bytes, kept in the order its text shows them (the first byte gives the first two
// hexadecimal digits). NewGuid makes a random one of version 4 (RFC 4122: the version nibble 4,
// the variant bits 10) from the system's secure random source. The default value is the empty
// GUID, all zero.

#include <array>
#include <cstdint>
#include <string>

namespace Platform {

class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    constexpr Guid() = default;
    explicit constexpr Guid(const Bytes& bytes) : _bytes(bytes) {}

    // Throws IOException when the system's random source fails.
    static Guid NewGuid();

    // The bytes in text order.
    const Bytes& TextOrderBytes() const { return _bytes; }
    // Lower-case 8-4-4-4-12 hexadecimal text: "0f8fad5b-d9cb-469f-a165-70867728950e".
    std::string ToString() const;

    bool operator==(const Guid&) const = default;

private:
    Bytes _bytes{};
};

}  // namespace Platform
