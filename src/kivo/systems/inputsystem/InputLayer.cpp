/*
 * Input readers look at a set of static override fields first and fall through to Platform::Input
 * when these are unset. Simulations run as coroutines that write the fields: BeginOverride sets
 * mouse, touch and button 0 together, the steps between frames edit them, and EndOverride marks
 * them released but leaves them readable. PreUpdate wipes them once _isOverriding is off, so a
 * release lasts until the following pre-update. All simulations share this one set of fields, so
 * overlapping ones write the same touch and button.
 */
#include "kivo/systems/inputsystem/InputLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "kivo/core/utilities/engine/PlayerLoopUtilities.h"
#include "platform/app/Engine.h"
#include "platform/input/Input.h"
#include "platform/loop/LoopPhases.h"
#include "platform/object/Ref.h"
#include "platform/render/Camera.h"
#include "platform/task/YieldAwaiter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/IPointerClickHandler.h"

namespace Kivo::Systems::InputSystem {

using Core::Utilities::Engine::PlayerLoopUtilities;
using Platform::Input;
using Platform::Touch;
using Platform::TouchPhase;
using Platform::Vector2;

const Core::Logging::DomainLogger& InputLayer::Logger() {
    static const Core::Logging::DomainLogger logger("InputLayer", Platform::Color{0.55f, 0.85f, 1.0f, 1.0f});
    return logger;
}

void InputLayer::Initialize() {
    Logger().Method();
    PlayerLoopUtilities::AppendToPlayerLoop<Platform::Loop::PreUpdate>(Platform::TypeId::Of<InputLayer>(),
                                                                       &InputLayer::PreUpdate);
}

void InputLayer::PreUpdate() {
    if (!_isOverriding) ClearOverrides();
}

void InputLayer::ClearOverrides() {
    _overridingMousePosition = {};
    _overridingTouchCount = {};
    _overridingTouches.clear();  // keeps its capacity for the next simulation
    OverridingButtons.clear();
}

// Input::TouchCount() is evaluated as an argument, so the engine is asked even when the override
// wins.
int InputLayer::touchCount() { return _overridingTouchCount.Or(Input::TouchCount()); }

Touch InputLayer::GetTouch(int index) {
    // BeginOverride makes a single touch, so only index 0 can be answered here; a negative or
    // higher index goes to the engine.
    if (index >= 0 && static_cast<std::size_t>(index) < _overridingTouches.size()) return _overridingTouches[index];
    return Input::GetTouch(index);
}

Vector2 InputLayer::mousePosition() {
    return _overridingMousePosition.HasValue() ? _overridingMousePosition.Value() : Input::MousePosition();
}

Vector2 InputLayer::mouseScrollDelta() { return Input::MouseScrollDelta(); }

const InputLayer::ButtonState* InputLayer::OverriddenButton(int button) {
    // Looked up with find because operator[] would insert a missing button as Down, the zero
    // value, and so override it.
    auto found = OverridingButtons.find(button);
    return found == OverridingButtons.end() ? nullptr : &found->second;
}

bool InputLayer::GetMouseButton(int button) {
    // An overridden button hides the real one completely: in state Up this returns false even
    // while the physical button is held.
    if (const ButtonState* state = OverriddenButton(button))
        return *state == ButtonState::Down || *state == ButtonState::Hold;
    return Input::GetMouseButton(button);
}

bool InputLayer::GetMouseButtonDown(int button) {
    if (const ButtonState* state = OverriddenButton(button)) return *state == ButtonState::Down;
    return Input::GetMouseButtonDown(button);
}

bool InputLayer::GetMouseButtonUp(int button) {
    if (const ButtonState* state = OverriddenButton(button)) return *state == ButtonState::Up;
    return Input::GetMouseButtonUp(button);
}

bool InputLayer::SimulateUITapOrClick(Vector2 position) {
    Platform::UI::PointerEventData eventData(Platform::UI::EventSystem::Current());
    eventData.position = position;
    std::vector<Platform::UI::RaycastResult> results;
    Platform::UI::EventSystem::RaycastAll(eventData, results);
    // front() below needs at least one hit. The false result also makes Test_SimulateTapOrClick go
    // on to a simulated press.
    if (results.empty()) return false;
    Platform::GameObject* handler =
        Platform::UI::ExecuteEvents::GetEventHandler<Platform::UI::IPointerClickHandler>(
            results.front().gameObject.GetOrNull());
    results.clear();  // a handler may destroy what was hit
    return Platform::UI::ExecuteEvents::Execute<Platform::UI::IPointerClickHandler>(handler, eventData);
}

// The count and the touch list have to agree, since callers loop up to touchCount() and pass each
// index to GetTouch. assign replaces a touch left by an earlier simulation instead of adding a
// second one.
void InputLayer::BeginOverride(Vector2 position) {
    _overridingMousePosition = position;
    _overridingTouchCount = 1;
    _overridingTouches.assign(1, Touch{0, position, {}, TouchPhase::Began});
    OverridingButtons[0] = ButtonState::Down;
    _isOverriding = true;
}

// Dropping the flag wipes nothing by itself: Ended and Up stay readable until PreUpdate next runs.
// The button entry is written even if the touch is already gone.
void InputLayer::EndOverride() {
    _isOverriding = false;
    if (Touch* touch = OverridingTouch()) touch->phase = TouchPhase::Ended;
    OverridingButtons[0] = ButtonState::Up;
}

// The pointer goes stale when the list is reassigned or cleared, so fetch it again after every
// co_await.
Touch* InputLayer::OverridingTouch() {
    // Another simulation may have ended meanwhile and had the overrides cleared.
    return _overridingTouches.empty() ? nullptr : &_overridingTouches.front();
}

void InputLayer::MoveOverride(Vector2 position) {
    _overridingMousePosition = position;
    if (Touch* touch = OverridingTouch()) touch->position = position;
}

// The release runs in a detached task, so this one completes while the press is still held. Called
// in frame 10, it completes in frame 11, the release comes in frame 12 and the pre-update of frame
// 13 clears the overrides.
Platform::Task<> InputLayer::Test_SimulateTapOrClick(Vector2 position, Platform::CancellationToken cancellationToken) {
    Logger().Method(position.ToString());
    if (!SimulateUITapOrClick(position)) {
        BeginOverride(position);
        EndOverrideAfterFrames(cancellationToken).Forget();
    }
    co_await Platform::NextFrame(cancellationToken);
}

Platform::Task<> InputLayer::EndOverrideAfterFrames(Platform::CancellationToken cancellationToken) {
    try {
        co_await Platform::NextFrame(cancellationToken);
        co_await Platform::NextFrame(cancellationToken);
    } catch (...) {
        // Cancellation surfaces as an exception from NextFrame. Without this release _isOverriding
        // would stay true and PreUpdate would keep the press indefinitely.
        EndOverride();
        throw;
    }
    Logger().Info("Ending override");
    EndOverride();
}

Platform::Task<> InputLayer::Test_SimulateTapOrClickWorld(Platform::Vector3 position, Platform::Camera* camera,
                                                         Platform::CancellationToken cancellationToken) {
    // This is a plain function that returns the inner task, not a coroutine, so a camera error is
    // thrown straight at the caller rather than through the task.
    const Platform::Vector3 screen = Platform::Ref<Platform::Camera>(camera)->WorldToScreenPoint(position);
    return Test_SimulateTapOrClick(Vector2{screen.x, screen.y}, std::move(cancellationToken));
}

Platform::Task<> InputLayer::Test_SimulateDrag(Vector2 from, Vector2 to, int steps,
                                               Platform::CancellationToken cancellationToken) {
    Logger().Method(fmt::format("{0} -> {1}, steps={2}", from.ToString(), to.ToString(), steps));
    BeginOverride(from);
    try {
        co_await Platform::NextFrame(cancellationToken);
        // Set only after a frame has passed, so that readers get one frame of Down and Began
        // before Hold and Moved.
        OverridingButtons[0] = ButtonState::Hold;
        if (Touch* touch = OverridingTouch()) touch->phase = TouchPhase::Moved;
        const Vector2 span = to - from;
        // From (0, 0) to (100, 0) in 4 steps, t runs 0.25, 0.5, 0.75, 1, the touch stands at x =
        // 25, 50, 75, 100 and each delta is 25. With steps at 0 the loop is skipped, so nothing
        // divides by zero.
        for (int i = 1; i <= steps; ++i) {
            const float t = std::clamp(static_cast<float>(i) / static_cast<float>(steps), 0.0f, 1.0f);
            MoveOverride(from + span * t);
            if (Touch* touch = OverridingTouch()) touch->deltaPosition = Vector2{span.x / steps, span.y / steps};
            co_await Platform::NextFrame(cancellationToken);
        }
    } catch (...) {
        EndOverride();
        throw;
    }
    // Puts the release exactly on the target, whatever rounding the last step left, and also when
    // there were no steps.
    MoveOverride(to);
    EndOverride();
    co_await Platform::NextFrame(cancellationToken);
    Logger().Info("Drag override ended");
}

void InputLayer::ResetForTests() {
    // Without an engine instance there is no hook to remove, but the overrides are still reset.
    if (Platform::Engine::TryInstance() != nullptr) PlayerLoopUtilities::RemoveFromPlayerLoop(&InputLayer::PreUpdate);
    _isOverriding = false;
    ClearOverrides();
}

}  // namespace Kivo::Systems::InputSystem
