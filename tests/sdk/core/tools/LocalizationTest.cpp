// The app's text tables: the stored language, its warnings, the listeners of a language change and
// the text component that follows them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/SettingsAssetFiles.h"
#include "sdk/core/Log.h"
#include "sdk/core/tools/BaseLocalizedText.h"
#include "sdk/core/tools/Localization.h"

namespace SdkTests {
namespace {

using Platform::PlayerPrefs;
using Velmo::Ostrel::GameData::Language;
using Velmo::Ostrel::Tools::BaseLocalizedText;
using Velmo::Ostrel::Tools::Localization;

// A text component of the app, its field a plain text.
class LabelText : public BaseLocalizedText {
public:
    // Keeps each text it is given, so a test can check how often and in what order the component
    // was updated, not just its last text.
    void SetText(const std::string& value) override { shown.push_back(value); }
    std::string GetText() const override { return shown.empty() ? "" : shown.back(); }
    std::vector<std::string> shown;
};

// Sets up a German device with German, English and French tables. Just the German one has "shop",
// and there is none for Thai, which the tests use as a language without data.
class LocalizationTest : public SettingsAssetTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = SettingsAssetTest::MakeOptions();
        options.device.systemLanguage = Platform::SystemLanguage::German;
        return options;
    }
    void SetUp() override {
        SettingsAssetTest::SetUp();
        WriteResource("De.json", R"({"TextDict": {"play": "Spielen", "shop": "Laden"}})");
        WriteResource("En.json", R"({"TextDict": {"play": "Play"}})");
        WriteResource("Fr.json", R"({"TextDict": {"play": "Jouer"}})");
        Tables(true);
        Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Info);
    }
    // The keys are language numbers written as strings: 15 is German, 10 English and 14 French.
    // Calling this again replaces the whole settings file, so a test can change the tables or the
    // switch before its first use of Localization.
    void Tables(bool autoLocalization, const nlohmann::json& tables = {{"15", "De.json"}, {"10", "En.json"}, {"14", "Fr.json"}}) {
        WriteResource("DeveloperData.json",
                      nlohmann::json{{"LocalizationData", tables}, {"AutoLocalization", autoLocalization}}.dump());
    }
    LabelText* AddLabel(const std::string& key) {
        Platform::GameObject* object = Platform::GameObject::Create("Label");
        // The object stays inactive until the key is set, so that the component finds its key when
        // activation makes it show its text.
        object->SetActive(false);
        auto* label = object->AddComponent<LabelText>();
        label->key = key;
        object->SetActive(true);
        return label;
    }
};

TEST_F(LocalizationTest, TheDevicesLanguageAppliesUntilAnotherIsChosenAndStored) {
    EXPECT_EQ(Localization::GetLanguage(), Language::German);
    EXPECT_EQ(Localization::GetText("play"), "Spielen");
    EXPECT_EQ(Localization::GetText("missing"), "%@");
    EXPECT_EQ(Localization::GetText("play", Language::French), "Jouer");
    EXPECT_EQ(Localization::GetText("play", Language::Thai), "%@") << "no table";
    // The expected order is that of the numbers 10, 14, 15, not the order in which the fixture
    // names the tables.
    EXPECT_EQ(Localization::GetAvailableLanguages(), (std::vector<Language>{Language::English, Language::French,
                                                                             Language::German}));
    Localization::SetLanguage(Language::French);
    EXPECT_EQ(PlayerPrefs::GetString(Localization::LANGUAGE_KEY), "French");
    EXPECT_EQ(Localization::GetText("play"), "Jouer");
    // Forgets the state in memory but not the stored preference, which stands in for a new start
    // of the app.
    Localization::ResetForTests();
    EXPECT_EQ(Localization::GetText("play"), "Jouer") << "the stored choice outlives the process";
}

// German is the language in force and Thai has no table. Both calls must stop before the choice is
// stored and before listeners are told.
TEST_F(LocalizationTest, TheTwoWarningsChangeNothingAndTellNoOne) {
    int heard = 0;
    Localization::AddListener("play", {"counter", [&](const std::string&) { ++heard; }});
    Localization::SetLanguage(Language::German);
    Localization::SetLanguage(Language::Thai);
    EXPECT_EQ(Lines("LOCAL"), (std::vector<std::string>{"German is already selected", "Thai data can not be found"}));
    EXPECT_FALSE(PlayerPrefs::HasKey(Localization::LANGUAGE_KEY));
    EXPECT_EQ(heard, 0);
}

TEST_F(LocalizationTest, AStoredLanguageThatNoLongerHasATableIsDeleted) {
    // Thai is a known language without a table, Klingon is no known name at all. The second round
    // runs without a reset, so the stored value has to be looked at again by GetLanguage and not
    // just at the first call.
    for (const char* stored : {"Thai", "Klingon"}) {
        PlayerPrefs::SetString(Localization::LANGUAGE_KEY, stored);
        EXPECT_EQ(Localization::GetLanguage(), Language::German) << stored;
        EXPECT_FALSE(PlayerPrefs::HasKey(Localization::LANGUAGE_KEY)) << stored;
    }
}

TEST_F(LocalizationTest, ListenersHearTheNewTextAndAFailingOneIsReportedOnceAndDropped) {
    std::vector<std::string> heard;
    int broken = 0;
    Localization::AddListener("play", {"good", [&](const std::string& text) { heard.push_back(text); }});
    // This listener throws at the first change. It must not keep the other one from hearing both
    // changes, and the second change must no longer reach it. Its name "broken" is what the error
    // line reports.
    Localization::AddListener("shop", {"broken", [&](const std::string&) {
                                           ++broken;
                                           throw std::runtime_error("listener");
                                       }});
    // Held in a variable so that the same listener can be handed to RemoveListener.
    const Localization::TextListener gone("gone", [&](const std::string&) { heard.push_back("gone"); });
    Localization::AddListener("play", gone);
    Localization::RemoveListener("play", gone);
    Localization::SetLanguage(Language::French);
    Localization::SetLanguage(Language::English);
    EXPECT_EQ(heard, (std::vector<std::string>{"Jouer", "Play"}));
    EXPECT_EQ(broken, 1) << "not called after its failure";
    EXPECT_EQ(console.WithFirstLine("OSTREL/EXEC: broken method is broken.").size(), 1u);
}

// The label shows the German text on activation and the French one on the change. Destroying it
// has to take it off the listeners, and a label made afterwards starts with the language then in
// force.
TEST_F(LocalizationTest, TheTextComponentFollowsTheLanguageUntilItIsDestroyed) {
    LabelText* label = AddLabel("play");
    Localization::SetLanguage(Language::French);
    EXPECT_EQ(label->shown, (std::vector<std::string>{"Spielen", "Jouer"}));
    Platform::DestroyImmediate(label);
    Localization::SetLanguage(Language::English);  // would reach a destroyed component if still listed
    LabelText* other = AddLabel("play");
    EXPECT_EQ(other->GetText(), "Play");
}

TEST_F(LocalizationTest, WithoutAutoLocalizationTheComponentShowsItsTextOnceAndLeaves) {
    Tables(false);
    LabelText* label = AddLabel("play");
    EXPECT_EQ(label->shown, std::vector<std::string>{"Spielen"});
    // Fetched while the label still exists: the component removes itself within the next frame,
    // after which `label` must not be used.
    Platform::GameObject* object = label->GetGameObject();
    RunFrames(1);
    EXPECT_EQ(object->GetComponent<LabelText>(), nullptr);
    // Passes if the removed component is no longer reached by the change.
    Localization::SetLanguage(Language::French);
}

// The German device has no German table here, so the language falls back to English. That has no
// table either, so there is no instance, and the French table is not used in its place.
TEST_F(LocalizationTest, WithoutTheLanguagesOrEnglishTablesEveryTextIsTheMarker) {
    Tables(true, {{"14", "Fr.json"}});
    EXPECT_EQ(Localization::GetLanguage(), Language::English);
    EXPECT_EQ(Localization::Instance(), nullptr);
    EXPECT_EQ(Localization::GetText("play"), "%@");
}

}  // namespace
}  // namespace SdkTests
