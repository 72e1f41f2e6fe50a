#include "kivo/systems/localization/LocalizationConfig.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "LocalizationTestSupport.h"
#include "platform/app/Application.h"
#include "platform/object/Exceptions.h"

namespace LocalizationTesting {
namespace {

TEST(LocalizationConfigTest, LanguagesHaveTheirFileCodesAndEighteenCodesReadBack) {
    struct Case {
        SystemLanguage language;
        const char* code;
    };
    const std::vector<Case> coded{
        {SystemLanguage::Arabic, "ar"},     {SystemLanguage::ChineseSimplified, "zh"}, {SystemLanguage::Dutch, "nl"},
        {SystemLanguage::English, "en"},    {SystemLanguage::French, "fr"},            {SystemLanguage::German, "de"},
        {SystemLanguage::Indonesian, "id"}, {SystemLanguage::Italian, "it"},           {SystemLanguage::Japanese, "ja"},
        {SystemLanguage::Korean, "ko"},     {SystemLanguage::Polish, "pl"},            {SystemLanguage::Portuguese, "pt"},
        {SystemLanguage::Russian, "ru"},    {SystemLanguage::Spanish, "es"},           {SystemLanguage::Thai, "th"},
        {SystemLanguage::Turkish, "tr"},    {SystemLanguage::Vietnamese, "vi"},        {SystemLanguage::ChineseTraditional, "zh-TW"}};
    for (const Case& c : coded) {
        EXPECT_EQ(LocalizationConfig::GetFileCode(c.language), c.code);
        EXPECT_EQ(LocalizationConfig::GetLanguageFromFileCode(c.code).Value(), c.language) << c.code;
    }
    EXPECT_EQ(LocalizationConfig::GetFileCode(SystemLanguage::Chinese), "zh");
    EXPECT_EQ(LocalizationConfig::GetFileCode(SystemLanguage::Greek), "greek");
    EXPECT_EQ(LocalizationConfig::GetFileCode(SystemLanguage::SerboCroatian), "serbocroatian");
    EXPECT_EQ(LocalizationConfig::GetLanguageFromFileCode("ZH-tw").Value(), SystemLanguage::ChineseTraditional);
    for (const char* other : {"greek", "english", "", "zh-CN", "e"})
        EXPECT_FALSE(LocalizationConfig::GetLanguageFromFileCode(other).HasValue()) << other;
}

TEST(LocalizationConfigTest, TheAssetReadsItsFieldsAndKeepsDefaultsForTheRest) {
    auto read = LocalizationConfig::FromJson(nlohmann::json::parse(R"({"_StreamingAssetsPath": "Texts", "_FallbackLanguage": 37})"));
    EXPECT_EQ(read->StreamingAssetsPath(), "Texts");
    EXPECT_EQ(read->DefaultLanguage(), SystemLanguage::English);
    EXPECT_EQ(read->FallbackLanguage(), SystemLanguage::Turkish);
    EXPECT_TRUE(read->FontFamilies().empty());
    EXPECT_THROW(LocalizationConfig::FromJson(nlohmann::json::parse(R"({"_DefaultLanguage": 99})")),
                 Platform::FormatException);
    EXPECT_THROW(LocalizationConfig::FromJson(nlohmann::json::parse("[]")), Platform::FormatException);
    EXPECT_ANY_THROW(LocalizationConfig::FromJson(nlohmann::json::parse(R"({"_StreamingAssetsPath": 3})")));
}

TEST_F(LocalizationTest, ALanguageIsSupportedWhenItsFileIsPackaged) {
    WriteEnglishAndTurkish();
    EXPECT_EQ(config->GetFilePath(SystemLanguage::Turkish),
              Platform::Application::StreamingAssetsPath() + "/Localization/tr.json");
    EXPECT_TRUE(config->IsLanguageSupported(SystemLanguage::Turkish));
    EXPECT_FALSE(config->IsLanguageSupported(SystemLanguage::German));
    EXPECT_EQ(config->GetSupportedSystemLanguage().Value(), SystemLanguage::English) << "the device's";
    RemoveLanguage("en");
    EXPECT_FALSE(config->GetSupportedSystemLanguage().HasValue());
    config->SetStreamingAssetsPath("../package/Localization");
    EXPECT_FALSE(config->IsLanguageSupported(SystemLanguage::Turkish)) << "nothing outside the packaged folder";
}

}  // namespace
}  // namespace LocalizationTesting
