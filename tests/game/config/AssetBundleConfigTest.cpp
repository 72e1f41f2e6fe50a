/*
 * Checks the level list and the bundle settings of the shipped config, and how a remote parameter
 * overrides the asset's own values. The shipped test loads the real asset, while the remote test
 * sets the fields by hand and rebuilds the remote config manager for each case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameTest.h"
#include "game/config/AssetBundleConfig.h"
#include "game/config/GameConfig.h"
#include "game/main/GameTemplates.h"
#include "platform/resources/SettingsAssets.h"

namespace GameTests {
namespace {

using ZuvodoRazidav::Config::AssetBundleConfig;
using ZuvodoRazidav::Config::GameConfig;

class AssetBundleConfigTest : public GameTest {};

// One source of truth: the shipped game reads the generated level list, not a hand-written one.
TEST_F(AssetBundleConfigTest, TheShippedConfigurationNamesTheGeneratedLevelsAndThePipelineSettings) {
    ZuvodoRazidav::Main::GameTemplates::Register();
    const auto config = Platform::SettingsAssets::Load<GameConfig>("GameConfig");
    ASSERT_TRUE(config && config->LevelConfig());
    // The id list is wider than the embedded set: level04 is listed but not embedded. Lookups
    // ignore case, and the name keeps the asset's spelling, so "level02" gives "Level02".
    EXPECT_EQ(config->LevelConfig()->GetEmbeddedLevelIds(),
              (std::vector<std::string>{"level01", "level02", "level03", "level04", "level05", "level06", "level07", "level08"}));
    EXPECT_TRUE(config->LevelConfig()->IsEmbeddedLevel("Level03"));
    EXPECT_FALSE(config->LevelConfig()->IsEmbeddedLevel("level04"));
    EXPECT_EQ(config->LevelConfig()->GetEmbeddedLevelName("level02"), "Level02");
    ASSERT_TRUE(config->AssetBundleConfig());
    EXPECT_EQ(config->AssetBundleConfig()->PreloadLevelCount().Resolve(), 5);
    EXPECT_FALSE(config->AssetBundleConfig()->IsPatchingDisabled().Resolve());
}

// With 4 in the asset, a remote -1 is ignored and gives 4. Zero is a valid count and is taken as
// 0, as is 9.
TEST_F(AssetBundleConfigTest, ARemoteCountBelowZeroLeavesTheAssetsValue) {
    AssetBundleConfig config;
    config.PreloadLevelCount_ = 4;
    const struct {
        const char* remote;
        int count;
        bool patchingDisabled;
    } cases[] = {{R"({"PreloadLevelCount": -1})", 4, false},
                 {R"({"PreloadLevelCount": 0, "PatchingDisabled": true})", 0, true},
                 {R"({"PreloadLevelCount": 9})", 9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remote);
        // The values must be set before the manager is created, since it is the new manager that
        // makes them count.
        SetRemoteValues({{"KIVO_asset_bundle", c.remote}});
        CreateRemoteConfigManager();
        EXPECT_EQ(config.PreloadLevelCount().Resolve(), c.count);
        EXPECT_EQ(config.IsPatchingDisabled().Resolve(), c.patchingDisabled);
    }
}

}  // namespace
}  // namespace GameTests
