#include "game/meta/MetaEventAdmin.h"

#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/ingame/session/GameSession.h"
#include "game/main/Game.h"
#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "game/meta/interfaces/IMetaEventCycleOwner.h"
#include "game/meta/interfaces/IMetaEventGameSessionCallbacks.h"

namespace ZuvodoRazidav::Meta {

void MetaEventAdmin::DispatchSessionStarted(InGame::Session::GameSession* session) {
    ForEach<Interfaces::IMetaEventCycleOwner>([](auto& owner) { owner.Admin_NewCycle(); });
    ForEach<Interfaces::IMetaEventGameSessionCallbacks>([session](auto& callbacks) { callbacks.OnSessionStarted(session); });
}

void MetaEventAdmin::DispatchSessionEnded(InGame::Session::GameSession* session) {
    const bool returnToMainMenu = ShouldReturnToMenuAfterSession(session->LoadedLevelInfo());
    ForEach<Interfaces::IMetaEventGameSessionCallbacks>(
        [session, returnToMainMenu](auto& callbacks) { callbacks.OnSessionEnded(session, returnToMainMenu); });
}

// The collection event's and the race's onboarding checks join with those events.
bool MetaEventAdmin::ShouldReturnToMenuAfterSession(const InGame::Session::LoadedLevelInfo& levelInfo) {
    if (EliteRounds::EliteRoundsEvent::IsActiveAndLeaderboardActive()) return true;
    if (EliteRounds::EliteRoundsEvent::NotActiveShouldStart()) return true;
    const auto& config = Main::Game::Config();
    return config && config->EconomyConfig() && config->EconomyConfig()->IsReturnToMenuEnabled(levelInfo);
}

}  // namespace ZuvodoRazidav::Meta
