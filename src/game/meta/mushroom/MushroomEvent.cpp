#include "game/meta/mushroom/MushroomEvent.h"

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/meta/mushroom/MushroomEventConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"

namespace ZuvodoRazidav::Meta::Mushroom {

const MushroomEventConfig* MushroomEvent::Config() {
    const auto& gameConfig = Main::Game::Config();
    return gameConfig ? gameConfig->MushroomEventConfig().get() : nullptr;
}

const MushroomEventSeasonConfig* MushroomEvent::CurrentSeason() {
    const MushroomEventConfig* config = Config();
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!config || !data) return nullptr;
    return config->GetSeason(data->MushroomEventState.Value().SeasonIndex);
}

bool MushroomEvent::NeedsGameplayOnboarding() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data) return false;
    const MushroomEventState& state = data->MushroomEventState.Value();
    return state.IsUnlocked && state.StartUnixTimestamp >= 1 && !state.GameplayOnboardingComplete;
}

void MushroomEvent::CompleteGameplayOnboarding() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data) return;
    data->MushroomEventState.Edit([](MushroomEventState& state) { state.GameplayOnboardingComplete = true; });
}

bool MushroomEvent::IsAllRewardsClaimed() {
    const MushroomEventSeasonConfig* season = CurrentSeason();
    if (!season) return false;
    const int claimed = MushroomEventConfig::CountClaimedRewards(
        *season, Main::Game::PersistentDataHandler()->MushroomEventState.Value().Count);
    return claimed >= static_cast<int>(season->RewardItems().size());
}

}  // namespace ZuvodoRazidav::Meta::Mushroom
