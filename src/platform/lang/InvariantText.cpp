#include "platform/lang/InvariantText.h"

#include <locale.h>
#include <unicode/uchar.h>
#include <wctype.h>

#include "platform/lang/Utf16.h"

namespace Platform::InvariantText {

namespace {

// Made once; never freed (it serves until the process ends).
locale_t Tables() {
    static const locale_t tables = [] {
        locale_t made = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        return made ? made : newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
    }();
    return tables;
}

}  // namespace

bool IsLetterOrDigit(char32_t codePoint) {
    if (codePoint < 0x80) return (codePoint >= '0' && codePoint <= '9') || ((codePoint | 0x20) >= 'a' && (codePoint | 0x20) <= 'z');
    return iswalnum_l(static_cast<wint_t>(codePoint), Tables()) != 0;
}

char32_t ToLower(char32_t codePoint) {
    if (codePoint < 0x80) return (codePoint >= 'A' && codePoint <= 'Z') ? codePoint + 0x20 : codePoint;
    return static_cast<char32_t>(towlower_l(static_cast<wint_t>(codePoint), Tables()));
}

char32_t ToUpper(char32_t codePoint) {
    if (codePoint < 0x80) return (codePoint >= 'a' && codePoint <= 'z') ? codePoint - 0x20 : codePoint;
    return static_cast<char32_t>(towupper_l(static_cast<wint_t>(codePoint), Tables()));
}

void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (c >> 6)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (c >> 12)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (c >> 18)));
        text.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string ToLower(std::string_view utf8) {
    std::string lower;
    lower.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Utf16::Character c = Utf16::DecodeAt(utf8, pos);
        pos += c.bytes;
        AppendUtf8(lower, ToLower(c.codePoint));
    }
    return lower;
}

std::string ToUpper(std::string_view utf8) {
    std::string upper;
    upper.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Utf16::Character c = Utf16::DecodeAt(utf8, pos);
        pos += c.bytes;
        AppendUtf8(upper, ToUpper(c.codePoint));
    }
    return upper;
}

bool HasUpper(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Utf16::Character c = Utf16::DecodeAt(utf8, pos);
        pos += c.bytes;
        if (ToLower(c.codePoint) != c.codePoint) return true;
    }
    return false;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const Utf16::Character x = Utf16::DecodeAt(a, i), y = Utf16::DecodeAt(b, j);
        i += x.bytes;
        j += y.bytes;
        if (x.codePoint != y.codePoint &&
            u_foldCase(static_cast<UChar32>(x.codePoint), U_FOLD_CASE_DEFAULT) !=
                u_foldCase(static_cast<UChar32>(y.codePoint), U_FOLD_CASE_DEFAULT))
            return false;
    }
    return i == a.size() && j == b.size();
}

}  // namespace Platform::InvariantText
