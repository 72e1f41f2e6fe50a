#include "sdk/gamedata/Language.h"

#include <array>
#include <utility>

namespace Velmo::Ostrel::GameData {

namespace {
using enum Language;
constexpr std::array<std::pair<Language, std::string_view>, 42> Names{{
    {Afrikaans, "Afrikaans"},   {Arabic, "Arabic"},         {Bulgarian, "Bulgarian"},
    {Chinese, "Chinese"},       {Czech, "Czech"},           {Danish, "Danish"},
    {Dutch, "Dutch"},           {English, "English"},       {Finnish, "Finnish"},
    {French, "French"},         {German, "German"},         {Greek, "Greek"},
    {Hebrew, "Hebrew"},         {Hungarian, "Hungarian"},   {Icelandic, "Icelandic"},
    {Indonesian, "Indonesian"}, {Italian, "Italian"},       {Japanese, "Japanese"},
    {Korean, "Korean"},         {Latvian, "Latvian"},       {Lithuanian, "Lithuanian"},
    {Norwegian, "Norwegian"},   {Polish, "Polish"},         {PortuguesePortugal, "PortuguesePortugal"},
    {Romanian, "Romanian"},     {Russian, "Russian"},       {SerboCroatian, "SerboCroatian"},
    {Slovak, "Slovak"},         {Slovenian, "Slovenian"},   {Spanish, "Spanish"},
    {Swedish, "Swedish"},       {Thai, "Thai"},             {Turkish, "Turkish"},
    {Ukrainian, "Ukrainian"},   {Albanian, "Albanian"},     {Azerbaijani, "Azerbaijani"},
    {Kazakh, "Kazakh"},         {Malay, "Malay"},           {Portuguese, "Portuguese"},
    {Persian, "Persian"},       {Uzbek, "Uzbek"},           {Vietnamese, "Vietnamese"},
}};
}  // namespace

std::string LanguageName(Language language) {
    for (const auto& [member, name] : Names)
        if (member == language) return std::string(name);
    return std::to_string(static_cast<int>(language));
}

std::optional<Language> ParseLanguage(std::string_view name) {
    for (const auto& [member, memberName] : Names)
        if (memberName == name) return member;
    return std::nullopt;
}

std::optional<Language> LanguageOf(Platform::SystemLanguage language) {
    using System = Platform::SystemLanguage;
    switch (language) {
        case System::Vietnamese: return Vietnamese;
        case System::ChineseSimplified:
        case System::ChineseTraditional: return Chinese;
        default: break;
    }
    // Below Vietnamese the engine's numbers are the SDK's wherever the SDK has the language.
    if (static_cast<int>(language) >= static_cast<int>(System::Vietnamese)) return std::nullopt;
    const auto same = static_cast<Language>(static_cast<int>(language));
    for (const auto& [member, name] : Names)
        if (member == same) return same;
    return std::nullopt;
}

}  // namespace Velmo::Ostrel::GameData
