/*
 * Checks the bar's settings object from three sides: built empty, read from JSON, and loaded as an
 * asset through the settings loader. The first test fixes the defaults and shows that reading an
 * empty object gives them back. The shipped values are then checked on the asset itself and once
 * more through the root settings that refer to it. The last test feeds in unusable JSON and
 * expects an exception instead of a partly filled object.
 */
#include "game/ingame/itembar/ItemBarConfig.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/GameTest.h"
#include "game/config/GameConfig.h"
#include "game/main/GameTemplates.h"
#include "platform/object/Exceptions.h"
#include "platform/resources/SettingsAssets.h"

namespace GameTests {
namespace {

using ZuvodoRazidav::InGame::ItemBar::ItemBarConfig;

class ItemBarConfigTest : public GameTest {};

TEST_F(ItemBarConfigTest, ANewAssetHasTheDesignedDefaults) {
    const ItemBarConfig config;
    EXPECT_FLOAT_EQ(config.ArcTweenMinimumDuration(), 0.5f);
    EXPECT_FLOAT_EQ(config.CollectParticleMinSize(), 1.2f);
    EXPECT_FLOAT_EQ(config.ItemBarClosedYPosition(), -200);
    EXPECT_FLOAT_EQ(ItemBarConfig::POSITION_ADJUSTMENT_THRESHOLD, 0.01f);
    EXPECT_EQ(config.ItemCardCollectParticle(), nullptr);
    const auto read = ItemBarConfig::FromJson(nlohmann::json::object());
    EXPECT_FLOAT_EQ(read->ArcTweenMinimumDuration(), 0.5f) << "absent members keep their defaults";
    EXPECT_FLOAT_EQ(read->ItemBarClosedYPosition(), -200);
}

TEST_F(ItemBarConfigTest, TheShippedAssetReadsEverySetting) {
    auto shipped = Platform::SettingsAssets::Load<ItemBarConfig>("Config/ItemBarConfig");
    ASSERT_NE(shipped, nullptr);
    EXPECT_FLOAT_EQ(shipped->ArcTweenSpeed(), 2500);
    EXPECT_FLOAT_EQ(shipped->ArcTweenMinimumDuration(), 0.5f);
    EXPECT_FLOAT_EQ(shipped->ItemCollectArcTweenSettings().VerticalOvershootAmount, 120);
    EXPECT_TRUE(shipped->ItemCardRemovalTweenSettings().TweenOpacity);
    EXPECT_FLOAT_EQ(shipped->ItemCardRemovalTweenSettings().TweenSettings.Duration(), 0.35f);
    EXPECT_FLOAT_EQ(shipped->ItemBarToggleTweenSettings().Duration(), 0.3f);
    EXPECT_EQ(shipped->ItemCardSelectedColor(), (Platform::Color{1, 0.85f, 0.45f, 1}));
    EXPECT_FLOAT_EQ(shipped->ItemCardMaxScale(), 1.2f);
    EXPECT_FLOAT_EQ(shipped->CollectParticleMinSize(), 1.2f);
}

TEST_F(ItemBarConfigTest, TheRootSettingsHoldTheShippedAsset) {
    // Templates are registered before the root settings are read, because a template name that
    // cannot be found makes a read fail, as the broken cases below show.
    ZuvodoRazidav::Main::GameTemplates::Register();
    auto root = Platform::SettingsAssets::Load<ZuvodoRazidav::Config::GameConfig>("GameConfig");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->ItemBar(), nullptr);
    EXPECT_FLOAT_EQ(root->ItemBar()->ArcTweenSpeed(), 2500);
}

TEST_F(ItemBarConfigTest, ABrokenAssetIsRefused) {
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, so the parser accepts it and
    // the refusal has to come from reading the setting.
    const char* cases[] = {
        R"({"_MaxScale": 1e39})",
        R"({"_ArcTweenSpeed": "fast"})",
        R"({"_ItemBarToggleTweenSettings": {"_Duration": 1e39}})",
        R"({"_ItemCardCollectParticle": "No/Such/Template"})",
        R"([1, 2])",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // Keep each text valid JSON: the parse runs inside this check, and its own exception would
        // satisfy it too.
        EXPECT_ANY_THROW(ItemBarConfig::FromJson(nlohmann::json::parse(text)));
    }
}

}  // namespace
}  // namespace GameTests
