/*
 * Runs the lesson on moving the view by comparing the camera's position with one remembered at the
 * start. Taps and camera are both switched off while the instruction appears; the camera is
 * released once the reference is taken, and the taps only when the lesson is over. The wait polls
 * DistanceReached each frame, so it needs no event from the camera.
 */
#include "game/onboarding/MoveTutorial.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/item/ItemInputController.h"
#include "game/ingame/session/GameSession.h"
#include "game/onboarding/OnboardingBackground.h"
#include "game/onboarding/TutorialInstruction.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/WaitUntilAwaiter.h"

namespace ZuvodoRazidav::Onboarding {

namespace {

// Where the session's camera stands, in x and y; none without a camera.
std::optional<Platform::Vector2> CameraPosition(const InGame::Session::GameSession& session) {
    // Either the controller or its camera may be missing, and both cases give an empty result that
    // callers must handle.
    const auto* controller = session.CameraController();
    const Platform::Camera* camera = controller ? controller->Camera() : nullptr;
    if (!camera) return std::nullopt;
    const Platform::Vector3 position = camera->GetTransform()->Position();
    return Platform::Vector2{position.x, position.y};
}

}  // namespace

// Measures the straight line from the reference, not the path travelled: from (1, 2) to (4, 6) is
// hypot(3, 4) = 5, which meets a threshold of 5. Moving away and back adds nothing. Without a
// camera the test stays false, and a threshold of zero or less is met at once.
bool MoveTutorial::DistanceReached::operator()() const {
    const std::optional<Platform::Vector2> position = CameraPosition(*session);
    return position && std::hypot(position->x - reference.x, position->y - reference.y) >= threshold;
}

Platform::Task<> MoveTutorial::Run(std::shared_ptr<InGame::Session::GameSession> gameSession,
                                   OnboardingBackground* backgroundObject) {
    const Platform::Ref<OnboardingBackground> background = backgroundObject;
    using Platform::Loop::Phase;
    const Platform::CancellationToken token = gameSession->CancellationToken();
    co_await Platform::Delay(InitialDelay_, Platform::DelayType::DeltaTime, Phase::Update, token);
    // Switched off after the initial delay, so the player has normal control until the instruction
    // is due.
    SetInputActive(*gameSession, false);
    SetCameraActive(*gameSession, false);
    if (background.IsAlive()) background->SetIsVisible(true).Forget();

    const Platform::Ref<Platform::GameObject> instruction = TutorialInstruction::Show(
        MoveInfoTemplate_.get(), background.IsAlive() ? background->ContentParent() : nullptr, token);
    co_await Platform::Delay(WaitBeforeReference, Platform::DelayType::DeltaTime, Phase::Update, token);

    // Read while the camera control is still off, so the player's own movement counts from a
    // settled position. Taking it after the next line would lose the first part of a quick pan.
    const Platform::Vector2 reference = CameraPosition(*gameSession).value_or(Platform::Vector2{});
    SetCameraActive(*gameSession, true);
    // The test holds a raw session pointer, which stays valid because this coroutine keeps the
    // shared pointer for the whole wait.
    co_await Platform::WaitUntil(DistanceReached{gameSession.get(), reference, MoveDistanceThreshold_}, Phase::Update,
                                 token);
    TutorialInstruction::Hide(instruction);
    // Awaited, so item taps come back only when the dim has gone and a tap cannot collect
    // something behind it.
    if (background.IsAlive()) co_await background->SetIsVisible(false);
    SetInputActive(*gameSession, true);
}

std::shared_ptr<MoveTutorial> MoveTutorial::FromJson(const nlohmann::json& json) {
    auto tutorial = std::make_shared<MoveTutorial>();
    tutorial->ReadBase(json);
    ReadTemplate(json, "_MoveInfoTemplate", tutorial->MoveInfoTemplate_);
    ReadNumber(json, "_MoveDistanceThreshold", tutorial->MoveDistanceThreshold_);
    return tutorial;
}

}  // namespace ZuvodoRazidav::Onboarding
