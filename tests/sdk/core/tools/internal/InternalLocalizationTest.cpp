// The SDK's own texts: the table of the device's language, else English, else the missing-text
// marker.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "sdk/SettingsAssetFiles.h"
#include "sdk/core/tools/internal/InternalLocalization.h"
#include "sdk/core/tools/internal/InternalLocalizedText.h"
#include "sdk/core/tools/internal/InternalPrivacyLocalizedText.h"
#include "sdk/core/tools/internal/InternalPubLocalizedText.h"
#include "sdk/gamedata/Language.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::GameData::Language;
using Velmo::Ostrel::GameData::LanguageOf;
using Velmo::Ostrel::Tools::Internal::InternalLocalization;
using Velmo::Ostrel::Tools::Internal::InternalLocalizedText;
using Velmo::Ostrel::Tools::Internal::InternalPrivacyLocalizedText;
using Velmo::Ostrel::Tools::Internal::InternalPubLocalizedText;
using System = Platform::SystemLanguage;

class InternalLocalizationTest : public SettingsAssetTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = SettingsAssetTest::MakeOptions();
        options.device.systemLanguage = language;
        return options;
    }
    void Tables(const nlohmann::json& tables) {
        WriteResource("German.json", R"({"TextDict": {"EnableTrackingTitle": "Tracking erlauben"}})");
        WriteResource("English.json", R"({"TextDict": {"EnableTrackingTitle": "Allow tracking", "Only": "English"}})");
        WriteResource("ResourceData.json", nlohmann::json{{"InternalLocalizationData", tables}}.dump());
    }

    Platform::SystemLanguage language = Platform::SystemLanguage::German;
};

TEST_F(InternalLocalizationTest, TheDevicesLanguageHasItsTableAndAMissingKeyGivesTheMarker) {
    Tables({{"15", "German.json"}, {"10", "English.json"}});
    EXPECT_EQ(InternalLocalization::GetText("EnableTrackingTitle"), "Tracking erlauben");
    EXPECT_EQ(InternalLocalization::GetText("Only"), "%@") << "the chosen table only, no mixing";
}

TEST_F(InternalLocalizationTest, ALanguageWithoutATableFallsBackToEnglish) {
    Tables({{"10", "English.json"}});
    EXPECT_EQ(InternalLocalization::GetText("EnableTrackingTitle"), "Allow tracking");
}

TEST_F(InternalLocalizationTest, WithoutTablesEveryTextIsTheMarker) {
    Tables(nlohmann::json::object());
    EXPECT_EQ(InternalLocalization::GetText("EnableTrackingTitle"), "%@");
}

TEST(LanguageTest, TheDevicesLanguageConvertsWhereTheSdkHasIt) {
    struct Case {
        System device;
        std::optional<Language> expected;
    };
    const Case cases[] = {
        {System::Afrikaans, Language::Afrikaans},   {System::English, Language::English},
        {System::German, Language::German},         {System::Portuguese, Language::PortuguesePortugal},
        {System::Ukrainian, Language::Ukrainian},   {System::Vietnamese, Language::Vietnamese},
        {System::ChineseSimplified, Language::Chinese}, {System::ChineseTraditional, Language::Chinese},
        {System::Chinese, Language::Chinese},       {System::Basque, std::nullopt},
        {System::Belarusian, std::nullopt},         {System::Catalan, std::nullopt},
        {System::Estonian, std::nullopt},           {System::Faroese, std::nullopt},
        {System::Unknown, std::nullopt},            {static_cast<System>(99), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageOf(c.device), c.expected) << Platform::SystemLanguageName(c.device);
}

class VietnameseDeviceTest : public InternalLocalizationTest {
protected:
    VietnameseDeviceTest() { language = System::Vietnamese; }
};

TEST_F(VietnameseDeviceTest, TheEnginesVietnameseFindsTheSdksVietnameseTable) {
    WriteResource("Vietnamese.json", R"({"TextDict": {"EnableTrackingTitle": "Cho phep"}})");
    Tables({{"46", "Vietnamese.json"}, {"39", "German.json"}, {"10", "English.json"}});
    EXPECT_EQ(InternalLocalization::GetText("EnableTrackingTitle"), "Cho phep") << "not Albanian's number 39";
}

class BasqueDeviceTest : public InternalLocalizationTest {
protected:
    BasqueDeviceTest() { language = System::Basque; }
};

TEST_F(BasqueDeviceTest, ALanguageTheSdkLacksTakesEnglishAndNotTheTableOfItsNumber) {
    Tables({{"2", "German.json"}, {"10", "English.json"}});
    EXPECT_EQ(InternalLocalization::GetText("EnableTrackingTitle"), "Allow tracking");
}

// The components act once at their creation and leave: a text field filled in three ways.
TEST_F(InternalLocalizationTest, TheTextComponentsFillTheirFieldOnceAndRemoveThemselves) {
    WriteResource("English.json", R"({"TextDict": {"Play": "Play %@ now %@"}})");
    WriteResource("OstrelData.json", R"({"PublisherName": "Velmo"})");
    WriteResource("ResourceData.json", R"({"InternalLocalizationData": {"10": "English.json"}})");
    language = System::English;
    struct Case {
        std::function<InternalLocalizedText*(Platform::GameObject&)> add;
        const char* key;
        const char* shown;
    };
    const Case cases[] = {
        {[](Platform::GameObject& o) { return o.AddComponent<InternalLocalizedText>(); }, "Play", "Play %@ now %@"},
        {[](Platform::GameObject& o) { return o.AddComponent<InternalPrivacyLocalizedText>(); }, "Play", "Play  now "},
        {[](Platform::GameObject& o) { return o.AddComponent<InternalPubLocalizedText>(); }, "Play", "Play Velmo now Velmo"},
        {[](Platform::GameObject& o) { return o.AddComponent<InternalPrivacyLocalizedText>(); }, "Missing", ""},
        {[](Platform::GameObject& o) { return o.AddComponent<InternalPubLocalizedText>(); }, "Missing", "Velmo"},
    };
    for (const Case& c : cases) {
        Platform::GameObject* object = Platform::GameObject::CreateUI("Label");
        object->SetActive(false);
        auto* text = object->AddComponent<Platform::UI::Text>();
        InternalLocalizedText* component = c.add(*object);
        component->_text = text;
        component->_key = c.key;
        object->SetActive(true);
        EXPECT_EQ(text->GetText(), c.shown) << c.key;
        RunFrames(1);
        EXPECT_EQ(object->GetComponent<InternalLocalizedText>(), nullptr) << "removed itself";
        EXPECT_EQ(text->GetText(), c.shown) << "the text stays";
    }
}

}  // namespace
}  // namespace SdkTests
