#pragma once
// What the tests of level items share: the game's layers, templates and shipped settings (with
// fixed hit radii of 0.5 and 1 world units), sprites of known size and outline, and item types
// made from them.

#include <memory>
#include <string>
#include <vector>

#include "game/GameTest.h"
#include "game/config/GameConfig.h"
#include "game/ingame/data/ItemData.h"
#include "game/ingame/data/LevelItemData.h"
#include "platform/math/Vector2.h"
#include "platform/render/Sprite.h"
#include "support/VectorAssertions.h"

#define EXPECT_VECTOR_NEAR(actual, expected, tolerance) EXPECT_TRUE(Testing::VectorNear(actual, expected, tolerance))

namespace GameTests {

class LevelItemsTest : public GameTest {
public:
    using ItemData = ZuvodoRazidav::InGame::Data::ItemData;
    using ItemType = ZuvodoRazidav::InGame::Data::ItemType;
    using LevelItemData = ZuvodoRazidav::InGame::Data::LevelItemData;

protected:

    void SetUp() override;
    void TearDown() override;

    // width x height world units at 10 pixels a unit, of one colour, its outline an L (not
    // symmetric about x = 0): the box with its upper right quarter cut away.
    static std::shared_ptr<Platform::Sprite> MakeSprite(std::string name, float width, float height,
                                                        Platform::Color color = {1, 0, 0, 1});
    static std::shared_ptr<ItemData> MakeItem(std::string name, ItemType type, std::shared_ptr<const Platform::Sprite> sprite,
                                              std::shared_ptr<const Platform::Sprite> shadow = nullptr,
                                              Platform::Vector2 shadowOffset = {});
    // A placement with a fresh id.
    static LevelItemData Place(std::shared_ptr<ItemData> item, Platform::Vector2 position, int sortingOrder = 0,
                               bool flipped = false, float rotation = 0, Platform::Vector2 scale = {1, 1},
                               std::shared_ptr<const Platform::Sprite> overrideSprite = nullptr);

    ZuvodoRazidav::Config::GameConfig& Config();
    // The log file's lines that contain part, in order.
    std::vector<std::string> LogLines(std::string_view part);
};

}  // namespace GameTests
