#include "kivo/systems/localization/LocalizationAdmin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LocalizationTestSupport.h"
#include "platform/object/Exceptions.h"

namespace LocalizationTesting {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Lines of a list that contain the part.
std::vector<std::string> Containing(const std::vector<std::string>& lines, const std::string& part) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) found.push_back(line);
    return found;
}

TEST_F(LocalizationTest, TheStoredLanguageIsTakenWhenItsFileExists) {
    WriteEnglishAndTurkish();
    selected->SetValue("Turkish");
    Initialize();
    EXPECT_EQ(LocalizationAdmin::CurrentLanguage(), SystemLanguage::Turkish);
    EXPECT_EQ(selected->Value(), "Turkish");
    const std::vector<std::string> lines = AdminLines();
    EXPECT_THAT(Containing(lines, "System language"), IsEmpty()) << "the device is not asked";
    EXPECT_THAT(lines, Contains("Initialized with language: Turkish"));
    EXPECT_THAT(lines, Contains("Loaded localization data for: English")) << "the fallback table";
    EXPECT_THAT(AdminErrors(), IsEmpty());
}

TEST_F(LocalizationTest, WithoutAUsableStoredLanguageTheDeviceOrTheDefaultIsChosenAndStored) {
    struct Case {
        const char* what;
        std::string stored;
        SystemLanguage device;
        SystemLanguage chosen;
        const char* line;
    };
    for (const Case& c : std::vector<Case>{
             {"nothing stored", "", SystemLanguage::Turkish, SystemLanguage::Turkish,
              "System language: Turkish, using: Turkish"},
             {"the device's file is missing", "", SystemLanguage::German, SystemLanguage::Spanish,
              "System language: German, using: Spanish"},
             {"a name in the wrong letter case", "turkish", SystemLanguage::English, SystemLanguage::English,
              "System language: English, using: English"},
             {"a name of no language", "Klingon", SystemLanguage::Turkish, SystemLanguage::Turkish,
              "System language: Turkish, using: Turkish"},
             {"a stored language whose file is gone", "German", SystemLanguage::Turkish, SystemLanguage::Turkish,
              "System language: Turkish, using: Turkish"},
         }) {
        deviceLanguage = c.device;
        selected.reset();
        RestartEngine();
        LocalizationAdmin::ResetForTests();
        WriteEnglishAndTurkish();
        selected = std::make_unique<LanguagePersistent>("selected_language");
        selected->SetValue(c.stored);
        config->SetDefaultLanguage(SystemLanguage::Spanish);  // not checked for a file
        Initialize();
        EXPECT_EQ(LocalizationAdmin::CurrentLanguage(), c.chosen) << c.what;
        EXPECT_EQ(selected->Value(), Platform::SystemLanguageName(c.chosen)) << c.what << ": the choice is stored";
        EXPECT_THAT(AdminLines(), Contains(c.line)) << c.what;
    }
}

TEST_F(LocalizationTest, InitializeRunsOnceAndNeedsItsSettings) {
    WriteEnglishAndTurkish();
    EXPECT_THROW(LocalizationAdmin::Initialize(nullptr, *selected), Platform::ArgumentNullException);
    EXPECT_FALSE(LocalizationAdmin::IsInitialized());
    Initialize();
    selected->SetValue("Turkish");
    Initialize();
    EXPECT_THAT(AdminErrors(), ElementsAre(HasSubstr("LocalizationAdmin is already initialized")));
    EXPECT_EQ(LocalizationAdmin::CurrentLanguage(), SystemLanguage::English);
}

TEST_F(LocalizationTest, AKeyIsLookedUpInTheCurrentTableThenTheFallbackOne) {
    WriteEnglishAndTurkish();
    WriteLanguage("tr", R"({"menu": {"play": "Oyna"}, "empty": "", "nothing": null})");
    selected->SetValue("Turkish");
    Initialize();
    EXPECT_EQ(LocalizationAdmin::Get("menu.play"), "Oyna");
    EXPECT_EQ(LocalizationAdmin::Get("only.english"), "English only") << "from the fallback table";
    EXPECT_EQ(LocalizationAdmin::Get("empty"), "") << "an empty text is found";
    EXPECT_EQ(LocalizationAdmin::Get("nothing"), "") << "so is null";
    EXPECT_THAT(AdminErrors(), IsEmpty());
    EXPECT_EQ(LocalizationAdmin::Get<Environment::Development>("no.such.key"), "[MISSING: no.such.key]");
    EXPECT_EQ(LocalizationAdmin::Get<Environment::Production>("no.such.key"), "");
    EXPECT_THAT(AdminErrors(), ElementsAre(HasSubstr("Localization key not found: no.such.key"),
                                           HasSubstr("Localization key not found: no.such.key")));
    console.Clear();
    EXPECT_EQ(LocalizationAdmin::Get<Environment::Development>(""), "[MISSING: ]");
    EXPECT_THAT(AdminErrors(), IsEmpty()) << "an empty key is not looked up";
}

TEST_F(LocalizationTest, BeforeInitializeEveryKeyIsMissingWithoutALine) {
    WriteEnglishAndTurkish();
    EXPECT_EQ(LocalizationAdmin::Get<Environment::Development>("menu.play"), "[MISSING: menu.play]");
    EXPECT_EQ(LocalizationAdmin::Get<Environment::Staging>("menu.play", {{"a", 1}}), "[MISSING: menu.play]");
    EXPECT_EQ(LocalizationAdmin::GetMissingKeyValue<Environment::Production>("menu.play"), "");
    EXPECT_THAT(AdminErrors(), IsEmpty());
    LocalizationAdmin::SetLanguage(SystemLanguage::Turkish);
    EXPECT_THAT(AdminErrors(), ElementsAre(HasSubstr("LocalizationAdmin is not initialized")));
}

TEST_F(LocalizationTest, WhenTheFallbackLanguageIsCurrentAndItsFileIsMissingNothingIsFound) {
    WriteLanguage("tr", R"({"menu": {"play": "Oyna"}})");
    Initialize();
    EXPECT_EQ(LocalizationAdmin::CurrentLanguage(), SystemLanguage::English) << "the default, not tested for a file";
    EXPECT_THAT(AdminErrors(), Contains(HasSubstr("Failed to load localization file for language: English (en)")));
    EXPECT_EQ(LocalizationAdmin::Get<Environment::Development>("menu.play"), "[MISSING: menu.play]");
}

TEST_F(LocalizationTest, NamedArgumentsReplaceTheirPlaceholdersInOrder) {
    WriteLanguage("en", R"({
        "twice": "{n} and {n}",
        "two": "Level {level} of {total}",
        "chain": "{a}!",
        "unknown": "{a} {b}",
        "braces": "{{a}} {a"
    })");
    Initialize();
    struct Case {
        const char* key;
        std::vector<Kivo::Systems::Localization::LocalizationArgument> args;
        const char* text;
    };
    const char* none = nullptr;
    for (const Case& c : std::vector<Case>{
             {"twice", {{"n", 3}}, "3 and 3"},
             {"two", {{"level", 12}, {"total", 100}}, "Level 12 of 100"},
             {"two", {{"total", 1.5f}, {"level", true}}, "Level True of 1.5"},
             {"chain", {{"a", "{b}"}, {"b", "B"}}, "B!"},
             {"chain", {{"b", "B"}, {"a", "{b}"}}, "{b}!"},
             {"unknown", {{"a", none}, {"c", "C"}}, " {b}"},
             {"twice", {}, "{n} and {n}"},
             {"braces", {{"a", "x"}}, "{x} {a"},
         }) {
        EXPECT_EQ(LocalizationAdmin::Get(c.key, c.args), c.text) << c.key;
    }
    EXPECT_EQ(LocalizationAdmin::Get("two", {{"level", "7"}, {"total", std::string("9")}}), "Level 7 of 9");
}

TEST_F(LocalizationTest, ASwitchReplacesTheTablesAndIsAnnouncedOnceBothAreInPlace) {
    WriteEnglishAndTurkish();
    Initialize();
    std::vector<std::string> seen;
    LocalizationAdmin::OnLanguageChanged.Add([&] {
        seen.push_back(LocalizationAdmin::Get("menu.play") + "/" + LocalizationAdmin::Get("only.english"));
    });
    LocalizationAdmin::SetLanguage(SystemLanguage::English);
    EXPECT_THAT(seen, IsEmpty()) << "the current language: nothing happens";
    LocalizationAdmin::SetLanguage(SystemLanguage::Turkish);
    EXPECT_THAT(seen, ElementsAre("Oyna/English only"));
    EXPECT_EQ(selected->Value(), "Turkish");
    EXPECT_THAT(AdminLines(), Contains("Language changed to: Turkish"));

    LocalizationAdmin::SetLanguage(SystemLanguage::German);
    EXPECT_THAT(AdminErrors(), ElementsAre(HasSubstr("Language 'German' is not supported")));
    EXPECT_EQ(LocalizationAdmin::CurrentLanguage(), SystemLanguage::Turkish);
    EXPECT_EQ(seen.size(), 1u);

    LocalizationAdmin::SetLanguage(SystemLanguage::English);
    EXPECT_THAT(seen, ElementsAre("Oyna/English only", "Play/English only"));
    EXPECT_EQ(LocalizationAdmin::Get<Environment::Development>("only.turkish"), "[MISSING: only.turkish]");
}

TEST_F(LocalizationTest, AFallbackTableThatFailedToLoadIsTriedAgainAtTheNextSwitch) {
    WriteLanguage("tr", R"({"menu": {"play": "Oyna"}})");
    WriteLanguage("es", R"({"menu": {"play": "Jugar"}})");
    selected->SetValue("Turkish");
    Initialize();
    EXPECT_EQ(LocalizationAdmin::Get<Environment::Development>("only.english"), "[MISSING: only.english]");
    WriteLanguage("en", R"({"only": {"english": "English only"}})");
    LocalizationAdmin::SetLanguage(SystemLanguage::Spanish);
    EXPECT_EQ(LocalizationAdmin::Get("menu.play"), "Jugar");
    EXPECT_EQ(LocalizationAdmin::Get("only.english"), "English only");
}

// A file that is not a JSON object used to throw out of Initialize and SetLanguage.
TEST_F(LocalizationTest, ABrokenFileIsAMissingTableNotAFailedStartUp) {
    for (const char* broken : {"{\"menu\": ", "[\"a\", \"b\"]", "\"just text\""}) {
        LocalizationAdmin::ResetForTests();
        console.Clear();
        WriteLanguage("en", R"({"menu": {"play": "Play"}})");
        WriteLanguage("tr", broken);
        selected->SetValue("Turkish");
        ASSERT_NO_THROW(Initialize()) << broken;
        EXPECT_EQ(LocalizationAdmin::CurrentLanguage(), SystemLanguage::Turkish);
        EXPECT_EQ(LocalizationAdmin::Get("menu.play"), "Play") << "the fallback applies";
        EXPECT_THAT(AdminErrors(), ElementsAre(HasSubstr("Failed to load localization file for language: Turkish (tr)")))
            << broken;

        LocalizationAdmin::SetLanguage(SystemLanguage::English);
        WriteLanguage("en", broken);
        ASSERT_NO_THROW(LocalizationAdmin::SetLanguage(SystemLanguage::Turkish));
        ASSERT_NO_THROW(LocalizationAdmin::SetLanguage(SystemLanguage::English));
        EXPECT_EQ(LocalizationAdmin::Get<Environment::Development>("menu.play"), "[MISSING: menu.play]");
    }
}

TEST_F(LocalizationTest, TheDeveloperInputReadsTheLanguageAndTakesCodesOrNames) {
    WriteEnglishAndTurkish();
    for (const char* code : {"ru", "zh", "zh-TW", "greek"}) WriteLanguage(code, R"({"a": "b"})");
    Initialize();
    EXPECT_EQ(LocalizationAdmin::Dev_SetLanguage(), "en (English)");
    struct Case {
        const char* typed;
        SystemLanguage language;
        const char* shown;
    };
    for (const Case& c : std::vector<Case>{{"tr", SystemLanguage::Turkish, "tr (Turkish)"},
                                           {"  EN ", SystemLanguage::English, "en (English)"},
                                           {"russian", SystemLanguage::Russian, "ru (Russian)"},
                                           {"zh", SystemLanguage::ChineseSimplified, "zh (ChineseSimplified)"},
                                           {"ZH-tw", SystemLanguage::ChineseTraditional, "zh-TW (ChineseTraditional)"},
                                           {"Greek", SystemLanguage::Greek, "greek (Greek)"},
                                           {"   ", SystemLanguage::Greek, "greek (Greek)"}}) {
        LocalizationAdmin::Dev_SetLanguage(c.typed);
        EXPECT_EQ(LocalizationAdmin::CurrentLanguage(), c.language) << c.typed;
        EXPECT_EQ(LocalizationAdmin::Dev_SetLanguage(), c.shown) << c.typed;
    }
    EXPECT_THAT(AdminErrors(), IsEmpty());
    LocalizationAdmin::Dev_SetLanguage(" klingon ");
    EXPECT_THAT(AdminErrors(),
                ElementsAre(HasSubstr("Unknown language: 'klingon'. Use language code (en, ru, tr) or name (English, "
                                      "Russian, Turkish)")));
    LocalizationAdmin::Dev_Turkish();
    EXPECT_EQ(LocalizationAdmin::CurrentLanguage(), SystemLanguage::Turkish);
    LocalizationAdmin::Dev_English();
    EXPECT_EQ(LocalizationAdmin::CurrentLanguage(), SystemLanguage::English);
}

}  // namespace
}  // namespace LocalizationTesting
