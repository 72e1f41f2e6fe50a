#pragma once
// The level camera while a level is played: one-finger pan past a drag-start distance, two-finger
// pinch zoom about the pinch centre, and a glide damped by e^(-10 dt) after the finger lifts. The
// view stays inside the level bounds, but for a strip at the bottom of the screen (behind the
// bottom-margin rectangle, less 20 pixels) that may hang below the level; the largest zoom-out
// follows from those bounds and that strip, and never exceeds the settings' MaxSize.
//
// The per-frame step runs at the end of the pre-late-update phase, after InputAdmin has computed
// this frame's pointer state; it does nothing while switched off or while UIAdmin::IsPopupActive.
// It allocates nothing and moves the camera at most twice a frame (pinch, then pan or glide).
// Dispose removes the step, leaves the orientation event and cancels the start-up zoom and the
// position adjustment (a running margin zoom runs to its end); it also runs when the camera's
// object is destroyed, and a second run is harmless. Main thread only.
//
// Sizes are clamped lower bound first, then upper bound: a level so small that its largest size
// falls below MinSize gets its largest size, so the view never shows space outside the level.

#include <memory>
#include <string>
#include <string_view>

#include "game/ingame/ingamecamera/CameraControllerConfig.h"
#include "kivo/core/types/optional/OptionalValue.h"
#include "kivo/systems/inputsystem/InputState.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/input/DeviceOrientation.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/CancellationTokenRegistration.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::InGame::InGameCamera {

class CameraController {
public:
    static constexpr int MARGIN_OFFSET_PX = -20;
    static constexpr float DAMPING_FACTOR = 10;
    static constexpr float VELOCITY_STOP_THRESHOLD = 0.01f;

    // A missing bottom-margin rectangle counts as a margin of 0 pixels.
    CameraController(Platform::Camera* camera, const Platform::Bounds& bounds,
                     std::shared_ptr<CameraControllerConfig> config, Platform::RectTransform* bottomMarginRectTransform);
    ~CameraController();
    CameraController(const CameraController&) = delete;
    CameraController& operator=(const CameraController&) = delete;

    // None once the camera is destroyed.
    Platform::Camera* Camera() const { return _camera.GetOrNull(); }
    float OrthographicSize() const;
    Platform::Vector2 Position() const { return _position; }
    float BottomMarginInPixels() const { return _bottomMarginInPixels; }
    float ScreenToWorldRatio() const { return GetScreenToWorldRatio(OrthographicSize()); }
    float GetScreenToWorldRatio(float size) const;
    float MaxSize() const { return _maxSize; }
    float MinSize() const { return _minSize; }
    bool IsDragging() const { return _isDragging; }
    bool IsAutoMoving() const { return _isAutoMoving; }
    Platform::Vector2 Velocity() const { return _velocity; }
    // The world area seen above the bottom margin at the last position application.
    Platform::Bounds WorldBounds() const;

    void SetPosition(Platform::Vector2 position);
    void SetZoom(float size);
    void SetPositionAndZoom(Platform::Vector2 position, float size);
    float GetValidZoom(float size) const;
    Platform::Vector2 GetValidPosition(Platform::Vector2 targetPosition,
                                       Kivo::Core::Types::Optional::OptionalValue<float> targetSize = {}) const;

    bool IsActive() const { return _isEnabled; }
    void SetIsActive(bool active) { _isEnabled = active; }
    bool IsPanActive() const { return _isPanEnabled; }
    void SetIsPanActive(bool active) { _isPanEnabled = active; }
    void StopMoving();
    void ReCalculateMargins();
    void SetBottomMarginAnimated(float newMarginInPixels, float positionAdjustmentThreshold);

    // The developer input "Cam Drag Threshold (px)": the game's configured drag-start distance as
    // invariant text, and setting it from typed text (ignored, with an error, unless a number).
    static std::string Dev_DragThreshold();
    static void SetDev_DragThreshold(std::string_view value);

    void Dispose();
    bool IsDisposed() const { return _disposed; }

    // The per-frame step (public for the frame loop and benchmarks).
    void PostLateUpdate();

private:
    Platform::Bounds CamCenterBounds(float size, float marginPixels) const;
    float CalculateMaxSize(float marginPixels) const;
    float CalculateMargins() const;
    float ClampSize(float size, float maxSize) const;
    void SetCameraSize(float size);
    void MoveCamera(Platform::Vector2 position);
    void ApplyPosition();
    void Pinch(const Kivo::Systems::InputSystem::InputState& input);
    bool Pan(const Kivo::Systems::InputSystem::InputState& input);
    void ReleaseAndGlide(const Kivo::Systems::InputSystem::InputState& input);
    Platform::Vector2 CalculatePositionAdjustmentForMarginChange(float newMarginPixels) const;
    bool WouldShowEmptySpaceWithNewMargin(float newMarginPixels) const;
    void ReCalculateMarginsWithZoomTween(const Kivo::Systems::TweenSystem::TweenSettings& settings, float targetMargin);
    void AdjustPositionWithTween(Platform::Vector2 delta, const Kivo::Systems::TweenSystem::TweenSettings& settings,
                                 std::function<void()> onComplete = {});
    void StartInitialZoom(float startSize, float targetSize);
    void OnOrientationChanged(Platform::DeviceOrientation orientation);
    Platform::Task<> HandleOrientationChangeNextFrame();

    Platform::Ref<Platform::Camera> _camera;
    Platform::Bounds _bounds;
    float _maxSize = 0;
    float _minSize = 0;
    float _dragStartDistanceThresholdPxSqr = 0;
    float _cameraZ = 0;
    Platform::Ref<Platform::RectTransform> _bottomMarginRectTransform;
    std::shared_ptr<CameraControllerConfig> _config;
    Platform::Vector2 _position;
    Platform::Vector2 _velocity;
    Platform::Bounds _camCenterBounds;
    bool _isDragging = false;
    bool _isAutoMoving = false;
    Kivo::Core::Types::Optional::OptionalValue<Platform::Vector2> _inputStartPos;
    float _bottomMarginInPixels = 0;
    Kivo::Systems::InputSystem::InputState _lastFrameInput;
    Kivo::Systems::TweenSystem::Main::TweenHandle _initialZoomTweenHandle;
    Kivo::Systems::TweenSystem::Main::TweenHandle _positionAdjustmentTweenHandle;
    // Not the controller's to cancel at Dispose; cancelled when the controller itself goes, since
    // its updates reach into it.
    Kivo::Systems::TweenSystem::Main::TweenHandle _marginZoomTweenHandle;
    bool _isEnabled = true;
    bool _isPanEnabled = true;
    float _frameWorldTopMargin = 0;
    float _frameWorldBottomMargin = 0;
    float _frameVerticalOffsetWorld = 0;
    float _frameCameraHeight = 0;
    float _frameCameraWidth = 0;
    Platform::Vector2 _screenSize;

    bool _disposed = false;
    bool _hooked = false;
    Platform::SubscriptionToken _orientationSubscription{};
    Platform::CancellationTokenRegistration _cameraDestroyed;
    Platform::CancellationTokenSource _lifetime;
};

}  // namespace ZuvodoRazidav::InGame::InGameCamera
