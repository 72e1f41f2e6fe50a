#pragma once
// Teaches the pinch: dims the scene lightly, shows an instruction under the main canvas and waits,
// after a short pause, until the camera's size has moved by the threshold either way from its size
// at the start of the wait, with item taps and one-finger panning off. The instruction is destroyed
// when the session is cancelled; a cancellation restores nothing, the session being over.
//
// JSON: the base fields, "_ZoomInfoTemplate" (a registered template name), "_ZoomThreshold",
// "_BackgroundAlpha".

#include "game/onboarding/InGameTutorial.h"

namespace ZuvodoRazidav::Onboarding {

class ZoomTutorial : public InGameTutorial {
public:
    static constexpr float WaitBeforeReference = 0.5f;

    // The per-frame test of the wait: one state value and one function.
    struct ZoomReached {
        const InGame::Session::GameSession* session = nullptr;
        float referenceSize = 0;
        float threshold = 0;
        bool operator()() const;
    };

    std::shared_ptr<const Platform::Prefab> ZoomInfoTemplate_;
    float ZoomThreshold_ = 2;
    float BackgroundAlpha_ = 0.2f;

    std::string AnalyticsName() const override { return "Zoom"; }
    Platform::Task<> Run(std::shared_ptr<InGame::Session::GameSession> gameSession,
                         OnboardingBackground* background) override;

    static std::shared_ptr<ZoomTutorial> FromJson(const nlohmann::json& json);
};

}  // namespace ZuvodoRazidav::Onboarding
