/*
 * Puts a running game into an active collection event, so tests can open the event's screens at a
 * known point of the season. SetUp starts the game first, then installs the config through
 * Game::Config() and edits the saved state to unlocked, started now and onboarded. Tests then
 * change progress through Edit and let time pass through Seconds.
 */
#pragma once
// The collection event switched on over the started game's main menu, with a five-step season
// (1, 1, 2, 2 and 3 mushrooms; the second a double-time step), 60 frames a second.

#include <functional>
#include <memory>
#include <string>

#include "game/config/GameConfig.h"
#include "game/ingame/session/SessionTest.h"
#include "game/main/Game.h"
#include "game/meta/mushroom/MushroomEventConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"

namespace MushroomTests {

using Kivo::Core::Tools::TimeTools::TimeProvider;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::Meta::Reward;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventConfig;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventRewardItem;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventSeasonConfig;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventState;
using ZuvodoRazidav::Meta::Mushroom::MushroomRewardType;

inline MushroomEventRewardItem Coins(int mushrooms, int value) {
    MushroomEventRewardItem item;
    item.Reward_ = Reward::Coins(value);
    item.MushroomCount = mushrooms;
    return item;
}

inline MushroomEventRewardItem Double(int mushrooms, int minutes) {
    MushroomEventRewardItem item;
    item.DoubleDurationMinutes = minutes;
    item.MushroomCount = mushrooms;
    item.RewardType = MushroomRewardType::Double;
    return item;
}

class MushroomEventFixture : public GameTests::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
        auto config = std::make_shared<MushroomEventConfig>();
        config->IsDisabled_ = false;
        config->RequiredLevel_ = 0;
        config->EventDurationInDays_ = 7;
        season = std::make_shared<MushroomEventSeasonConfig>();
        // Costs are per step, so the running totals are 1, 2, 4, 6 and 9. A Count of 3 has paid
        // two steps and stands at 1 of 2 on the third; 9 pays the whole ladder.
        season->RewardItems_ = {Coins(1, 10), Double(1, 15), Coins(2, 20), Coins(2, 30), Coins(3, 100)};
        season->DoubleRewardSprite_LowRes_ = std::make_shared<Platform::Sprite>();
        season->ActivatorSprite_ = std::make_shared<Platform::Sprite>();
        config->Seasons_ = {season};
        Game::Config()->MushroomEventConfig_ = config;
        Edit([](MushroomEventState& state) {
            state.IsUnlocked = true;
            state.StartUnixTimestamp = TimeProvider::Now_UnixTimestampUtc();
            state.OnboardingComplete = true;
        });
    }
    void TearDown() override {
        // The counter is static and outlives the test, so a value left here would carry over into
        // the next one.
        ZuvodoRazidav::UI::ViewControllers::Coin::CoinCountView::PendingAnimationCount = 0;
        SessionTest::TearDown();
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 1.1 seconds runs 66 frames, 0.2 runs
    // 12.
    void Seconds(double seconds) { RunFrames(static_cast<int>(seconds * 60 + 0.5), 1.0 / 60); }
    void Edit(const std::function<void(MushroomEventState&)>& edit) { Data().MushroomEventState.Edit(edit); }
    // A dead reference counts as inactive; the alive check must come first because the pointer is
    // then dereferenced.
    static bool Active(const Platform::Ref<Platform::GameObject>& object) {
        return object.IsAlive() && object.GetOrNull()->ActiveSelf();
    }
    // Shared with the installed config, so a test that changes a reward here changes what the
    // screens read.
    std::shared_ptr<MushroomEventSeasonConfig> season;
};

}  // namespace MushroomTests
