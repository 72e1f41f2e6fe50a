#pragma once
// Text files as the system's file library reads them: UTF-8 unless a byte-order mark at the start
// says UTF-8, UTF-16 or UTF-32 (little or big endian); the mark is not part of the text. Units that
// do not form a character decode to U+FFFD.

#include <string>
#include <string_view>

namespace Platform::IO::ByteOrderMark {

// The file's bytes as UTF-8 text. Bytes without a mark are returned as they are.
std::string DecodeText(std::string_view bytes);

// The bytes of a UTF-8 text file that DecodeText reads back as exactly the text: the text itself,
// without a mark, unless its first bytes would be taken for one (a text that begins with U+FEFF,
// or with bytes that are no UTF-8); then a UTF-8 mark goes before it, so nothing of it is lost.
std::string EncodeText(std::string_view text);

}  // namespace Platform::IO::ByteOrderMark
