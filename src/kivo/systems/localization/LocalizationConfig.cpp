/*
 * Turns languages into file codes and packaged paths, and reads the settings from JSON. A
 * language's path is built from its code and the support check asks whether a file lies at that
 * path, so a changed row in the code table also changes which languages count as supported.
 * FromJson starts from a config holding the defaults and overwrites only what the asset gives.
 */
#include "kivo/systems/localization/LocalizationConfig.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

#include "kivo/core/tools/StreamingAssetsHelper.h"
#include "platform/app/Application.h"
#include "platform/object/Exceptions.h"
#include "platform/lang/AsciiText.h"

namespace Kivo::Systems::Localization {

namespace {

using Language = Platform::SystemLanguage;

// The codes that are not the lower-case member name, in the order the reverse lookup tries them.
constexpr std::array<std::pair<std::string_view, Language>, 19> Codes{{
    {"ar", Language::Arabic},     {"zh", Language::ChineseSimplified}, {"zh", Language::Chinese},
    {"nl", Language::Dutch},      {"en", Language::English},           {"fr", Language::French},
    {"de", Language::German},     {"id", Language::Indonesian},        {"it", Language::Italian},
    {"ja", Language::Japanese},   {"ko", Language::Korean},            {"pl", Language::Polish},
    {"pt", Language::Portuguese}, {"ru", Language::Russian},           {"es", Language::Spanish},
    {"th", Language::Thai},       {"tr", Language::Turkish},           {"vi", Language::Vietnamese},
    {"zh-TW", Language::ChineseTraditional},
}};


// Leaves the field as it was when the member is missing or null. The range is checked before the
// cast because the cast itself would accept a number that names no language: -1 and
// SystemLanguageCount both throw. Text in place of a number throws nlohmann's type error.
void ReadLanguage(const nlohmann::json& asset, std::string_view name, Language& field) {
    auto member = asset.find(name);
    if (member == asset.end() || member->is_null()) return;
    const int number = member->get<int>();
    if (number < 0 || number >= Platform::SystemLanguageCount)
        throw Platform::FormatException(fmt::format("{0}: {1} is no language.", name, number));
    field = static_cast<Language>(number);
}

}  // namespace

std::string LocalizationConfig::GetFileCode(Language language) {
    for (const auto& [code, member] : Codes)
        if (member == language) return std::string(code);
    return Platform::AsciiText::ToLower(Platform::SystemLanguageName(language));
}

// The first matching row wins, so the way back is not always exact: Chinese gives "zh", and "zh"
// gives ChineseSimplified. Codes that GetFileCode makes from a member name have no row and give
// none.
Core::Types::Optional::OptionalValue<Language> LocalizationConfig::GetLanguageFromFileCode(std::string_view code) {
    for (const auto& [known, language] : Codes)
        if (Platform::AsciiText::EqualsIgnoringCase(known, code)) return language;
    return {};
}

// With the default folder, English gives the packaged root followed by "/Localization/en.json".
std::string LocalizationConfig::GetFilePath(Language language) const {
    return Platform::Application::StreamingAssetsPath() + "/" + StreamingAssetsPath_ + "/" + GetFileCode(language) +
           ".json";
}

bool LocalizationConfig::IsLanguageSupported(Language language) const {
    return Core::Tools::StreamingAssetsHelper::FileExists(GetFilePath(language));
}

Core::Types::Optional::OptionalValue<Language> LocalizationConfig::GetSupportedSystemLanguage() const {
    const Language device = Platform::Application::SystemLanguage();
    if (IsLanguageSupported(device)) return device;
    return {};
}

std::shared_ptr<LocalizationConfig> LocalizationConfig::FromJson(const nlohmann::json& asset) {
    // Without this check an array would pass for an empty asset, since find on it reports nothing
    // found, and every setting would silently keep its default.
    if (!asset.is_object()) throw Platform::FormatException("The localization settings are not a JSON object.");
    auto config = std::make_shared<LocalizationConfig>();
    if (auto path = asset.find("_StreamingAssetsPath"); path != asset.end() && !path->is_null())
        config->StreamingAssetsPath_ = path->get<std::string>();
    ReadLanguage(asset, "_DefaultLanguage", config->DefaultLanguage_);
    ReadLanguage(asset, "_FallbackLanguage", config->FallbackLanguage_);
    return config;
}

}  // namespace Kivo::Systems::Localization
