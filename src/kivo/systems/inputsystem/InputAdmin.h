#pragma once
// Turns the touches into one pointer record per frame for the game world: a press, its movement,
// a drag once the press has moved a physical distance, a two-finger pinch and a click.
//
// Once initialised, PreLateUpdate runs at the end of every pre-late-update phase and rewrites the
// record. A press is accepted only where the UI does not take it (no popup or screen transition,
// not on the top screen's blocking areas, not over a UI object); a refused press raises
// AnyInteraction in every frame it is held and is accepted at its first valid frame. An undragged
// press raises DidClick in its release frame. Readers in the update phase see the record the
// previous frame wrote. Touches are read through InputLayer, so simulated input counts too.
// Main thread only; the per-frame step allocates nothing.

#include <string>
#include <string_view>

#include "kivo/systems/inputsystem/InputState.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"
#include "platform/object/Event.h"
#include "platform/task/Task.h"

namespace Kivo::Systems::InputSystem {

class InputAdmin {
public:
    // Seconds an undragged press is held before InputState::DidDownNoDrag holds.
    static constexpr float NO_DRAG_DURATION_THRESHOLD = 0.1f;

    // An undragged press ended.
    static inline Platform::Event<> DidClick;
    // A press the UI took, in every frame it is held.
    static inline Platform::Event<> AnyInteraction;

    // Appends PreLateUpdate to the pre-late-update phase, zeroes the record and keeps the drag
    // threshold in centimetres. Call once: a second call adds a second hook.
    static void Initialize(float dragThreshold);

    // This frame's record, from this frame's pre-late-update on.
    static InputState FrameInput() { return _inputState; }

    // Live reads of the touches. Position and GetMainFingerId need a touch: without one they throw
    // ArgumentException.
    static bool IsPointerDown();
    static Platform::Vector2 Position();
    static int GetMainFingerId();
    // Whether the event system has the main finger over a UI object (false without touches or
    // without an event system).
    static bool IsPointerOverGui();
    // False while a popup or transition is up, on the top screen's blocking areas and over the UI.
    static bool IsInputValid(Platform::Vector2 pointerPosition);

    static void PreLateUpdate();

    // Completes at the next AnyInteraction.
    static Platform::Task<> WaitAnyInteraction();

    // The developer input "Drag Threshold (cm)": the threshold as text ("Invalid" when negative),
    // and setting it from typed text (ignored, with an error, unless it is a number).
    static std::string Dev_DragThresholdCm();
    static void SetDev_DragThresholdCm(std::string_view value);

    // Test support: removes the hook, the listeners and the record, and restores the threshold.
    static void ResetForTests();

private:
    struct Pinch {
        float distance = 0;
        float ratio = 1;
        Platform::Vector2 center;
        bool pinching = false;
    };

    static bool IsDownPhase(Platform::TouchPhase phase);
    static Pinch MeasurePinch(Platform::Vector2 first, Platform::Vector2 second);
    static void AcceptPress(const Platform::Touch& touch);
    static void ContinuePress(const Platform::Touch& touch, int touches, const Pinch& pinch);
    static void EndPress();
    static void ClearReleaseFrame();
    static void Raise(const Platform::Event<>& event);

    static inline float _dragThresholdCm = 1.0f;
    static inline InputState _inputState;
};

}  // namespace Kivo::Systems::InputSystem
