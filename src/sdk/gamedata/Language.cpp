/*
 * Converts between the SDK's languages, their names and the device's language, using the enum's
 * name table to tell which numbers are members.
 */
#include "sdk/gamedata/Language.h"

namespace Velmo::Ostrel::GameData {

std::string LanguageName(Language language) { return Tools::EnumName(language); }

std::optional<Language> ParseLanguage(std::string_view name) {
    const std::optional<std::int64_t> value = Tools::EnumTypeOf<Language>().ValueNamed(name);
    if (!value) return std::nullopt;
    return static_cast<Language>(*value);
}

std::optional<Language> LanguageOf(Platform::SystemLanguage language) {
    using System = Platform::SystemLanguage;
    // These are matched by name because the number check below would give them none.
    switch (language) {
        case System::Vietnamese: return Language::Vietnamese;
        case System::ChineseSimplified:
        case System::ChineseTraditional: return Language::Chinese;
        default: break;
    }
    // Below Vietnamese the engine's numbers are the SDK's wherever the SDK has the language.
    const auto number = static_cast<std::int64_t>(language);
    if (number >= static_cast<std::int64_t>(System::Vietnamese)) return std::nullopt;
    // The SDK's numbers have gaps: 10 gives English, while 2 has no name and gives none.
    if (!Tools::EnumTypeOf<Language>().NameOf(number)) return std::nullopt;
    return static_cast<Language>(number);
}

}  // namespace Velmo::Ostrel::GameData
