#pragma once
// Introduces the arena round's clock: in a level played while the arena and its weekly leaderboard
// run, until it has once been completed, it shows the in-level popup that points at the round
// timer, and once the player has pressed the timer (the popup hidden) starts the round's clock and
// stores that it is done. A session that ends first stores nothing, so it comes again. The level
// index is not looked at; the background is not used.
//
// JSON: the base fields.

#include "game/onboarding/InGameTutorial.h"

namespace ZuvodoRazidav::Onboarding {

class EliteRoundsTimerTutorial : public InGameTutorial {
public:
    std::string AnalyticsName() const override { return "EliteRoundsTimer"; }
    bool ShouldRun(int levelIndex) const override;
    Platform::Task<> Run(std::shared_ptr<InGame::Session::GameSession> gameSession,
                         OnboardingBackground* background) override;

    static std::shared_ptr<EliteRoundsTimerTutorial> FromJson(const nlohmann::json& json);
};

}  // namespace ZuvodoRazidav::Onboarding
