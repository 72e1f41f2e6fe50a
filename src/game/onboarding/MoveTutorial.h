#pragma once
// Teaches moving the view: dims the scene, shows an instruction on the background and, after a
// short pause with the camera held still, waits until the camera has travelled the threshold from
// where it stood (any move counts: panning, its glide, the camera's own moves). The instruction is
// destroyed when the session is cancelled; item taps stay off for the ending session.
//
// JSON: the base fields, "_MoveInfoTemplate" (a registered template name),
// "_MoveDistanceThreshold".

#include "game/onboarding/InGameTutorial.h"
#include "platform/math/Vector2.h"

namespace ZuvodoRazidav::Onboarding {

class MoveTutorial : public InGameTutorial {
public:
    static constexpr float WaitBeforeReference = 0.5f;

    // The per-frame test of the wait: one state value and one function.
    struct DistanceReached {
        const InGame::Session::GameSession* session = nullptr;
        Platform::Vector2 reference;
        float threshold = 0;
        bool operator()() const;
    };

    std::shared_ptr<const Platform::Prefab> MoveInfoTemplate_;
    float MoveDistanceThreshold_ = 5;

    std::string AnalyticsName() const override { return "Move"; }
    Platform::Task<> Run(std::shared_ptr<InGame::Session::GameSession> gameSession,
                         OnboardingBackground* background) override;

    static std::shared_ptr<MoveTutorial> FromJson(const nlohmann::json& json);
};

}  // namespace ZuvodoRazidav::Onboarding
