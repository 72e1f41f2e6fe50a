#pragma once
// The languages a device reports as its own, with the engine's numbers, and their member names
// (how the engine prints one and how stored choices name one).

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// Every member, in number order.
inline constexpr int SystemLanguageCount = 43;

// The member's name ("English"); the number's digits for a value that is no member.
std::string SystemLanguageName(SystemLanguage language);
// The member of that name, exactly as written or, with ignoreCase, in any letter case (ASCII);
// none for any other text.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name, bool ignoreCase = false);

}  // namespace Platform
