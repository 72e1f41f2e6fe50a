/*
 * Shows a one-time popup during a level while the elite rounds event is running, then starts the
 * timer on the gameplay screen and records completion. ShouldRun reads the same stored flag that
 * Run sets as its last step, which is what keeps the tutorial from repeating.
 */
#include "game/onboarding/EliteRoundsTimerTutorial.h"

#include <nlohmann/json.hpp>

#include "game/ingame/session/GameSession.h"
#include "game/main/Game.h"
#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "game/meta/eliterounds/EliteRoundsInGameOnboardingViewController.h"
#include "game/meta/eliterounds/EliteRoundsState.h"
#include "game/meta/eliterounds/EliteRoundsTimerView.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"

namespace ZuvodoRazidav::Onboarding {

using Kivo::Systems::UISystem::UIAdmin;
using Meta::EliteRounds::EliteRoundsInGameOnboardingViewController;

// The level does not matter. Without a data handler the answer is no, since completion could be
// neither read nor stored.
bool EliteRoundsTimerTutorial::ShouldRun(int /*levelIndex*/) const {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    return data && Meta::EliteRounds::EliteRoundsEvent::IsActiveAndLeaderboardActive() &&
           !data->EliteRoundsState.Value().InGameEndOnboardingComplete;
}

Platform::Task<> EliteRoundsTimerTutorial::Run(std::shared_ptr<InGame::Session::GameSession> gameSession,
                                               OnboardingBackground* /*background*/) {
    // The token is taken before the first wait; a cancellation during the delay leaves Run before
    // any popup is shown.
    const Platform::CancellationToken token = gameSession->CancellationToken();
    co_await Platform::Delay(InitialDelay_, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, token);
    UIAdmin::Show<EliteRoundsInGameOnboardingViewController>();
    // The flag carries the cancellation out of the catch block, so the popup is hidden and the
    // exception thrown again in one place below.
    bool cancelled = false;
    try {
        co_await UIAdmin::WaitForHidden<EliteRoundsInGameOnboardingViewController>(token);
    } catch (const Platform::OperationCanceledException&) {
        cancelled = true;
    }
    if (cancelled) {
        // Hiding puts the lifted timer back, so it goes with its screen rather than outliving it.
        if (auto* popup = UIAdmin::GetVisible<EliteRoundsInGameOnboardingViewController>()) UIAdmin::Hide(popup);
        // Leaving here skips the completion flag, so a tutorial cut short by the session's end
        // stays due and can run again later.
        throw Platform::OperationCanceledException(token);
    }

    // The clock starts after the popup has closed normally. If the gameplay screen or its timer is
    // absent, this step is skipped and the tutorial still counts as complete.
    if (auto* screen = UIAdmin::GetVisible<UI::ViewControllers::Gameplay::GameplayViewController>())
        if (Meta::EliteRounds::EliteRoundsTimerView* timer = screen->EliteRoundsTimer()) timer->StartClockAndSubscribe();
    if (PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler())
        data->EliteRoundsState.Edit([](Meta::EliteRounds::EliteRoundsState& state) { state.InGameEndOnboardingComplete = true; });
}

std::shared_ptr<EliteRoundsTimerTutorial> EliteRoundsTimerTutorial::FromJson(const nlohmann::json& json) {
    auto tutorial = std::make_shared<EliteRoundsTimerTutorial>();
    // The base fields are all this tutorial reads; it has no settings of its own.
    tutorial->ReadBase(json);
    return tutorial;
}

}  // namespace ZuvodoRazidav::Onboarding
