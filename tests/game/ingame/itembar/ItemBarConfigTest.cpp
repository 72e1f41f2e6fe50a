#include "game/ingame/itembar/ItemBarConfig.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/config/GameConfig.h"
#include "game/ingame/LevelItemsTest.h"
#include "game/main/Game.h"
#include "platform/object/Exceptions.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace {

using ZuvodoRazidav::InGame::ItemBar::ItemBarConfig;

class ItemBarConfigTest : public GameTests::LevelItemsTest {};

TEST_F(ItemBarConfigTest, TheShippedSettingsNameTheLevelsTemplatesLayerAndCollectSize) {
    const ZuvodoRazidav::Config::GameConfig& config = Config();
    ASSERT_NE(config.ItemBar(), nullptr);
    EXPECT_FLOAT_EQ(config.ItemBar()->CollectParticleMinSize(), 1.2f);
    EXPECT_EQ(config.ItemLayerMask().value, 1 << ZuvodoRazidav::Main::Game::ItemLayer());
    ASSERT_NE(config.SpriteItemTemplate(), nullptr);
    Platform::GameObject* item = Platform::Instantiate(config.SpriteItemTemplate().get());
    EXPECT_NE(item->GetComponent<Platform::SpriteRenderer>(), nullptr);
    EXPECT_EQ(item->Layer(), ZuvodoRazidav::Main::Game::ItemLayer());
    EXPECT_NE(config.CollectParticle(), nullptr);
    EXPECT_NE(config.FailTapParticle(), nullptr);
}

TEST_F(ItemBarConfigTest, ReadsItsSizeAndRefusesOneThatIsNoNumber) {
    EXPECT_FLOAT_EQ(ItemBarConfig::FromJson(nlohmann::json::object())->CollectParticleMinSize(), 1.2f);
    EXPECT_FLOAT_EQ(ItemBarConfig::FromJson({{"_CollectParticleMinSize", 0.3}})->CollectParticleMinSize(), 0.3f);
    EXPECT_THROW(ItemBarConfig::FromJson({{"_CollectParticleMinSize", "big"}}), std::exception);
    EXPECT_THROW(ItemBarConfig::FromJson(nlohmann::json::parse(R"({"_CollectParticleMinSize": 1e39})")),
                 Platform::FormatException);
}

}  // namespace
