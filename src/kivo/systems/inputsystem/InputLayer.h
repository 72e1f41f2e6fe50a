#pragma once
// A thin layer over the engine's touches and mouse whose values simulated taps and drags can
// override. Every reader gives the override when one is set, else the engine's value, so code that
// reads input through here sees simulations everywhere, at no cost when none runs.
//
// Overrides are cleared at every pre-update while no simulation holds them; a simulation holds
// them from its press to its release, and the next pre-update then clears them. A simulation that
// ends early (cancelled) releases its press on the way out, so the pointer is never left pressed.
// Main thread only.

#include <map>
#include <vector>

#include "kivo/core/logging/DomainLogger.h"
#include "kivo/core/types/optional/OptionalValue.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace Platform {
class Camera;
}

namespace Kivo::Systems::InputSystem {

class InputLayer {
public:
    enum class ButtonState { Down = 0, Hold = 1, Up = 2 };

    // Domain "InputLayer".
    static const Core::Logging::DomainLogger& Logger();

    // Overridden mouse buttons by number.
    static inline std::map<int, ButtonState> OverridingButtons;

    // Load-time entry point after the first scene: appends PreUpdate to the pre-update phase.
    static void Initialize();
    // Keeps the overrides while a simulation holds them, else clears them.
    static void PreUpdate();

    static int touchCount();
    // The override's touch when there is one at index, else the engine's (which throws
    // ArgumentException for an index not below its touch count).
    static Platform::Touch GetTouch(int index);
    static Platform::Vector2 mousePosition();
    // Never overridden.
    static Platform::Vector2 mouseScrollDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // Sends a pointer click to the topmost UI object under the screen position (its own click
    // handler or its nearest ancestor's); whether one handled it. False when nothing is hit.
    static bool SimulateUITapOrClick(Platform::Vector2 position);

    // A tap at a screen position: a UI click when the UI takes it, else a one-finger press that
    // the input readers report from the next frame and release two frames after the call.
    // Completes at the next frame's update.
    static Platform::Task<> Test_SimulateTapOrClick(Platform::Vector2 position,
                                                    Platform::CancellationToken cancellationToken = {});
    // The same at the screen point the camera shows the world position at. Throws
    // NullReferenceException / MissingReferenceException for a missing or destroyed camera.
    static Platform::Task<> Test_SimulateTapOrClickWorld(Platform::Vector3 position, Platform::Camera* camera,
                                                         Platform::CancellationToken cancellationToken = {});
    // A one-finger drag: pressed at from for a frame, then moved in `steps` equal steps, one per
    // frame, then released at to. Completes the frame after the release.
    static Platform::Task<> Test_SimulateDrag(Platform::Vector2 from, Platform::Vector2 to, int steps,
                                              Platform::CancellationToken cancellationToken = {});

    // Test support: removes the hook and every override.
    static void ResetForTests();

private:
    static void BeginOverride(Platform::Vector2 position);
    // Releases touch 0 and button 0 and lets the next pre-update clear the overrides.
    static void EndOverride();
    static void ClearOverrides();
    static Platform::Task<> EndOverrideAfterFrames(Platform::CancellationToken cancellationToken);
    // Moves the mouse and touch 0.
    static void MoveOverride(Platform::Vector2 position);
    // Touch 0 of the override, or none once the overrides were cleared.
    static Platform::Touch* OverridingTouch();
    // The override's state of the button, or none when it is not overridden.
    static const ButtonState* OverriddenButton(int button);

    static inline Core::Types::Optional::OptionalValue<Platform::Vector2> _overridingMousePosition;
    static inline Core::Types::Optional::OptionalValue<int> _overridingTouchCount;
    // Empty when there is no override: an index past the end reads the engine's touch anyway.
    static inline std::vector<Platform::Touch> _overridingTouches;
    static inline bool _isOverriding = false;
};

}  // namespace Kivo::Systems::InputSystem
