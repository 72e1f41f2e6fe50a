/*
 * Checks the level list: how names become ids, how lookups treat case and which entries validation
 * reports. Names are normalized to lower-case ids and compared in that form, while the name as
 * written is kept for GetEmbeddedLevelName. Configs are read from JSON or filled by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/config/LevelConfig.h"
#include "game/config/LevelReference.h"
#include "support/ConsoleCapture.h"
#include "support/PlatformTest.h"

namespace {

using ZuvodoRazidav::Config::LevelConfig;
using ZuvodoRazidav::Config::LevelReference;

TEST(LevelReferenceTest, NormalizeLowerCasesOnlyNamesWithAnUpperCaseLetter) {
    struct Case {
        const char* name;
        const char* id;
    };
    // Digits, spaces and hyphens pass through unchanged; only the letter case is touched.
    for (const Case& c : std::vector<Case>{{"Level_Forest", "level_forest"}, {"level_forest", "level_forest"}, {"", ""},
                                           {"lvl 01-b", "lvl 01-b"}, {"X", "x"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LevelReference::NormalizeLevelId(c.name), c.id);
    }
}

class LevelConfigTest : public Testing::PlatformTest {};

// The ids come from _Levels, while IsEmbeddedLevel and GetEmbeddedLevelName look in
// _EmbeddedLevels. So "harbour" is among the ids but is not embedded and has no embedded name.
// Null entries are skipped in both lists.
TEST_F(LevelConfigTest, ListsAndLooksUpLevelsIgnoringCase) {
    auto config = LevelConfig::FromJson(nlohmann::json::parse(R"({
        "_Levels": [{"_LevelName": "Forest"}, null, {"_LevelName": ""}, {"_LevelName": "harbour"}],
        "_EmbeddedLevels": [null, {"_LevelName": "Forest"}]
    })"));
    EXPECT_EQ(config->GetEmbeddedLevelIds(), (std::vector<std::string>{"forest", "harbour"}));
    EXPECT_TRUE(config->IsEmbeddedLevel("FOREST"));
    EXPECT_FALSE(config->IsEmbeddedLevel("harbour"));
    EXPECT_EQ(config->GetEmbeddedLevelName("FoReSt"), std::optional<std::string>("Forest"));
    EXPECT_EQ(config->GetEmbeddedLevelName("harbour"), std::nullopt);
}

TEST_F(LevelConfigTest, WithoutEmbeddedLevelsNothingIsEmbedded) {
    auto config = LevelConfig::FromJson(nlohmann::json::object());
    EXPECT_TRUE(config->EmbeddedLevels().empty());
    EXPECT_FALSE(config->IsEmbeddedLevel("forest"));
}

TEST_F(LevelConfigTest, ValidationReportsUnsetAndRepeatedEntries) {
    auto forest = std::make_shared<LevelReference>();
    forest->Initialize("Forest");
    LevelConfig config;
    // The third entry is the same reference as the first, so it is reported as a repeat by its id
    // "forest". Errors follow the order of the lists, _Levels before _EmbeddedLevels, and the
    // checks by index below rely on that.
    config.Levels_ = {forest, nullptr, forest};
    config.EmbeddedLevels_ = {nullptr};
    Testing::ConsoleCapture console;
    config.OnValidate();
    std::vector<std::string> errors = console.ErrorTexts();
    // Stops the test on a wrong count, since the lines below index into the errors.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("Null level reference found in LevelConfig Levels"), std::string::npos);
    EXPECT_NE(errors[1].find("Duplicate level reference found in LevelConfig Levels: forest"), std::string::npos);
    EXPECT_NE(errors[2].find("Null level reference found in LevelConfig EmbeddedLevels"), std::string::npos);
}

}  // namespace
