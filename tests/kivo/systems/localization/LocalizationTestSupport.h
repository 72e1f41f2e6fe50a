#pragma once
// What the localization tests share: an engine whose packaged folder is the test's own, with
// language files written by the test, the stored language choice, a config over them, and the
// admin reset around each test.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kivo/core/tools/persistentdata/PersistentDataTestSupport.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "kivo/systems/localization/LocalizationConfig.h"
#include "platform/app/SystemLanguage.h"

namespace LocalizationTesting {

using Kivo::Systems::Localization::LocalizationAdmin;
using Kivo::Systems::Localization::LocalizationConfig;
using Platform::SystemLanguage;
using Environment = LocalizationAdmin::Environment;

class LocalizationTest : public Testing::PersistentDataTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PersistentDataTest::MakeOptions();
        options.readOnlyDataPath = TempDir() / "package";
        options.device.systemLanguage = deviceLanguage;
        std::filesystem::create_directories(options.readOnlyDataPath / "Localization");
        return options;
    }
    void SetUp() override {
        PersistentDataTest::SetUp();
        LocalizationAdmin::ResetForTests();
        selected = std::make_unique<LanguagePersistent>("selected_language");
        config = std::make_shared<LocalizationConfig>();
    }
    void TearDown() override {
        LocalizationAdmin::ResetForTests();
        selected.reset();
        PersistentDataTest::TearDown();
    }

    // Writes Localization/<code>.json into the packaged folder.
    void WriteLanguage(const std::string& code, const std::string& json) {
        PutFile((TempDir() / "package" / "Localization" / (code + ".json")).string(), json);
    }
    void RemoveLanguage(const std::string& code) {
        std::filesystem::remove(TempDir() / "package" / "Localization" / (code + ".json"));
    }
    // English and Turkish tables: "menu.play" in both, "only.english" in English alone,
    // "only.turkish" in Turkish alone.
    void WriteEnglishAndTurkish() {
        WriteLanguage("en", R"({"menu": {"play": "Play"}, "only": {"english": "English only"}})");
        WriteLanguage("tr", R"({"menu": {"play": "Oyna"}, "only": {"turkish": "Yalnız Türkçe"}})");
    }
    void Initialize() { LocalizationAdmin::Initialize(config, *selected); }

    // The admin's log-file lines, without the tags.
    std::vector<std::string> AdminLines() { return InfoLines("LocalizationAdmin"); }
    std::vector<std::string> AdminErrors() const { return ConsoleLines("[LocalizationAdmin]"); }

    using LanguagePersistent = LocalizationAdmin::LanguagePersistent;
    SystemLanguage deviceLanguage = SystemLanguage::English;
    std::unique_ptr<LanguagePersistent> selected;
    std::shared_ptr<LocalizationConfig> config;
};

}  // namespace LocalizationTesting
