#include "game/meta/mushroom/MushroomEvent.h"

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/meta/mushroom/MushroomEventConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/ActivatorView.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"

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

MushroomEvent::MushroomEvent() : _cycle(std::make_shared<MetaEventSessionCycle>()) {}

bool MushroomEvent::RequiresOnboarding(const InGame::Session::LoadedLevelInfo& /*finishedLevelInfo*/) { return false; }

void MushroomEvent::UpdateStateWithContext(const Main::PostLevel::UpdateContext& /*context*/) {}

Platform::Task<> MushroomEvent::MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& /*context*/,
                                                      int /*executionIndex*/) {
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> MushroomEvent::MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& /*context*/,
                                                     int /*executionIndex*/) {
    return Platform::Task<>::CompletedTask();
}

bool MushroomEvent::ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& /*context*/) { return false; }

const MetaEventSortingHandle* MushroomEvent::GetSortingHandle() {
    const MushroomEventConfig* config = Config();
    return config ? config->SortingHandle().get() : nullptr;
}

UI::Common::ActivatorView* MushroomEvent::GetActivator(UI::ViewControllers::Home::HomeViewController* home) {
    return home ? home->MushroomEventActivatorView() : nullptr;
}

void MushroomEvent::AddActivatorListener(UI::Common::ActivatorView* /*activator*/) {}

void MushroomEvent::RefreshActivator(UI::Common::ActivatorView* activator) {
    if (activator) activator->SetVisible(false);
}

std::shared_ptr<const MushroomEvent::Modifications> MushroomEvent::GetGameSessionModifier(
    InGame::Session::GameSession* /*session*/) {
    return nullptr;
}

void MushroomEvent::OnSessionEnded(InGame::Session::GameSession* /*session*/, bool /*returnToMainMenu*/) {}

void MushroomEvent::Admin_NewCycle() { RenewCycle(_cycle); }

}  // namespace ZuvodoRazidav::Meta::Mushroom
