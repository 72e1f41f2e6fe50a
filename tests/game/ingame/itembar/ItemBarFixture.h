#pragma once
// A level session with an item bar on an overlay canvas of the 1080 × 1920 screen, on the
// engine's manual clock. The level holds, in this order: A, a custom-collect mushroom, B, A, D,
// A; so the bar shows A (3), B (1) and D (1). Cards are 200 wide, 20 apart, with 30 of padding
// on each side. Timings are short and linear: removal 0.25 s, rearrangement and selection 0.2 s,
// scrolling 0.2 s, the slide 0.3 s, the pop 0.1 s; flights at 1000 units per second, 0.5 s at
// least. The session is a real one, built by the game started up to its main menu
// (SessionTest); the bar under test is a second bar of its own on the test's canvas.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ingame/session/SessionTest.h"
#include "game/config/GameConfig.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/itembar/FakeItemObject.h"
#include "game/ingame/itembar/ItemBar.h"
#include "game/ingame/itembar/ItemBarConfig.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/ui/CanvasTestSupport.h"

namespace GameTests {

class ItemBarFixture : public SessionTest {
protected:
    using ItemData = ZuvodoRazidav::InGame::Data::ItemData;
    using LevelData = ZuvodoRazidav::InGame::Data::LevelData;
    using LevelItemData = ZuvodoRazidav::InGame::Data::LevelItemData;
    using ItemBar = ZuvodoRazidav::InGame::ItemBar::ItemBar;
    using ItemCard = ZuvodoRazidav::InGame::ItemBar::ItemCard;
    using ItemBarConfig = ZuvodoRazidav::InGame::ItemBar::ItemBarConfig;
    using FakeItemObject = ZuvodoRazidav::InGame::ItemBar::FakeItemObject;
    using Record = ZuvodoRazidav::PersistentData::LevelSaveDataV2;
    using TweenSettings = Kivo::Systems::TweenSystem::TweenSettings;

    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
        barConfig = std::make_shared<ItemBarConfig>();
        barConfig->ItemCardRemovalTweenSettings_.TweenSettings = TweenSettings::Linear(0.25f);
        barConfig->ItemCardCollectTweenSettings_.TweenSettings = TweenSettings::Linear(0.2f);
        barConfig->ItemCardRearrangeTweenSettings_ = TweenSettings::Linear(0.2f);
        barConfig->ItemCardScaleTweenSettings_ = TweenSettings::Linear(0.2f);
        barConfig->ItemBarScrollTweenSettings_ = TweenSettings::Linear(0.2f);
        barConfig->ItemBarToggleTweenSettings_ = TweenSettings::Linear(0.3f);
        barConfig->CollectScaleUpTweenSettings_ = TweenSettings::Linear(0.1f);
        barConfig->ItemCollectArcTweenSettings_ =
            ZuvodoRazidav::InGame::ItemBar::ItemBarConfig::ArcTweenSettings::Default();
        barConfig->ItemCardMaxScale_ = 1.5f;
        barConfig->ItemCardSelectedColor_ = {1, 0.5f, 0, 1};
        barConfig->MinScale_ = 1;
        barConfig->MaxScale_ = 2;
        barConfig->ArcTweenSpeed_ = 1000;
        gameConfig = ZuvodoRazidav::Main::Game::Config();
        gameConfig->ItemBar_ = barConfig;
        gameConfig->CameraControllerConfig_ =
            std::make_shared<ZuvodoRazidav::InGame::InGameCamera::CameraControllerConfig>();
        canvas = UiTests::MakeCanvas("Canvas");
        bar = Platform::InstantiateComponent<ItemBar>(Platform::PrefabLibrary::Find(ItemBar::TemplateName).get(),
                                                      canvas->GetTransform());
        a = Kind("A");
        b = Kind("B");
        d = Kind("D");
        mushroom = Kind("Mushroom", "mushroom");
        items = {Place(a, 1), Place(mushroom, 2), Place(b, 3), Place(a, 4), Place(d, 5), Place(a, 6)};
    }

    static std::shared_ptr<Platform::Sprite> MakeSprite(float width, float height) {
        auto sprite = std::make_shared<Platform::Sprite>();
        sprite->rect = {0, 0, width, height};
        return sprite;
    }

    std::shared_ptr<ItemData> Kind(std::string name, std::string key = {}) {
        ItemData::Fields fields;
        fields.Sprite = MakeSprite(200, 100);
        fields.CustomCollectKey = std::move(key);
        return std::make_shared<ItemData>(std::move(name), std::move(fields));
    }

    static ZuvodoRazidav::InGame::Data::SimpleGuid Id(std::uint8_t last) {
        std::array<std::uint8_t, 16> bytes{};
        bytes[15] = last;
        return ZuvodoRazidav::InGame::Data::SimpleGuid(bytes);
    }

    static LevelItemData Place(const std::shared_ptr<ItemData>& kind, std::uint8_t id) {
        return LevelItemData(kind, {}, 0, false, Id(id), {}, false, 0, {1, 1}, nullptr);
    }

    // A new session for the level and the bar built from the record.
    void StartLevel(std::shared_ptr<Record> record = nullptr) {
        LevelData::Fields fields;
        fields.Id = "Level 1";
        fields.Items = items;
        fields.BackgroundSprite = Level01()->BackgroundSprite();
        StartSession(std::make_shared<LevelData>("Level 1", std::move(fields)));
        Data().CurrentLevelSave.SetValue(std::move(record));
        bar->Initialize(Data().CurrentLevelSave);
    }

    // The cards in child order.
    std::vector<ItemCard*> Cards() const {
        std::vector<ItemCard*> cards;
        for (Platform::Transform* child : bar->Content_->Children())
            if (auto* card = child->GetGameObject()->GetComponent<ItemCard>()) cards.push_back(card);
        return cards;
    }
    std::string CountText(const ItemCard* card) const { return card->ItemCountText_->GetText(); }
    std::string CounterText() const { return bar->CollectableCountText_->GetText(); }
    static float X(const ItemCard* card) { return card->RectTransform()->AnchoredPosition().x; }
    float ContentWidth() const { return bar->Content_->GetRect().width; }
    // Frames of 1/60 s covering that many seconds.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60 + 0.5)); }

    std::shared_ptr<ItemBarConfig> barConfig;
    // The game's own settings, changed by the test.
    std::shared_ptr<ZuvodoRazidav::Config::GameConfig> gameConfig;
    Platform::UI::Canvas* canvas = nullptr;
    ItemBar* bar = nullptr;
    std::shared_ptr<ItemData> a, b, d, mushroom;
    std::vector<LevelItemData> items;
};

}  // namespace GameTests
