/*
 * Checks which level bundles the preloader fetches from a test content server, given the player's
 * current level, the stored level order and what is already on the device. The fixture sets up
 * eight levels and a preload count of 2, and each test changes the stored state, runs the
 * preloader to completion and then looks at the downloaded bundles, the log and the server's
 * requests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/assetbundles/BundleDownloader.h"
#include "game/assetbundles/ContentTest.h"
#include "game/config/GameConfig.h"
#include "game/development/devpanel/LevelBundleTestWindow.h"
#include "game/main/LevelPreLoader.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/core/environment/KivoEnvironment.h"
#include "kivo/core/tools/persistentdata/containers/PrefContainer.h"

namespace GameTests {
namespace {

using ZuvodoRazidav::AssetBundles::BundleDownloader;
using ZuvodoRazidav::Main::LevelPreLoader;

class LevelPreLoaderTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        UseServedManifest();
        // Points into the handler that MakeHandler returns by reference; the fixture doesn't own
        // it.
        data = &MakeHandler();
        auto config = std::make_shared<ZuvodoRazidav::Config::GameConfig>();
        config->LevelConfig_ = ZuvodoRazidav::Config::LevelConfig::LoadByName("Config/Levels");
        config->AssetBundleConfig_ = std::make_shared<ZuvodoRazidav::Config::AssetBundleConfig>();
        // The run covers the current level and the two after it: a current index of 2 gives
        // indices 2 to 4.
        config->AssetBundleConfig_->PreloadLevelCount_ = 2;
        SetGameConfig(config);
        data->ActiveLevelOrder.SetValue(std::make_shared<std::vector<std::string>>(std::vector<std::string>{
            "level01", "level02", "level03", "level04", "level05", "level06", "level07", "level08"}));
    }
    std::vector<std::string> Downloaded() {
        std::vector<std::string> ids;
        for (int n = 1; n <= 8; ++n) {
            const std::string id = "level0" + std::to_string(n);
            // The served version of level05 is 2 and that of the others is 1, so a level05 that is
            // present only at version 1 is not listed.
            if (BundleDownloader::IsBundleDownloaded(id, n == 5 ? 2 : 1)) ids.push_back(id);
        }
        return ids;
    }

    ZuvodoRazidav::PersistentData::PersistentDataHandler* data = nullptr;
};

// Embedded levels (1 to 3) are skipped; the run wraps past the end of the order.
TEST_F(LevelPreLoaderTest, TheCurrentLevelAndTheNextOnesAreFetchedOneAtATime) {
    const struct {
        int current;
        std::vector<std::string> expected;
    } cases[] = {{2, {"level04", "level05"}}, {6, {"level04", "level05", "level07", "level08"}}};
    // Indices count from 0. Current 2 covers level03 to level05, and the embedded level03 drops
    // out. Current 6 covers level07, level08 and, past the end, level01, which is embedded too.
    // Downloads stay between the cases, so the second list includes the first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        data->CurrentLevel.SetValue(c.current);
        RunUntilDone(LevelPreLoader::CheckAndPreloadLevelsAsync());
        EXPECT_EQ(Downloaded(), c.expected);
    }
    EXPECT_EQ(LogLines("Level 'level03' is embedded, skipping preload.").size(), 1u);
    EXPECT_EQ(LogLines("Preloading levels. Current: 6, Target: 8").size(), 1u);
    // Each level once: what is on the device is not fetched again.
    EXPECT_EQ(server.RequestCount(BundleUrlPath("level05", 2)), 1u);
}

TEST_F(LevelPreLoaderTest, ALevelWithABaseOnTheDeviceGetsItsPatch) {
    // Puts the older version 1 on the device, which is what makes a patch to version 2 possible.
    RunUntilDone(BundleDownloader::EnsureLevelDownloaded("level05", 1));
    data->CurrentLevel.SetValue(4);
    RunUntilDone(LevelPreLoader::CheckAndPreloadLevelsAsync());
    EXPECT_TRUE(BundleDownloader::IsPatchDownloaded("level05", 1, 2));
    // Only the patch was fetched; the full version 2 bundle stays absent.
    EXPECT_FALSE(BundleDownloader::IsBundleDownloaded("level05", 2));
    EXPECT_EQ(LogLines("Preloading patch for 'level05' v1->v2").size(), 1u);
}

// The developer switch that forces patches stops the preloader only outside production builds;
// the tests' build is a production one.
TEST_F(LevelPreLoaderTest, TheStoredForcePatchesSwitchChangesNothingInAProductionBuild) {
    // Checked while compiling, so this test can't be built for an environment in which the switch
    // would have an effect.
    static_assert(Kivo::Core::Environment::KivoEnvironment::IsProd());
    // Writes through the same preference key that the developer window declares, so the preloader
    // would find the switch on if it looked.
    Kivo::Core::Tools::PersistentData::Containers::PrefContainer<bool>(
        std::string(ZuvodoRazidav::Development::DevPanel::LevelBundleTestWindow::PREF_KEY_FORCE_PATCHES), false)
        .SetValue(true);
    data->CurrentLevel.SetValue(2);
    RunUntilDone(LevelPreLoader::CheckAndPreloadLevelsAsync());
    EXPECT_EQ(Downloaded(), (std::vector<std::string>{"level04", "level05"}));
    EXPECT_TRUE(LogLines("ForceAlwaysUsePatches is active, skipping preload.").empty());
}

TEST_F(LevelPreLoaderTest, WithoutAnActiveOrderNothingIsFetched) {
    // Replaces the order stored in SetUp with null, which is not the same as an empty list: the
    // preloader reports it as an error.
    data->ActiveLevelOrder.SetValue(nullptr);
    RunUntilDone(LevelPreLoader::CheckAndPreloadLevelsAsync());
    EXPECT_EQ(ErrorsContaining("Active level order not initialized, skipping preload."), 1u);
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace GameTests
