/*
 * Drives an orthographic camera over a level: drag to pan with a glide after release, pinch to
 * zoom, and tweens for the opening zoom and for changes of the bottom margin. A move sets the size
 * or _position and then calls ApplyPosition, which clamps _position for the current size and
 * margin, stores the frame values and moves the camera; the margin zoom tween does this only at
 * its end. The per-frame step stays in the player loop until Dispose, which the camera's
 * destruction or the destructor triggers.
 */
#include "game/ingame/ingamecamera/CameraController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/OrientationChangeHandler.h"
#include "kivo/core/utilities/engine/PlayerLoopUtilities.h"
#include "kivo/core/utilities/engine/RectTransformUtilities.h"
#include "kivo/systems/inputsystem/InputAdmin.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/tweens/Tween01.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/app/Engine.h"
#include "platform/lang/FloatText.h"
#include "platform/loop/LoopPhases.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/object/TypeName.h"
#include "platform/scene/Transform.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/YieldAwaiter.h"

namespace ZuvodoRazidav::InGame::InGameCamera {

using Kivo::Core::Logging::KivoLogger;
using Kivo::Core::Utilities::Engine::PlayerLoopUtilities;
using Kivo::Systems::InputSystem::InputAdmin;
using Kivo::Systems::InputSystem::InputState;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Main::TweenAdmin;
using Kivo::Systems::TweenSystem::Tweens::Tween01;
using Platform::Bounds;
using Platform::Vector2;
using Platform::Vector3;

namespace {

// Lower bound first, then upper bound: an empty range gives its upper bound.
float ClampLowerThenUpper(float value, float lower, float upper) { return std::min(std::max(value, lower), upper); }

// Holds a tween between its start and end even if t strays outside 0 to 1: 1.05 counts as 1.
float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

}  // namespace

CameraController::CameraController(Platform::Camera* camera, const Bounds& bounds,
                                   std::shared_ptr<CameraControllerConfig> config,
                                   Platform::RectTransform* bottomMarginRectTransform)
    : _camera(camera), _bounds(bounds), _bottomMarginRectTransform(bottomMarginRectTransform), _config(std::move(config)) {
    if (!_camera) throw Platform::ArgumentNullException("camera");
    if (!_config) throw Platform::ArgumentNullException("config");
    _screenSize = {static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight())};
    KivoLogger::Info(fmt::format("Camera Controller captured screen size: {0}", _screenSize.ToString()));

    _minSize = _config->MinSize();
    const float threshold = _config->DragStartDistanceThreshold();
    _dragStartDistanceThresholdPxSqr = threshold * threshold;
    _bottomMarginInPixels = CalculateMargins();

    _cameraZ = camera->GetTransform()->Position().z;
    _position = {0, 0};
    camera->GetTransform()->SetPosition({0, 0, _cameraZ});

    _maxSize = std::min(CalculateMaxSize(_bottomMarginInPixels), _config->MaxSize());
    KivoLogger::Info(fmt::format("Camera MaxSize: {0}, MinSize: {1}", Platform::FloatText::ToString(_maxSize),
                                 Platform::FloatText::ToString(_minSize)));

    // Both calls need _minSize and _maxSize, set above. A target of 5 starts at 6 and zooms in,
    // while with a _maxSize of 5.5 it starts at 5.5.
    const float targetSize = GetValidZoom(_config->InitialSize());
    const float startSize = GetValidZoom(1.2f * targetSize);
    SetCameraSize(startSize);
    ApplyPosition();
    StartInitialZoom(startSize, targetSize);

    // The step is appended to the PreLateUpdate phase; Dispose builds the same binding again to
    // take it out, and _hooked records that there is something to remove.
    PlayerLoopUtilities::AppendToPlayerLoop<Platform::Loop::PreLateUpdate>(
        Platform::TypeId::Of<CameraController>(), Platform::UpdateFunction::Bind<&CameraController::PostLateUpdate>(this));
    _hooked = true;
    _cameraDestroyed = camera->GetCancellationTokenOnDestroy().Register([this] { Dispose(); });
    _orientationSubscription =
        Kivo::Core::Tools::OrientationChangeHandler::DidChangeOrientation.Add(this, &CameraController::OnOrientationChanged);
}

CameraController::~CameraController() {
    Dispose();
    // The camera may outlive the controller, and the registered callback holds this, as do the
    // callbacks of the margin tween cancelled next.
    _cameraDestroyed.Dispose();
    _marginZoomTweenHandle.Cancel();
}

float CameraController::OrthographicSize() const {
    const Platform::Camera* camera = _camera.GetOrNull();
    return camera ? camera->OrthographicSize() : 0.0f;
}

// World units per screen pixel: a size of 5 is 10 units high, so on 1000 pixels the ratio is 0.01.
float CameraController::GetScreenToWorldRatio(float size) const {
    return _screenSize.y > 0 ? 2.0f * size / _screenSize.y : 0.0f;
}

// The part of the view above the bottom margin, from the frame values ApplyPosition stored last.
// With size 5 and a margin of 2 units the view is 10 high and the free part 8, and its centre lies
// 1 above the camera's.
Bounds CameraController::WorldBounds() const {
    const float height = _frameCameraHeight - _frameWorldTopMargin - _frameWorldBottomMargin;
    return {{_position.x, _position.y + _frameWorldBottomMargin / 2, 0}, {_frameCameraWidth / 2, height / 2, 0}};
}

// ---- geometry

Bounds CameraController::CamCenterBounds(float size, float marginPixels) const {
    // Finds where the camera's centre may be so that the view above the margin stays inside the
    // level. Take a level 20 high centred at 0, size 5, 1000 pixels and a margin of 200: the
    // margin is 2 units, the centre y is -1 and the half height 6, so y runs from -7 to 5. At -7
    // the view reaches down to -12, and its lowest 2 units lie behind the margin.
    const Platform::Camera* camera = _camera.GetOrNull();
    const float aspect = camera ? camera->Aspect() : 1.0f;
    const float height = 2 * size;
    const float width = height * aspect;
    const float marginWorld = marginPixels * GetScreenToWorldRatio(size);
    const Vector3 levelSize = _bounds.Size();
    // A half extent turns negative when the view is larger than the level, so Min exceeds Max;
    // ClampLowerThenUpper copes with that, where std::clamp would be undefined.
    return {{_bounds.center.x, _bounds.center.y - marginWorld / 2, 0},
            {(levelSize.x - width) / 2, (levelSize.y - height + marginWorld) / 2, 0}};
}

// The largest size at which the level still fills the view above the margin. For a level 40 by 20,
// aspect 2, 1000 pixels and a margin of 200, the height allows 20 * 1000 / 800 / 2 = 12.5 and the
// width 40 / 2 / 2 = 10, so the result is 10.
float CameraController::CalculateMaxSize(float marginPixels) const {
    const Platform::Camera* camera = _camera.GetOrNull();
    const float aspect = camera && camera->Aspect() > 0 ? camera->Aspect() : 1.0f;
    const Vector3 levelSize = _bounds.Size();
    const float widthLimit = levelSize.x / aspect;
    const float visible = _screenSize.y - marginPixels;
    // A margin over the whole screen leaves no height to fit: only the width limits the size.
    if (visible <= 0) return widthLimit / 2;
    return std::min(levelSize.y * _screenSize.y / visible, widthLimit) / 2;
}

float CameraController::CalculateMargins() const {
    const Platform::RectTransform* rect = _bottomMarginRectTransform.GetOrNull();
    if (!rect) return 0;
    auto corners = Kivo::Core::Utilities::Engine::RectTransformUtilities::GetOrientedWorldCorners(*rect);
    // Corner 1 is the upper left: its y is the top edge, in screen pixels on the main canvas.
    const float top = corners[1].y;
    corners.Dispose();
    return top + static_cast<float>(MARGIN_OFFSET_PX);
}

// The upper limit wins if the two cross: with _minSize 4 and a maximum of 3 the size is 3, so a
// small level still fills the view.
float CameraController::ClampSize(float size, float maxSize) const { return ClampLowerThenUpper(size, _minSize, maxSize); }

float CameraController::GetValidZoom(float size) const { return ClampSize(size, _maxSize); }

Vector2 CameraController::GetValidPosition(Vector2 targetPosition, Kivo::Core::Types::Optional::OptionalValue<float> targetSize) const {
    const Bounds box = CamCenterBounds(targetSize.HasValue() ? targetSize.Value() : OrthographicSize(), _bottomMarginInPixels);
    const Vector3 min = box.Min(), max = box.Max();
    return {ClampLowerThenUpper(targetPosition.x, min.x, max.x), ClampLowerThenUpper(targetPosition.y, min.y, max.y)};
}

// ---- moving the camera

void CameraController::SetCameraSize(float size) {
    if (Platform::Camera* camera = _camera.GetOrNull()) camera->SetOrthographicSize(size);
}

void CameraController::MoveCamera(Vector2 position) {
    if (Platform::Camera* camera = _camera.GetOrNull())
        camera->GetTransform()->SetPosition({position.x, position.y, _cameraZ});
}

// Reads the size from the camera, so a new size has to be set before this runs. _position is
// stored clamped, which keeps drags from building up distance beyond the edge.
void CameraController::ApplyPosition() {
    const float size = OrthographicSize();
    const float ratio = GetScreenToWorldRatio(size);
    const float marginWorld = _bottomMarginInPixels * ratio;
    _camCenterBounds = CamCenterBounds(size, _bottomMarginInPixels);
    _frameWorldTopMargin = 0;
    _frameWorldBottomMargin = marginWorld;
    _frameVerticalOffsetWorld = -marginWorld / 2;
    _frameCameraHeight = 2 * size;
    const Platform::Camera* camera = _camera.GetOrNull();
    _frameCameraWidth = _frameCameraHeight * (camera ? camera->Aspect() : 1.0f);
    const Vector3 min = _camCenterBounds.Min(), max = _camCenterBounds.Max();
    _position = {ClampLowerThenUpper(_position.x, min.x, max.x), ClampLowerThenUpper(_position.y, min.y, max.y)};
    MoveCamera(_position);
}

void CameraController::SetPosition(Vector2 position) {
    _position = position;
    ApplyPosition();
}

void CameraController::SetZoom(float size) {
    SetCameraSize(GetValidZoom(size));
    ApplyPosition();
}

void CameraController::SetPositionAndZoom(Vector2 position, float size) {
    _position = position;
    SetCameraSize(GetValidZoom(size));
    ApplyPosition();
}

void CameraController::StopMoving() {
    _isAutoMoving = false;
    _velocity = {0, 0};
}

// Each step feeds the next: the margin sets _maxSize, that limits the size, and the size sets the
// position limits.
void CameraController::ReCalculateMargins() {
    _bottomMarginInPixels = CalculateMargins();
    _maxSize = std::min(CalculateMaxSize(_bottomMarginInPixels), _config->MaxSize());
    SetCameraSize(GetValidZoom(OrthographicSize()));
    ApplyPosition();
}

// ---- the per-frame step

void CameraController::PostLateUpdate() {
    if (!_isEnabled || Kivo::Systems::UISystem::UIAdmin::IsPopupActive() || !_camera) return;
    const InputState input = InputAdmin::FrameInput();
    if (input.IsPinching()) Pinch(input);
    // Pinching comes first so that Pan moves the already zoomed view; release and glide run only
    // in frames the pan did not take.
    if (!Pan(input)) ReleaseAndGlide(input);
    _lastFrameInput = input;
}

void CameraController::Pinch(const InputState& input) {
    const float oldSize = OrthographicSize();
    const float ratio = input.PinchRatio();
    // Written as !(ratio > 0) so that NaN is refused too. The old size is 0 once the camera is
    // gone, and it is a divisor below.
    if (!(ratio > 0) || !std::isfinite(ratio) || !(oldSize > 0)) return;
    const float newSize = GetValidZoom(oldSize / ratio);
    // Taken after limiting: a size of 10 with ratio 1.25 gives 8 and k = 0.8, while at a limit k
    // is 1 and the pinch does not shift the position.
    const float k = newSize / oldSize;
    SetCameraSize(newSize);
    Platform::Camera& camera = *_camera;
    const Vector3 p = camera.GetTransform()->Position();
    const float r = GetScreenToWorldRatio(newSize);
    const Vector2 centre = input.PinchCenter();
    // The world point under the pinch centre at the new size, with the camera where it stood. With
    // k = 0.8 _position moves a fifth of the way towards it; zooming out moves it away.
    const Vector2 q{p.x + centre.x * r - camera.Aspect() * newSize, p.y + centre.y * r - newSize};
    _position = q + (_position - q) * k;
    ApplyPosition();
}

// True when this frame's pan handled the pointer (a press, or a drag past the distance).
bool CameraController::Pan(const InputState& input) {
    if (!_isPanEnabled) return false;
    if (input.DidDown()) {
        _inputStartPos = input.Position();
        return true;
    }
    if (!input.IsDown() || !_inputStartPos.HasValue()) return false;
    const Vector2 fromStart = input.Position() - _inputStartPos.Value();
    // With a threshold of 10 the limit is 100: an offset of (6, 8) is not yet a drag, (6, 9) is.
    if (fromStart.x * fromStart.x + fromStart.y * fromStart.y <= _dragStartDistanceThresholdPxSqr) return false;
    _isDragging = true;
    // The camera moves against the pointer so that the level follows it: 10 pixels right at a
    // ratio of 0.01 is 0.1 to the left.
    const Vector2 d = input.DeltaPosition() * -ScreenToWorldRatio();
    _position = _position + d;
    // Still a distance per frame; ReleaseAndGlide divides it by the frame time, so 0.2 in 0.02 s
    // becomes 10 units per second.
    _velocity = d;
    ApplyPosition();
    return true;
}

void CameraController::ReleaseAndGlide(const InputState& input) {
    const float dt = static_cast<float>(Platform::Time::DeltaTime());
    if (_isDragging && input.Changed()) {
        _inputStartPos = {};
        _isDragging = false;
        _isAutoMoving = true;
        const bool wasZooming = std::abs(1 - _lastFrameInput.PinchRatio()) > 0.01f;
        // A release in a frame without time (time scale 0, two frames at one time) has no speed.
        _velocity = wasZooming || dt <= 0 ? Vector2{0, 0} : _velocity * (1.0f / dt);
    } else if (input.Changed()) {
        _inputStartPos = {};
    }
    if (!_isAutoMoving) return;
    // Exponential decay depends on the time passed and not on the frame count: two steps of 0.01 s
    // slow the glide as much as one of 0.02 s.
    _velocity = _velocity * std::exp(-DAMPING_FACTOR * dt);
    _position = _position + _velocity * dt;
    ApplyPosition();
    // The threshold is compared with the squared speed, so a value of 0.04 would stop the glide
    // below 0.2 units per second.
    if (_velocity.x * _velocity.x + _velocity.y * _velocity.y < VELOCITY_STOP_THRESHOLD) StopMoving();
}

// ---- tweens

void CameraController::StartInitialZoom(float startSize, float targetSize) {
    _initialZoomTweenHandle.Cancel();
    Tween01 tween(_config->InitialZoomTweenSettings(), [this, startSize, targetSize](float t) {
        SetCameraSize(startSize + (targetSize - startSize) * Clamp01(t));
        ApplyPosition();
    });
    _initialZoomTweenHandle = TweenAdmin::AddTween(tween);
}

Vector2 CameraController::CalculatePositionAdjustmentForMarginChange(float newMarginPixels) const {
    const Bounds box = CamCenterBounds(OrthographicSize(), newMarginPixels);
    const Vector3 min = box.Min(), max = box.Max();
    const Vector2 clamped{ClampLowerThenUpper(_position.x, min.x, max.x), ClampLowerThenUpper(_position.y, min.y, max.y)};
    return clamped - _position;
}

bool CameraController::WouldShowEmptySpaceWithNewMargin(float newMarginPixels) const {
    return OrthographicSize() > std::min(CalculateMaxSize(newMarginPixels), _config->MaxSize());
}

void CameraController::SetBottomMarginAnimated(float newMarginInPixels, float positionAdjustmentThreshold) {
    const Vector2 adjustment = CalculatePositionAdjustmentForMarginChange(newMarginInPixels);
    const TweenSettings& settings = _config->MarginRecalculationTweenSettings();
    // The zoom case goes first, as its tween also moves the position. In the other case the
    // threshold is compared with the squared shift: 0.25 lets shifts up to 0.5 units pass without
    // a tween.
    if (WouldShowEmptySpaceWithNewMargin(newMarginInPixels)) {
        ReCalculateMarginsWithZoomTween(settings, newMarginInPixels);
    } else if (adjustment.x * adjustment.x + adjustment.y * adjustment.y > positionAdjustmentThreshold) {
        AdjustPositionWithTween(adjustment, settings);
    }
}

void CameraController::ReCalculateMarginsWithZoomTween(const TweenSettings& settings, float targetMargin) {
    // The start values are the current ones, so replacing a running tween continues from where it
    // had got to.
    const float startSize = OrthographicSize();
    const float startMargin = _bottomMarginInPixels;
    const Vector2 startPosition = _position;
    const float targetSize = std::min(CalculateMaxSize(targetMargin), _config->MaxSize());
    const Bounds box = CamCenterBounds(targetSize, targetMargin);
    const Vector3 min = box.Min(), max = box.Max();
    const Vector2 targetPosition{ClampLowerThenUpper(_position.x, min.x, max.x),
                                 ClampLowerThenUpper(_position.y, min.y, max.y)};
    Tween01 tween(settings, [=, this](float t) {
        const float u = Clamp01(t);
        SetCameraSize(startSize + (targetSize - startSize) * u);
        _bottomMarginInPixels = startMargin + (targetMargin - startMargin) * u;
        _position = startPosition + (targetPosition - startPosition) * u;
        _maxSize = std::min(CalculateMaxSize(_bottomMarginInPixels), _config->MaxSize());
        // MoveCamera and not ApplyPosition: the interpolated position is shown unclamped, and the
        // clamp and frame values follow on completion.
        MoveCamera(_position);
    });
    _marginZoomTweenHandle.Cancel();
    _marginZoomTweenHandle = TweenAdmin::AddTween(tween).AddOnComplete([this] { ApplyPosition(); });
}

void CameraController::AdjustPositionWithTween(Vector2 delta, const TweenSettings& settings, std::function<void()> onComplete) {
    _positionAdjustmentTweenHandle.Cancel();
    const Vector2 start = _position;
    Tween01 tween(settings, [this, start, delta](float t) {
        _position = start + delta * Clamp01(t);
        // Unlike the margin zoom tween, this one clamps at each step.
        ApplyPosition();
    });
    _positionAdjustmentTweenHandle = TweenAdmin::AddTween(tween);
    if (onComplete) _positionAdjustmentTweenHandle.AddOnComplete(std::move(onComplete));
}

// ---- orientation

void CameraController::OnOrientationChanged(Platform::DeviceOrientation) { HandleOrientationChangeNextFrame().Forget(); }

Platform::Task<> CameraController::HandleOrientationChangeNextFrame() {
    // Measuring waits for the frame after the event; Dispose cancels the token this wait holds.
    co_await Platform::NextFrame(_lifetime.Token());
    _bottomMarginInPixels = CalculateMargins();
    _maxSize = std::min(CalculateMaxSize(_bottomMarginInPixels), _config->MaxSize());
    SetCameraSize(GetValidZoom(OrthographicSize()));
    // This may return at once, with a popup open or the controller disabled, so ApplyPosition
    // below is still needed for the new size.
    PostLateUpdate();
    ApplyPosition();
}

// ---- lifetime

void CameraController::Dispose() {
    // Reached from the camera's destruction and from the destructor, so a second call does
    // nothing.
    if (_disposed) return;
    _disposed = true;
    if (_hooked && Platform::Engine::TryInstance() != nullptr)
        PlayerLoopUtilities::RemoveFromPlayerLoop(Platform::UpdateFunction::Bind<&CameraController::PostLateUpdate>(this));
    _hooked = false;
    Kivo::Core::Tools::OrientationChangeHandler::DidChangeOrientation.Remove(_orientationSubscription);
    _lifetime.Cancel();
    _initialZoomTweenHandle.Cancel();
    _positionAdjustmentTweenHandle.Cancel();
}

// ---- developer panel

std::string CameraController::Dev_DragThreshold() {
    const auto& config = Main::Game::Config();
    if (!config || !config->CameraControllerConfig()) return "0";
    // The sign is dropped for display and has no effect on dragging, because the constructor
    // squares the value: -12 and 12 both give 144.
    return Platform::FloatText::ToString(std::abs(config->CameraControllerConfig()->DragStartDistanceThreshold()));
}

void CameraController::SetDev_DragThreshold(std::string_view value) {
    const std::optional<float> parsed = Platform::FloatText::TryParse(value);
    if (!parsed) {
        KivoLogger::Error(fmt::format("Invalid drag threshold value: {0}", value));
        return;
    }
    const auto& config = Main::Game::Config();
    if (!config || !config->CameraControllerConfig()) return;
    config->CameraControllerConfig()->SetDragStartDistanceThreshold(*parsed);
    KivoLogger::Info(fmt::format("Drag threshold set to {0}", Platform::FloatText::ToString(*parsed)));
}

}  // namespace ZuvodoRazidav::InGame::InGameCamera
