#pragma once
// Culture-invariant character rules on UTF-8 text: Unicode letter-or-digit classification,
// lower- and upper-casing, from glibc's C.UTF-8 character tables (the same on every machine, whatever the
// process's locale), and comparison ignoring case by Unicode's simple case folding (ICU's). glibc
// files the decimal digits of other scripts under "alpha", so IsLetterOrDigit holds for them too.
// Any thread.

#include <string>
#include <string_view>

namespace Platform::InvariantText {

bool IsLetterOrDigit(char32_t codePoint);
char32_t ToLower(char32_t codePoint);
char32_t ToUpper(char32_t codePoint);

// Every character lower-cased (upper-cased), one character to one; a malformed byte becomes U+FFFD.
std::string ToLower(std::string_view utf8);
std::string ToUpper(std::string_view utf8);
// True when some character would change under ToLower.
bool HasUpper(std::string_view utf8);
// Equal character by character once each is case-folded (simple folding: one character to one,
// so "Σ", "σ" and "ς" are equal, "ß" and "ss" are not). A malformed byte reads as U+FFFD.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Appends the code point as UTF-8.
void AppendUtf8(std::string& text, char32_t codePoint);

}  // namespace Platform::InvariantText
