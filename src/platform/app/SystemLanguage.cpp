/*
 * Converts between language numbers and member names through one table whose index is the enum's
 * number.
 */
#include "platform/app/SystemLanguage.h"

#include <array>
#include <string>

namespace Platform {

namespace {

// The order must follow the enum. A name left out still compiles, because the array is filled up
// with empty views, and it shifts the languages after it; one name too many does not compile.
constexpr std::array<std::string_view, SystemLanguageCount> Names{
    "Afrikaans",  "Arabic",     "Basque",     "Belarusian",  "Bulgarian",  "Catalan",   "Chinese",
    "Czech",      "Danish",     "Dutch",      "English",     "Estonian",   "Faroese",   "Finnish",
    "French",     "German",     "Greek",      "Hebrew",      "Hungarian",  "Icelandic", "Indonesian",
    "Italian",    "Japanese",   "Korean",     "Latvian",     "Lithuanian", "Norwegian", "Polish",
    "Portuguese", "Romanian",   "Russian",    "SerboCroatian", "Slovak",   "Slovenian", "Spanish",
    "Swedish",    "Thai",       "Turkish",    "Ukrainian",   "Vietnamese", "ChineseSimplified",
    "ChineseTraditional", "Unknown"};

// Changes only A to Z and ignores the locale, so the bytes of non-ASCII text are compared as they
// are.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool Same(std::string_view a, std::string_view b, bool ignoreCase) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ignoreCase ? Lower(a[i]) != Lower(b[i]) : a[i] != b[i]) return false;
    return true;
}

}  // namespace

std::string SystemLanguageName(SystemLanguage language) {
    const int value = static_cast<int>(language);
    if (value >= 0 && value < SystemLanguageCount) return std::string(Names[static_cast<std::size_t>(value)]);
    // A value cast from outside the enum, such as 50, prints as "50"; ParseSystemLanguage does not
    // turn that back into a value.
    return std::to_string(value);
}

std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name, bool ignoreCase) {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Same(Names[i], name, ignoreCase)) return static_cast<SystemLanguage>(i);
    return std::nullopt;
}

}  // namespace Platform
