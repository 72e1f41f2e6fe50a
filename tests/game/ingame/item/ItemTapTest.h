#pragma once
// What the tap tests share: the game's level camera (size 5 over the 1080 x 1920 screen, so a
// world unit is 192 pixels and the origin is the screen centre), pointer input, the session's
// particle pool and audio session, and placed item instances.

#include <memory>
#include <vector>

#include "game/ingame/LevelItemsTest.h"
#include "game/ingame/item/ItemInputController.h"
#include "game/ingame/item/ItemInstance.h"
#include "kivo/core/tools/pool/ParticlePool.h"
#include "platform/render/Camera.h"

namespace GameTests {

class ItemTapTest : public LevelItemsTest {
protected:
    using ItemInstance = ZuvodoRazidav::InGame::Item::ItemInstance;

    void SetUp() override;
    void TearDown() override;

    static Platform::Vector2 ScreenOf(Platform::Vector2 world) { return {540 + world.x * 192, 960 + world.y * 192}; }
    // A sprite item placed through the level's own placing code, with its instance; clicks go to
    // `clicks`.
    ItemInstance PlaceItem(const LevelItemData& placement);
    // A finger put down and lifted again at a world point, and the frames for the controller to
    // see it.
    void Tap(Platform::Vector2 world);

    Platform::Camera* camera = nullptr;
    Kivo::Core::Tools::ParticlePool pool;
    ItemInstance::ItemDictionary dictionary;
    std::vector<ItemInstance> clicks;
};

}  // namespace GameTests
