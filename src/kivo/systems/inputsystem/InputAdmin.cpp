/*
 * Turns raw touches into one InputState, plus click and interaction events. PreLateUpdate, hooked
 * into the player loop by Initialize, picks one of four steps from two facts: whether the main
 * finger is down now, and whether a press was already accepted. A step that changes something
 * builds a whole new InputState from the old one, so a press carries its start time, start
 * position and drag flag along until it ends.
 */
#include "kivo/systems/inputsystem/InputAdmin.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/PhysicalDistanceCalculator.h"
#include "kivo/core/utilities/engine/PlayerLoopUtilities.h"
#include "kivo/systems/inputsystem/InputLayer.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/app/Engine.h"
#include "platform/lang/FloatText.h"
#include "platform/loop/LoopPhases.h"
#include "platform/loop/Time.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/ui/EventSystem.h"

namespace Kivo::Systems::InputSystem {

using Core::Logging::KivoLogger;
using Core::Utilities::Engine::PlayerLoopUtilities;
using Platform::TouchPhase;
using Platform::Vector2;

namespace {

float Length(Vector2 v) { return std::sqrt(v.SqrMagnitude()); }

float Now() { return static_cast<float>(Platform::Time::CurrentTime()); }

}  // namespace

void InputAdmin::Initialize(float dragThreshold) {
    KivoLogger::Info("Initializing InputAdmin");
    PlayerLoopUtilities::AppendToPlayerLoop<Platform::Loop::PreLateUpdate>(Platform::TypeId::Of<InputAdmin>(),
                                                                           &InputAdmin::PreLateUpdate);
    _inputState = InputState();
    _dragThresholdCm = dragThreshold;
}

bool InputAdmin::IsPointerDown() { return InputLayer::touchCount() > 0 && IsDownPhase(InputLayer::GetTouch(0).phase); }

// A touch is still listed in the frame in which it ends, so a positive touch count alone does not
// mean that a finger is down.
bool InputAdmin::IsDownPhase(TouchPhase phase) { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }

// Does not check that there is a touch, and neither does GetMainFingerId; IsPointerOverGui tests
// the count before it asks for the finger.
Vector2 InputAdmin::Position() { return InputLayer::GetTouch(0).position; }

int InputAdmin::GetMainFingerId() { return InputLayer::GetTouch(0).fingerId; }

bool InputAdmin::IsPointerOverGui() {
    if (InputLayer::touchCount() <= 0) return false;
    const Platform::UI::EventSystem* eventSystem = Platform::UI::EventSystem::Current();
    return eventSystem != nullptr && eventSystem->IsPointerOverGameObject(GetMainFingerId());
}

// AcceptPress asks this when a press begins. ContinuePress does not, so an accepted press goes on
// when a popup opens or the finger slides over a blocker.
bool InputAdmin::IsInputValid(Vector2 pointerPosition) {
    if (UISystem::UIAdmin::IsPopupActive()) return false;
    if (UISystem::UIAdmin::IsOverBlocker(pointerPosition)) return false;
    return !IsPointerOverGui();
}

void InputAdmin::PreLateUpdate() {
    // The touches are read once: every read of a frame gives the same values.
    const int touches = InputLayer::touchCount();
    const Platform::Touch first = touches > 0 ? InputLayer::GetTouch(0) : Platform::Touch{};
    const bool down = touches > 0 && IsDownPhase(first.phase);
    // Exactly two touches make a pinch; with three, the first finger alone counts. It is measured
    // before the state is replaced because the ratio needs the previous distance.
    const Pinch pinch = down && touches == 2 ? MeasurePinch(first.position, InputLayer::GetTouch(1).position) : Pinch{};
    // A refused press leaves the state up, so this branch is taken again in the next frame with
    // the finger still down. The press can therefore begin later, once the finger is at a valid
    // position.
    if (down && !_inputState.IsDown()) AcceptPress(first);
    else if (down) ContinuePress(first, touches, pinch);
    else if (_inputState.IsDown()) EndPress();
    else ClearReleaseFrame();
}

InputAdmin::Pinch InputAdmin::MeasurePinch(Vector2 first, Vector2 second) {
    const float distance = Length(first - second);
    const float previous = _inputState.PinchDistance();
    // The ratio compares with the previous frame, not with the start of the pinch: 100 pixels
    // followed by 110 gives 1.1. In the first pinch frame the previous distance is 0, and the
    // ratio is 1 instead of a division by zero.
    return {distance, previous > 0 ? distance / previous : 1.0f, (first + second) * 0.5f, true};
}

void InputAdmin::AcceptPress(const Platform::Touch& touch) {
    if (!IsInputValid(touch.position)) {
        Raise(AnyInteraction);
        return;
    }
    // Dragged carries over: it is cleared by the idle frame after a release.
    _inputState = InputState(true, true, touch.position, {}, 0, 1, {}, touch.fingerId, _inputState.Dragged(), Now(),
                             touch.position);
}

void InputAdmin::ContinuePress(const Platform::Touch& touch, int touches, const Pinch& pinch) {
    // A reference to the live state, not a copy: it shows the old values only until the assignment
    // at the end of this method.
    const InputState& previous = _inputState;
    // During a pinch the position is the midpoint of the two fingers, otherwise that of the main
    // touch.
    const Vector2 position = touches == 2 && pinch.center != Vector2{} ? pinch.center : touch.position;
    const float distance =
        Core::Tools::PhysicalDistanceCalculator::PixelsToCentimeters(Length(position - previous.DragStartPosition()));
    // A new main finger, or a pinch starting or ending, jumps the position: no movement this frame.
    const bool samePointer =
        touch.fingerId == previous.MainFingerId() && pinch.pinching == (previous.PinchDistance() > 0);
    const Vector2 delta = samePointer ? position - previous.Position() : Vector2{};
    // Once set, the flag stays for the rest of the press, so moving out and back does not end in a
    // click. The distance is the straight line from the start, so jitter does not add up. With a
    // threshold of 1 cm, 1.2 cm is a drag and exactly 1 cm is not.
    const bool dragged = previous.Dragged() || distance > _dragThresholdCm;
    _inputState = InputState(true, false, position, delta, pinch.distance, pinch.ratio, pinch.center, touch.fingerId,
                             dragged, previous.InputStartTime(), previous.DragStartPosition());
}

void InputAdmin::EndPress() {
    const InputState& previous = _inputState;
    // Keeps the last position for the release frame, since no touch may be left to read it from.
    // The finger id becomes -1.
    _inputState = InputState(false, true, previous.Position(), {}, 0, 1, {}, -1, previous.Dragged(),
                             previous.InputStartTime(), previous.DragStartPosition());
    // Raised after the state has been replaced, so subscribers already see the release.
    if (!_inputState.Dragged()) Raise(DidClick);
}

void InputAdmin::ClearReleaseFrame() {
    const InputState& previous = _inputState;
    // The first idle frame after a release clears the changed flag, the position and the drag
    // flag; later idle frames return here.
    if (!previous.Changed()) return;
    _inputState = InputState(false, false, {}, previous.DeltaPosition(), previous.PinchDistance(),
                             previous.PinchRatio(), previous.PinchCenter(), -1, false, previous.InputStartTime(), {});
}

void InputAdmin::Raise(const Platform::Event<>& event) {
    if (event.HasSubscribers()) event.Invoke();
}

Platform::Task<> InputAdmin::WaitAnyInteraction() {
    Platform::TaskCompletionSource<> source;
    // The listener needs its own token to remove itself, but the token exists only once Add has
    // returned. The shared holder is captured empty and filled afterwards.
    auto subscription = std::make_shared<Platform::SubscriptionToken>();
    *subscription = AnyInteraction.Add([source, subscription]() mutable {
        // Removed on the first raise, so each wait is completed by one interaction.
        AnyInteraction.Remove(*subscription);
        source.TrySetResult();
    });
    return source.Task();
}

std::string InputAdmin::Dev_DragThresholdCm() {
    const std::string text = Platform::FloatText::ToString(_dragThresholdCm);
    // Below zero, even a finger at rest with distance 0 is over the threshold, so a press that
    // lasts into a second frame counts as a drag and raises no click. At zero, the slightest
    // movement is enough.
    if (_dragThresholdCm < 0) {
        KivoLogger::Error(fmt::format("Drag threshold is negative: {0}", text));
        return "Invalid";
    }
    if (_dragThresholdCm == 0) {
        KivoLogger::Error(fmt::format("Drag threshold is zero: {0}", text));
        return "0";
    }
    return text;
}

void InputAdmin::SetDev_DragThresholdCm(std::string_view value) {
    const std::optional<float> parsed = Platform::FloatText::TryParse(value);
    // Text that does not parse leaves the old threshold in force. Zero and negative numbers are
    // stored, and the getter above reports them.
    if (!parsed) {
        KivoLogger::Error(fmt::format("Invalid drag threshold value: {0}", value));
        return;
    }
    _dragThresholdCm = *parsed;
    KivoLogger::Info(fmt::format("Drag threshold set to {0}", Platform::FloatText::ToString(_dragThresholdCm)));
}

void InputAdmin::ResetForTests() {
    // The loop hook is removed only when an engine exists; the static events and state are reset
    // either way.
    if (Platform::Engine::TryInstance() != nullptr)
        PlayerLoopUtilities::RemoveFromPlayerLoop(&InputAdmin::PreLateUpdate);
    DidClick.Clear();
    AnyInteraction.Clear();
    _inputState = InputState();
    _dragThresholdCm = 1.0f;
}

}  // namespace Kivo::Systems::InputSystem
