/*
 * Compares and converts text byte by byte with the header's ASCII rules, so bytes outside A-Z and
 * a-z pass through unchanged.
 */
#include "platform/lang/AsciiText.h"

#include <algorithm>

namespace Platform::AsciiText {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Given both ends, std::equal also compares the lengths: "ad" and "ADS" differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return ToLower(x) == ToLower(y); });
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = ToLower(c);
    return lower;
}

std::string Capitalized(std::string_view text) {
    std::string result = ToLower(text);
    // Empty text has no first character to raise.
    if (!result.empty()) result[0] = ToUpper(result[0]);
    return result;
}

}  // namespace Platform::AsciiText
