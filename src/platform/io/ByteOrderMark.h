#pragma once
// Text files as the system's file library reads them: UTF-8 unless a byte-order mark at the start
// says UTF-8, UTF-16 or UTF-32 (little or big endian); the mark is not part of the text. Units that
// do not form a character decode to U+FFFD.

#include <string>
#include <string_view>

namespace Platform::IO::ByteOrderMark {

// The file's bytes as UTF-8 text. Bytes without a mark are returned as they are.
std::string DecodeText(std::string_view bytes);

}  // namespace Platform::IO::ByteOrderMark
