#pragma once
// Case rules on the ASCII letters only, the same in every locale: for keys, names, enum texts and
// protocol words, where other letters must stay as they are. Any thread.

#include <string>
#include <string_view>

namespace Platform::AsciiText {

constexpr char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string ToLower(std::string_view text);
// Lower-cased with the first character upper-cased: "ADMOB" gives "Admob".
std::string Capitalized(std::string_view text);

}  // namespace Platform::AsciiText
