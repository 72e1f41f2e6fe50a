#pragma once
// gzip (RFC 1952) into and out of memory, through zlib.
//
//   std::string packed = GZip::Compress(json);
//   if (GZip::HasMagic(bytes)) text = GZip::Decompress(bytes);
//
// Decompress inflates the first member only and ignores whatever follows it, such as the zero
// bytes a block cipher pads the data with. Damaged or cut-short data throws InvalidDataException
// naming zlib's reason. Any thread.

#include <string>
#include <string_view>

namespace Platform::IO {

class GZip {
public:
    // zlib's default level.
    static constexpr int DefaultLevel = -1;

    // One gzip member holding the bytes, with a complete trailer (sizes and CRC-32). Throws
    // InvalidDataException when zlib refuses (memory, a level outside -1..9).
    static std::string Compress(std::string_view bytes, int level = DefaultLevel);
    // The bytes begin with the gzip magic 0x1F 0x8B.
    static bool HasMagic(std::string_view bytes);
    static std::string Decompress(std::string_view gzip);
};

}  // namespace Platform::IO
