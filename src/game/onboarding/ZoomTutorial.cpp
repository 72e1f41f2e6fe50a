/*
 * Runs the zoom lesson as one coroutine: it switches taps and panning off, dims the scene, shows
 * the instruction and then polls the camera size once per update until it has changed enough. The
 * closing steps undo the opening ones, so input comes back only after the instruction has been
 * told to hide and the background has faded.
 */
#include "game/onboarding/ZoomTutorial.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/session/GameSession.h"
#include "game/onboarding/OnboardingBackground.h"
#include "game/onboarding/TutorialInstruction.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/WaitUntilAwaiter.h"
#include "platform/ui/Canvas.h"

namespace ZuvodoRazidav::Onboarding {

bool ZoomTutorial::ZoomReached::operator()() const {
    // Without a camera the test is false and the wait goes on. With a reference size of 5 and a
    // threshold of 2, it passes at 7 or more and at 3 or less.
    const auto* camera = session->CameraController();
    return camera && std::abs(referenceSize - camera->OrthographicSize()) >= threshold;
}

Platform::Task<> ZoomTutorial::Run(std::shared_ptr<InGame::Session::GameSession> gameSession,
                                   OnboardingBackground* backgroundObject) {
    // The background is held through a Ref and tested before each use, because it may be destroyed
    // while the coroutine is suspended.
    const Platform::Ref<OnboardingBackground> background = backgroundObject;
    using Platform::Loop::Phase;
    const Platform::CancellationToken token = gameSession->CancellationToken();
    co_await Platform::Delay(InitialDelay_, Platform::DelayType::DeltaTime, Phase::Update, token);
    SetTapsAndPanActive(*gameSession, false);
    if (background.IsAlive()) co_await background->SetIsVisible(true, true, BackgroundAlpha_);

    Platform::UI::Canvas* canvas = Kivo::Systems::UISystem::UIAdmin::Canvas();
    const Platform::Ref<Platform::GameObject> instruction =
        TutorialInstruction::Show(ZoomInfoTemplate_.get(), canvas ? canvas->GetTransform() : nullptr, token);
    co_await Platform::Delay(WaitBeforeReference, Platform::DelayType::DeltaTime, Phase::Update, token);

    const auto* camera = gameSession->CameraController();
    // The size is read once, after the pause, so earlier zooming does not count. The raw session
    // pointer stays valid because the coroutine's own shared_ptr parameter keeps the session
    // alive.
    co_await Platform::WaitUntil(ZoomReached{gameSession.get(), camera ? camera->OrthographicSize() : 0, ZoomThreshold_},
                                 Phase::Update, token);
    TutorialInstruction::Hide(instruction);
    if (background.IsAlive()) co_await background->SetIsVisible(false);
    SetTapsAndPanActive(*gameSession, true);
}

std::shared_ptr<ZoomTutorial> ZoomTutorial::FromJson(const nlohmann::json& json) {
    auto tutorial = std::make_shared<ZoomTutorial>();
    tutorial->ReadBase(json);
    ReadTemplate(json, "_ZoomInfoTemplate", tutorial->ZoomInfoTemplate_);
    ReadNumber(json, "_ZoomThreshold", tutorial->ZoomThreshold_);
    ReadNumber(json, "_BackgroundAlpha", tutorial->BackgroundAlpha_);
    return tutorial;
}

}  // namespace ZuvodoRazidav::Onboarding
