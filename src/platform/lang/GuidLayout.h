#pragma once
// The other forms of a GUID: its 16-byte array in the little-endian layout (the first group as a
// little-endian 32-bit number, the second and third as little-endian 16-bit numbers, the last
// eight bytes in order), its text read back, and its hash.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/lang/Guid.h"

namespace Platform::GuidLayout {

using ByteArray = std::array<std::uint8_t, 16>;

Guid FromByteArray(const ByteArray& bytes);
ByteArray ToByteArray(const Guid& guid);

// The 8-4-4-4-12 text, hexadecimal digits in either case, optionally in braces, with blanks
// around it; the 32 digits alone also read. None for anything else.
std::optional<Guid> TryParse(std::string_view text);

std::size_t Hash(const Guid& guid);

}  // namespace Platform::GuidLayout
