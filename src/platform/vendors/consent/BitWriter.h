#pragma once
// Bits written one field after another, the most significant bit of each field first and each byte
// filled from its most significant bit, as binary string formats pack them; the last byte is
// filled up with zero bits. Gives the bytes or their base64url text without padding (RFC 4648,
// URL-safe alphabet).

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Vendors {

class BitWriter {
public:
    // Appends the value in `width` bits (0 to 64). Throws ArgumentException for a width outside
    // that range or a value that does not fit in it.
    BitWriter& Write(std::uint64_t value, int width);
    BitWriter& WriteBool(bool value) { return Write(value ? 1 : 0, 1); }

    int BitCount() const { return _bitCount; }
    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }
    std::string Base64Url() const;

private:
    std::vector<std::uint8_t> _bytes;
    int _bitCount = 0;
};

}  // namespace Platform::Vendors
