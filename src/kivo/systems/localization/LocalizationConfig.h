#pragma once
// The localization settings asset: where the language files lie among the packaged files, the
// language chosen when nothing else is, the language whose table answers what the current one
// lacks, and the font data of the designers (no operation reads the fonts).
//
// Files: Application::StreamingAssetsPath() + "/" + StreamingAssetsPath() + "/" + the language's
// file code + ".json". File codes: "ar" Arabic, "zh" Chinese and ChineseSimplified, "nl" Dutch,
// "en" English, "fr" French, "de" German, "id" Indonesian, "it" Italian, "ja" Japanese, "ko" Korean,
// "pl" Polish, "pt" Portuguese, "ru" Russian, "es" Spanish, "th" Thai, "tr" Turkish, "vi"
// Vietnamese, "zh-TW" ChineseTraditional; any other language its member name in lower case.
//
// JSON (Platform::SettingsAssets::Load<LocalizationConfig>): {"_StreamingAssetsPath": text,
// "_DefaultLanguage": number, "_FallbackLanguage": number}; a member that is missing or null keeps
// its default. Fonts are not assets here and are set from code.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kivo/core/types/optional/OptionalValue.h"
#include "kivo/systems/localization/FontFamily.h"
#include "platform/app/SystemLanguage.h"

namespace Kivo::Systems::Localization {

class LocalizationConfig {
public:
    using Language = Platform::SystemLanguage;

    const std::string& StreamingAssetsPath() const { return StreamingAssetsPath_; }
    Language DefaultLanguage() const { return DefaultLanguage_; }
    Language FallbackLanguage() const { return FallbackLanguage_; }
    const std::vector<FontFamily>& FontFamilies() const { return FontFamilies_; }
    const std::vector<const Platform::Font*>& FontPriorityList() const { return FontPriorityList_; }
    const Platform::Font* DynamicFallbackFont() const { return DynamicFallbackFont_; }

    void SetStreamingAssetsPath(std::string path) { StreamingAssetsPath_ = std::move(path); }
    void SetDefaultLanguage(Language language) { DefaultLanguage_ = language; }
    void SetFallbackLanguage(Language language) { FallbackLanguage_ = language; }
    void SetFontFamilies(std::vector<FontFamily> families) { FontFamilies_ = std::move(families); }
    void SetFontPriorityList(std::vector<const Platform::Font*> fonts) { FontPriorityList_ = std::move(fonts); }
    void SetDynamicFallbackFont(const Platform::Font* font) { DynamicFallbackFont_ = font; }

    static std::string GetFileCode(Language language);
    // The language of one of the eighteen file codes, in any letter case ("zh" is
    // ChineseSimplified); none for any other text.
    static Core::Types::Optional::OptionalValue<Language> GetLanguageFromFileCode(std::string_view code);

    // The packaged path of the language's file.
    std::string GetFilePath(Language language) const;
    // Whether the language's file is among the packaged files.
    bool IsLanguageSupported(Language language) const;
    // The device's language when it is supported.
    Core::Types::Optional::OptionalValue<Language> GetSupportedSystemLanguage() const;

    // Throws on data it cannot use (nlohmann's errors, FormatException for a number that is no
    // language).
    static std::shared_ptr<LocalizationConfig> FromJson(const nlohmann::json& json);

private:
    std::string StreamingAssetsPath_ = "Localization";
    Language DefaultLanguage_ = Language::English;
    Language FallbackLanguage_ = Language::English;
    std::vector<FontFamily> FontFamilies_;
    std::vector<const Platform::Font*> FontPriorityList_;
    const Platform::Font* DynamicFallbackFont_ = nullptr;
};

}  // namespace Kivo::Systems::Localization
