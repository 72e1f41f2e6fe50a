#pragma once
// Follows the shape of the SDK's canvas and tells its listeners portrait or landscape with the
// screen's size, and makes the app respect the system's auto-rotate switch: when the app allows
// portrait and a landscape, rotation is unlocked only while the switch is on (and no lock was
// asked for), otherwise held in the shape the canvas has. A UI component on the SDK canvas's
// object; its state is static.
//
//   Init             an early start-up step: the component on the SDK canvas, the shape and size
//                    recorded, scene loads and unloads followed
//   scene load       the app's four auto-rotate flags are read (at the first load and after each
//                    unload), the decision applied, and, when the app allows both shapes, the lock
//                    checker started: once a second of realtime the decision is made again and
//                    applied when it changed
//   scene unload     the checker stops, the scene-scoped listeners go
//   canvas resize    a new shape or a new screen size is recorded and told, to the scene-scoped
//                    listeners first, each isolated (SafeInvoke); a 180° turn tells nothing
//
// Unlocked, the screen's flags are the app's; locked, the canvas's shape keeps its two flags as
// the app has them and the other shape's two are off. Main thread.

#include "platform/math/Vector2.h"
#include "platform/object/Ref.h"
#include "platform/render/ScreenOrientation.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/task/Routine.h"
#include "platform/task/RoutineHandle.h"
#include "sdk/core/tools/BaseAutoRotationDetector.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"

namespace Velmo::Ostrel::Tools {

// The orientations the app allows, as OrientationManager keeps them.
struct AllowedOrientations {
    bool portrait = true;
    bool portraitUpsideDown = true;
    bool landscapeLeft = true;
    bool landscapeRight = true;
};

class OrientationManager : public Platform::Component {
public:
    using OrientationListener = Internal::Listener<Platform::ScreenOrientation, Platform::Vector2>;

    static void Init();

    // Portrait or LandscapeLeft (landscape), as last recorded.
    static Platform::ScreenOrientation CurrentOrientation() { return _CurrentOrientation; }
    static Platform::Vector2 ScreenSize() { return _ScreenSize; }

    static void AddListener(const OrientationListener& listener) { _OnOrientationChanged.Add(listener); }
    static void RemoveListener(const OrientationListener& listener) { _OnOrientationChanged.Remove(listener); }
    static void AddPersistentListener(const OrientationListener& listener) {
        _OnOrientationChangedPersistent.Add(listener);
    }
    static void RemovePersistentListener(const OrientationListener& listener) {
        _OnOrientationChangedPersistent.Remove(listener);
    }

    // Inactive locks rotation whatever the switch says; active gives the decision back to it.
    static void SetAutoRotation(bool active);
    // The orientations the app allows from now on.
    static void SetAutoRotation(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight);

    // The system's switch, through the platform's detector (made on first use).
    static BaseAutoRotationDetector& Detector();
    // Whether the checker runs.
    static bool IsCheckingLock() { return _ListenerRoutine.IsSet(); }

    // A fresh process.
    static void ResetForTests();

protected:
    void OnRectTransformDimensionsChange() override;

private:
    static bool AllowAutoRotation();
    static void SwitchAutoRotation(bool unlocked);
    static bool CanvasIsPortrait();
    static void OnSceneLoaded(Platform::Scene& scene);
    static void OnSceneUnloaded(Platform::Scene& scene);
    static void StartProcess();
    static void StopChecker();
    static Platform::Routine LockChecker();

    static inline Platform::Ref<Platform::RectTransform> _RectTransform;
    static inline AllowedOrientations _Configuration;
    static inline bool _AutoRotationNeeded = false;
    static inline bool _LatestLockState = false;
    static inline bool _ForceLock = false;
    static inline bool _RefreshConfigNeeded = true;
    static inline Platform::ScreenOrientation _CurrentOrientation = Platform::ScreenOrientation::Portrait;
    static inline Platform::Vector2 _ScreenSize;
    static inline Platform::RoutineHandle _ListenerRoutine;
    static inline Internal::ListenerList<Platform::ScreenOrientation, Platform::Vector2> _OnOrientationChanged;
    static inline Internal::ListenerList<Platform::ScreenOrientation, Platform::Vector2> _OnOrientationChangedPersistent;
};

}  // namespace Velmo::Ostrel::Tools
