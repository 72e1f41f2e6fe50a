/*
 * Turns one finger's press on the button into a tap, a hold or a drag. OnPointerDown claims the
 * finger in _pointerId and starts two routines side by side, one growing the button and one
 * waiting out the hold; both check _buttonClicked and _isDragging, which later pointer events
 * change, to learn that the press ended or became a drag. OnPointerUp decides on the tap and frees
 * the finger. The transparent mode lives in PlayerPrefs, where ScreenShotCapturer reads it too, so
 * the colour has to be refreshed after each switch.
 */
#include "sdk/admin/ScreenShotButton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/loop/Time.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "sdk/admin/ScreenShotCapturer.h"
#include "sdk/admin/ScreenShotData.h"
#include "sdk/core/RoutineManager.h"

namespace Velmo::Ostrel::Admin {

namespace {
bool TransparentMode() { return Platform::PlayerPrefs::GetInt(ScreenShotCapturer::SS_REMOVE_BG_KEY, 0) == 1; }
}  // namespace

void ScreenShotButton::Start() {
    if (auto* rect = dynamic_cast<Platform::RectTransform*>(GetGameObject()->GetTransform())) {
        // Anchors and pivot come before the position, which is measured from them: the button's
        // bottom right corner lands 20 units left of and 80 above that corner of its parent.
        rect->SetAnchorMin({1, 0});
        rect->SetAnchorMax({1, 0});
        rect->SetPivot({1, 0});
        rect->SetAnchoredPosition({-20, 80});
    }
    SetButtonColor();
}

void ScreenShotButton::SetButtonColor() {
    auto* image = GetGameObject()->GetComponent<Platform::UI::Image>();
    if (!image) return;
    Platform::Color color = image->GetColor();
    const bool transparent = TransparentMode();
    color.r = transparent ? 0.0f : 1.0f;
    color.g = 1.0f;
    color.b = transparent ? 0.0f : 1.0f;
    image->SetColor(color);
}

void ScreenShotButton::RemoveBackgroundSwitch() {
    Platform::PlayerPrefs::SetInt(ScreenShotCapturer::SS_REMOVE_BG_KEY, TransparentMode() ? 0 : 1);
}

Platform::Vector2 ScreenShotButton::Position() const {
    const Platform::Vector3 position = GetGameObject()->GetTransform()->Position();
    return {position.x, position.y};
}

void ScreenShotButton::OnPointerDown(Platform::UI::PointerEventData& eventData) {
    if (_pointerId != -1) return;
    _pointerId = eventData.pointerId;
    _downInitTime = Platform::Time::RealtimeSinceStartup();
    _startingPoint = Position();
    // The offset keeps the button from jumping to the finger: with the button at (900, 80) and the
    // finger at (880, 100) it is (20, -20), so a drag to (500, 400) puts the button at (520, 380).
    _holdingPointDiff = _startingPoint - eventData.position;
    _buttonClicked = true;
    StopRoutine(_animationRoutine);
    _animationRoutine = StartRoutine(AnimateButton());
    // A hold left from an earlier press must go: pressed at 0 s, released at 0.3 and pressed again
    // at 0.6, it would wake at 1.0, find _buttonClicked true and switch the mode after only 0.4 s.
    StopRoutine(_holdRoutine);
    _holdRoutine = StartRoutine(HoldAndPerformOperation());
}

void ScreenShotButton::OnBeginDrag(Platform::UI::PointerEventData& eventData) {
    if (eventData.pointerId == _pointerId) _isDragging = true;
}

void ScreenShotButton::OnDrag(Platform::UI::PointerEventData& eventData) {
    if (eventData.pointerId != _pointerId) return;
    const Platform::Vector2 to = eventData.position + _holdingPointDiff;
    GetGameObject()->GetTransform()->SetPosition({to.x, to.y, 0});
}

void ScreenShotButton::OnPointerUp(Platform::UI::PointerEventData& eventData) {
    _buttonClicked = false;
    if (eventData.pointerId != _pointerId) return;
    const double held = Platform::Time::RealtimeSinceStartup() - _downInitTime;
    const Platform::Vector2 moved = Position() - _startingPoint;
    // _isDragging is tested before its reset below, so a drag that ends where it began is no tap.
    if (!_isDragging && held <= TapSeconds && std::hypot(moved.x, moved.y) <= 1e-5f)
        Core::RoutineManager::Invoke(CaptureScreenshotsWithAnimation(Platform::Ref<ScreenShotButton>(this)));
    _isDragging = false;
    _pointerId = -1;
}

Platform::Routine ScreenShotButton::AnimateButton() {
    Platform::Transform* transform = GetGameObject()->GetTransform();
    const Platform::Vector3 start = transform->LocalScale();
    for (double elapsed = 0; elapsed < PRESS_AND_HOLD_DUR && _buttonClicked && !_isDragging;
         elapsed += Platform::Time::DeltaTime()) {
        const float grow = 1.0f + (SCALE_FACTOR - 1.0f) * static_cast<float>(elapsed / PRESS_AND_HOLD_DUR);
        transform->SetLocalScale({start.x * grow, start.y * grow, start.z});
        co_yield nullptr;
    }
    transform->SetLocalScale(start);
}

Platform::Routine ScreenShotButton::HoldAndPerformOperation() {
    co_yield Platform::Routines::WaitForSeconds{PRESS_AND_HOLD_DUR};
    if (!_buttonClicked || _isDragging) co_return;
    RemoveBackgroundSwitch();
    SetButtonColor();
}

Platform::Routine ScreenShotButton::AnimateButtonForScreenshot() {
    Platform::Transform* transform = GetGameObject()->GetTransform();
    const Platform::Vector3 start = transform->LocalScale();
    const double pulse = ScreenShotData::Instance().SecondsBeforeScreenShot / 3.0;
    for (int i = 0; i < 3; ++i) {
        for (double t = 0; t < pulse; t += Platform::Time::DeltaTime()) {
            // t counts seconds, not a share of the pulse: the sine peaks at 0.5 s with a scale of
            // 1.3 and is negative between 1 s and 2 s, where the clamp holds the button at its
            // normal size.
            const float grow = 1.0f + 0.3f * std::clamp(static_cast<float>(std::sin(std::numbers::pi * t)), 0.0f, 1.0f);
            transform->SetLocalScale({start.x * grow, start.y * grow, start.z});
            co_yield nullptr;
        }
        transform->SetLocalScale(start);
    }
}

Platform::Routine ScreenShotButton::CaptureScreenshotsWithAnimation(Platform::Ref<ScreenShotButton> button) {
    // Runs on the SDK's host, so the countdown of a button destroyed meanwhile simply ends.
    if (ScreenShotButton* alive = button.GetOrNull()) co_yield alive->StartRoutine(alive->AnimateButtonForScreenshot());
    ScreenShotCapturer::CaptureScreenshots(std::string(CaptureLanguage));
}

}  // namespace Velmo::Ostrel::Admin
