#pragma once
// The SDK's languages and their member names (how a stored choice names one). The device language
// the engine reports converts by its number where both name the same language (the engine's
// Portuguese is PortuguesePortugal), by name for the engine's Vietnamese and its two Chinese forms;
// the others (Basque, Catalan, Unknown, ...) have none.

#include <optional>
#include <string>
#include <string_view>

#include "platform/app/SystemLanguage.h"

#include "sdk/tools/JsonEnum.h"

namespace Velmo::Ostrel::GameData {

enum class Language {
    Afrikaans = 0,
    Arabic = 1,
    Bulgarian = 4,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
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
    PortuguesePortugal = 28,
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
    Albanian = 39,
    Azerbaijani = 40,
    Kazakh = 41,
    Malay = 42,
    Portuguese = 43,
    Persian = 44,
    Uzbek = 45,
    Vietnamese = 46,
};
OSTREL_JSON_ENUM(Language, Afrikaans, Arabic, Bulgarian, Chinese, Czech, Danish, Dutch, English, Finnish, French,
                 German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean, Latvian,
                 Lithuanian, Norwegian, Polish, PortuguesePortugal, Romanian, Russian, SerboCroatian, Slovak,
                 Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Albanian, Azerbaijani, Kazakh, Malay,
                 Portuguese, Persian, Uzbek, Vietnamese)

// "English"; the number's digits for a value that is no member.
std::string LanguageName(Language language);
// The member of exactly that name; none for any other text.
std::optional<Language> ParseLanguage(std::string_view name);
// The SDK's language of the device's; none where the SDK has no such language.
std::optional<Language> LanguageOf(Platform::SystemLanguage language);

}  // namespace Velmo::Ostrel::GameData
