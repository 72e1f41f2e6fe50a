/*
 * Prepares and clears the game-wide state that level item tests rely on, and builds sprites, item
 * types and placements in code. SetUp registers the templates and scene references before it
 * installs an adjusted game configuration; TearDown undoes the static state before the base class
 * finishes. The sprites have an outline smaller than their picture, so tests can tell a hit on the
 * shape from one on the box.
 */
#include "game/ingame/LevelItemsTest.h"

#include "game/LogFileLines.h"
#include "game/config/ItemCollectConfig.h"
#include "game/ingame/session/LevelFlipHelper.h"
#include "game/main/Game.h"
#include "game/main/GameTemplates.h"
#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "platform/lang/PseudoRandom.h"
#include "platform/resources/SettingsAssets.h"
#include "platform/scene/PrefabLibrary.h"

namespace GameTests {

using ZuvodoRazidav::Main::Game;

void LevelItemsTest::SetUp() {
    GameTest::SetUp();
    ZuvodoRazidav::Main::GameTemplates::Register();
    Game::PreInitializeSceneReferences();
    auto config = Platform::SettingsAssets::Load<ZuvodoRazidav::Config::GameConfig>("GameConfig");
    ASSERT_NE(config, nullptr);
    // Phone and tablet get the same radii, so hit tests do not depend on which kind of device is
    // simulated.
    auto radii = std::make_shared<ZuvodoRazidav::Config::ItemCollectConfig>();
    radii->ItemHitRadius_ = 0.5f;
    radii->ItemHitRadiusExtended_ = 1;
    radii->TabletItemHitRadius_ = 0.5f;
    radii->TabletItemHitRadiusExtended_ = 1;
    config->ItemCollectConfig_ = radii;
    SetGameConfig(config);
}

void LevelItemsTest::TearDown() {
    ZuvodoRazidav::InGame::Session::LevelFlipHelper::ResetForTests();
    Kivo::Core::DevPanel::DevPanelAdmin::ResetForTests();
    // A pending enable: the panel records the messages the game shows.
    Kivo::Core::DevPanel::DevPanelAdmin::Enable();
    // Drops a seed a test may have fixed, so the next test does not inherit its sequence.
    Platform::PseudoRandom::SetSeedForTests(std::nullopt);
    Game::SetConfig(nullptr);
    GameTest::TearDown();
}

// Dereferences the installed configuration, so it may be used only between SetUp and TearDown,
// which sets it to null.
ZuvodoRazidav::Config::GameConfig& LevelItemsTest::Config() { return *Game::Config(); }

std::vector<std::string> LevelItemsTest::LogLines(std::string_view part) {
    // Hands the helper a way to run single frames while it gathers the lines.
    return LogFileLines(part, [this] { RunFrames(1); });
}

std::shared_ptr<Platform::Sprite> LevelItemsTest::MakeSprite(std::string name, float width, float height,
                                                             Platform::Color color) {
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->name = std::move(name);
    // The cast cuts off fractions: a width of 0.25 gives 2 pixels, not 2.5. Sizes in steps of 0.1
    // units are meant to fit.
    const int w = static_cast<int>(width * 10), h = static_cast<int>(height * 10);
    sprite->texture = std::make_shared<Platform::Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) sprite->texture->SetPixel(x, y, color);
    sprite->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    sprite->pixelsPerUnit = 10;
    const float hw = width / 2, hh = height / 2;
    // Centred on the origin. For 2 x 4 units the corners are (-1,-2), (1,-2), (1,0), (0,0), (0,2)
    // and (-1,2), so the point (0.5, 1) is painted but lies outside the outline.
    sprite->physicsShape = {{{-hw, -hh}, {hw, -hh}, {hw, 0}, {0, 0}, {0, hh}, {-hw, hh}}};
    return sprite;
}

std::shared_ptr<LevelItemsTest::ItemData> LevelItemsTest::MakeItem(std::string name, ItemType type,
                                                   std::shared_ptr<const Platform::Sprite> sprite,
                                                   std::shared_ptr<const Platform::Sprite> shadow,
                                                   Platform::Vector2 shadowOffset) {
    // Fields not set here keep their defaults.
    ItemData::Fields fields;
    fields.Sprite = std::move(sprite);
    fields.ItemType = type;
    fields.ShadowSprite = std::move(shadow);
    fields.ShadowOffset = shadowOffset;
    return std::make_shared<ItemData>(std::move(name), std::move(fields));
}

LevelItemsTest::LevelItemData LevelItemsTest::Place(std::shared_ptr<ItemData> item, Platform::Vector2 position,
                                                     int sortingOrder, bool flipped, float rotation,
                                                     Platform::Vector2 scale,
                                                     std::shared_ptr<const Platform::Sprite> overrideSprite) {
    // The new id keeps two placements of the same item type distinct.
    return LevelItemData(std::move(item), position, sortingOrder, flipped, LevelItemData::SimpleGuid::New(), {}, false,
                         rotation, scale, std::move(overrideSprite));
}

}  // namespace GameTests
