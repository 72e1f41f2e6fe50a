/*
 * Keeps the screen's auto-rotate flags in line with the app's configuration and reports changes of
 * the canvas's shape, through static state that the component and the scene handlers share. Scene
 * loads, both setters and the once-a-second routine decide with AllowAutoRotation and apply the
 * result with SwitchAutoRotation. Init has to come first, as it subscribes the scene handlers that
 * start and stop the routine.
 */
#include "sdk/core/tools/OrientationManager.h"

#include "platform/app/Engine.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/RoutineWaits.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/internal/ServiceSlot.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Tools {

namespace {

using Platform::Screen;
using Platform::ScreenOrientation;

Core::Internal::ServiceSlot<BaseAutoRotationDetector>& DetectorSlot() {
    static Core::Internal::ServiceSlot<BaseAutoRotationDetector> slot;
    return slot;
}

Platform::Vector2 EngineScreenSize() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

// A square counts as landscape: 1080 x 1920 gives Portrait, 1000 x 1000 gives LandscapeLeft.
ScreenOrientation ShapeOf(const Platform::RectTransform& rect) {
    const Platform::Rect area = rect.GetRect();
    return area.width < area.height ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void SetScreenFlags(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight) {
    // Allowing first, so the screen is never left without the orientation it stands in.
    if (portrait) Screen::SetAutorotateToPortrait(true);
    if (portraitUpsideDown) Screen::SetAutorotateToPortraitUpsideDown(true);
    if (landscapeLeft) Screen::SetAutorotateToLandscapeLeft(true);
    if (landscapeRight) Screen::SetAutorotateToLandscapeRight(true);
    if (!portrait) Screen::SetAutorotateToPortrait(false);
    if (!portraitUpsideDown) Screen::SetAutorotateToPortraitUpsideDown(false);
    if (!landscapeLeft) Screen::SetAutorotateToLandscapeLeft(false);
    if (!landscapeRight) Screen::SetAutorotateToLandscapeRight(false);
}

}  // namespace

BaseAutoRotationDetector& OrientationManager::Detector() { return DetectorSlot().Get(); }

// Can be called again: the component is added only if the canvas has none, and each handler is
// removed before it is added, so a scene load runs StartProcess once. The shape and size are
// recorded here so that the first resize is compared with real values rather than the defaults.
void OrientationManager::Init() {
    auto* rect = dynamic_cast<Platform::RectTransform*>(&Core::Internal::UIElements::CanvasTransform());
    if (!rect) throw Platform::InvalidOperationException("The SDK canvas has no UI rectangle.");
    Platform::GameObject* canvas = rect->GetGameObject();
    if (!canvas->GetComponent<OrientationManager>()) canvas->AddComponent<OrientationManager>();
    _RectTransform = rect;
    _CurrentOrientation = ShapeOf(*rect);
    _ScreenSize = EngineScreenSize();
    Platform::SceneManager& scenes = Platform::SceneManager::Current();
    scenes.SceneLoaded.Remove(&OnSceneLoaded);
    scenes.SceneUnloaded.Remove(&OnSceneUnloaded);
    scenes.SceneLoaded.Add(&OnSceneLoaded);
    scenes.SceneUnloaded.Add(&OnSceneUnloaded);
}

// A forced lock decides alone; the detector is not asked then.
bool OrientationManager::AllowAutoRotation() { return !_ForceLock && Detector().AutoRotationEnabled(); }

// Falls back to the screen's own dimensions while there is no canvas rectangle, before Init or
// once the canvas is gone.
bool OrientationManager::CanvasIsPortrait() {
    if (Platform::RectTransform* rect = _RectTransform.GetOrNull()) return ShapeOf(*rect) == ScreenOrientation::Portrait;
    return Screen::Width() < Screen::Height();
}

// _LatestLockState holds true for unlocked; LockChecker compares against it, so it is recorded on
// every call. With all four orientations configured and a portrait canvas, locking leaves both
// portrait flags on and turns both landscape flags off.
void OrientationManager::SwitchAutoRotation(bool unlocked) {
    _LatestLockState = unlocked;
    const AllowedOrientations& app = _Configuration;
    if (unlocked)
        SetScreenFlags(app.portrait, app.portraitUpsideDown, app.landscapeLeft, app.landscapeRight);
    else if (CanvasIsPortrait())
        SetScreenFlags(app.portrait, app.portraitUpsideDown, false, false);
    else
        SetScreenFlags(false, false, app.landscapeLeft, app.landscapeRight);
}

// Leaves _Configuration as it is, so a later call with true can bring back the app's full set.
void OrientationManager::SetAutoRotation(bool active) {
    _ForceLock = !active;
    SwitchAutoRotation(AllowAutoRotation());
}

void OrientationManager::SetAutoRotation(bool portrait, bool portraitUpsideDown, bool landscapeLeft,
                                         bool landscapeRight) {
    _ForceLock = false;
    // The next scene load then keeps the orientations given here instead of reading the screen's
    // flags, unless a scene unload comes first and asks for a new read.
    _RefreshConfigNeeded = false;
    SetScreenFlags(portrait, portraitUpsideDown, landscapeLeft, landscapeRight);
    _Configuration = {portrait, portraitUpsideDown, landscapeLeft, landscapeRight};
    // The new configuration must be stored before this call, which narrows the flags from it when
    // rotation is locked.
    SwitchAutoRotation(AllowAutoRotation());
}

void OrientationManager::OnSceneLoaded(Platform::Scene&) { StartProcess(); }

void OrientationManager::StartProcess() {
    if (_RefreshConfigNeeded)
        _Configuration = {Screen::AutorotateToPortrait(), Screen::AutorotateToPortraitUpsideDown(),
                          Screen::AutorotateToLandscapeLeft(), Screen::AutorotateToLandscapeRight()};
    // Upside-down portrait does not count here: with portrait off and the other three on, the
    // flags are applied once and no checker is started.
    _AutoRotationNeeded = _Configuration.portrait && (_Configuration.landscapeLeft || _Configuration.landscapeRight);
    SwitchAutoRotation(AllowAutoRotation());
    if (_AutoRotationNeeded) {
        // Scenes can load without an unload in between; starting a second checker would overwrite
        // the handle of the first, which could then no longer be stopped.
        StopChecker();
        _ListenerRoutine = Core::RoutineManager::Invoke(LockChecker());
    }
    _RefreshConfigNeeded = false;
}

void OrientationManager::StopChecker() {
    if (!_ListenerRoutine.IsSet()) return;
    Core::RoutineManager::Stop(_ListenerRoutine);
    _ListenerRoutine = {};
}

// Runs for any scene's unload. Persistent listeners stay, and the checker comes back only with the
// next scene load.
void OrientationManager::OnSceneUnloaded(Platform::Scene&) {
    StopChecker();
    _OnOrientationChanged.Clear();
    _RefreshConfigNeeded = true;
}

Platform::Routine OrientationManager::LockChecker() {
    while (true) {
        // The wait comes first because StartProcess has just applied the decision. Being realtime,
        // it goes on while game time is paused.
        co_yield Platform::Routines::WaitForSecondsRealtime{1};
        const bool unlocked = AllowAutoRotation();
        if (unlocked != _LatestLockState) SwitchAutoRotation(unlocked);
    }
}

void OrientationManager::OnRectTransformDimensionsChange() {
    const auto* rect = dynamic_cast<const Platform::RectTransform*>(GetTransform());
    if (!rect) return;
    const ScreenOrientation orientation = ShapeOf(*rect);
    const Platform::Vector2 size = EngineScreenSize();
    const Platform::Vector2 moved = size - _ScreenSize;
    // Sizes are whole pixels, so a change of a single pixel gives a squared distance of at least
    // 1; the threshold only absorbs float noise.
    if (orientation == _CurrentOrientation && moved.x * moved.x + moved.y * moved.y < 1e-10f) return;
    // Recorded before the listeners run, so one that reads CurrentOrientation or ScreenSize gets
    // the new values.
    _CurrentOrientation = orientation;
    _ScreenSize = size;
    Internal::ListenerControlExtensions::SafeInvoke(_OnOrientationChanged, orientation, size);
    Internal::ListenerControlExtensions::SafeInvoke(_OnOrientationChangedPersistent, orientation, size);
}

void OrientationManager::ResetForTests() {
    // The scene manager is touched only while an engine exists; the static state below is reset
    // either way.
    if (Platform::Engine::TryInstance()) {
        Platform::SceneManager& scenes = Platform::SceneManager::Current();
        scenes.SceneLoaded.Remove(&OnSceneLoaded);
        scenes.SceneUnloaded.Remove(&OnSceneUnloaded);
    }
    _RectTransform = nullptr;
    _Configuration = {};
    _AutoRotationNeeded = _LatestLockState = _ForceLock = false;
    _RefreshConfigNeeded = true;
    _CurrentOrientation = ScreenOrientation::Portrait;
    _ScreenSize = {};
    _ListenerRoutine = {};
    _OnOrientationChanged.Clear();
    _OnOrientationChangedPersistent.Clear();
    DetectorSlot().Reset();
}

}  // namespace Velmo::Ostrel::Tools
