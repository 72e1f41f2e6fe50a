#pragma once
// Standard Base64 (RFC 4648, section 4: "+" and "/", padded with "="), through OpenSSL.
//
//   std::string text = Base64::Encode(bytes);
//   std::string bytes = Base64::Decode(text);   // FormatException for text that is not Base64
//
// Any thread.

#include <string>
#include <string_view>

namespace Platform::IO {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Throws FormatException unless the text is whole groups of four alphabet characters, with
    // at most two "=" and only at the end; no blanks or line breaks.
    static std::string Decode(std::string_view text);
};

}  // namespace Platform::IO
