/*
 * Turns an on/off state into a handle position and two background alphas, either set at once or
 * tweened. Initialize and OnClick both change _isOn first and then go through ShowState, which
 * cancels the running tweens before it writes anything. The handle's end positions are measured in
 * Start, or earlier if a state is shown before Start has run. The click listener added in Start is
 * removed in OnDestroy, which also stops the tweens.
 */
#include "game/ui/common/SettingsToggle.h"

#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/tweens/Tween01.h"
#include "kivo/systems/tweensystem/tweens/UIGraphicAlphaTweenEditorExtensions.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::Common {

using Kivo::Systems::TweenSystem::Main::TweenAdmin;
using Kivo::Systems::TweenSystem::Tweens::Tween01;
using Kivo::Systems::TweenSystem::Tweens::UIGraphicAlphaTweenEditorExtensions;

namespace {

void SetAlpha(Platform::UI::Image* image, float alpha) {
    if (!image) return;
    Platform::Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

}  // namespace

void SettingsToggle::Start() {
    if (SimpleButton* button = Button_.GetOrNull()) button->Clicked.Add(this, &SettingsToggle::OnClick);
    MeasureTrack();
}

// The ends are symmetric about an anchored x of 0. With a track 200 wide, a handle 60 wide and an
// offset of 5, half the free width is 70, so they are -65 and 65. Without a handle or a
// RectTransform above it _measured stays false, and the next ShowState tries again.
void SettingsToggle::MeasureTrack() {
    Platform::RectTransform* handle = ToggleHandle_.GetOrNull();
    auto* track = handle ? dynamic_cast<Platform::RectTransform*>(handle->Parent()) : nullptr;
    if (!handle || !track) return;
    const float parentWidth = track->GetRect().width, handleWidth = handle->GetRect().width;
    _handleMinX = HandleEdgeOffset_ - (parentWidth - handleWidth) / 2;
    _handleMaxX = (parentWidth - handleWidth) / 2 - HandleEdgeOffset_;
    _measured = true;
}

void SettingsToggle::OnDestroy() {
    CancelTweens();
    if (SimpleButton* button = Button_.GetOrNull()) button->Clicked.Remove(this, &SettingsToggle::OnClick);
}

void SettingsToggle::Initialize(bool isOn, std::function<void(bool)> onStateChange) {
    _isOn = isOn;
    _onStateChanged = std::move(onStateChange);
    ShowState(false);
}

void SettingsToggle::OnClick() {
    _isOn = !_isOn;
    // Flip and display come before the callback, so a callback that reads IsOn() gets the new
    // state.
    ShowState(true);
    if (_onStateChanged) _onStateChanged(_isOn);
}

void SettingsToggle::CancelTweens() {
    _handlePositionTween.Cancel();
    _greenBackgroundTween.Cancel();
    _redBackgroundTween.Cancel();
}

void SettingsToggle::ShowState(bool animated) {
    // A tween left over from an earlier click would go on writing its old target over the new
    // state.
    CancelTweens();
    if (!_measured) MeasureTrack();
    const float targetX = _isOn ? _handleMaxX : _handleMinX;
    const float green = _isOn ? 1.0f : 0.0f, red = 1.0f - green;
    Platform::RectTransform* handle = ToggleHandle_.GetOrNull();
    if (!animated) {
        if (handle) handle->SetAnchoredPosition({targetX, handle->AnchoredPosition().y});
        SetAlpha(GreenBackground_.GetOrNull(), green);
        SetAlpha(RedBackground_.GetOrNull(), red);
        return;
    }
    if (handle) {
        // The slide begins where the handle is now, so a click in mid-slide turns it round without
        // a jump. From -65 to 65, t = 0.5 gives 0.
        const float startX = handle->AnchoredPosition().x;
        // The tween can outlive the handle, so it holds a Ref and looks it up at each step instead
        // of keeping the raw pointer.
        Platform::Ref<Platform::RectTransform> target(handle);
        Tween01 tween(ToggleAnimationSettings_, [target, startX, targetX](float t) {
            if (Platform::RectTransform* rect = target.GetOrNull())
                rect->SetAnchoredPosition({startX + (targetX - startX) * t, rect->AnchoredPosition().y});
        });
        _handlePositionTween = TweenAdmin::AddTween(tween);
    }
    if (GreenBackground_)
        _greenBackgroundTween = UIGraphicAlphaTweenEditorExtensions::AlphaTween(
            Platform::Ref<Platform::UI::Graphic>(GreenBackground_.GetOrNull()), green, ToggleAnimationSettings_);
    if (RedBackground_)
        _redBackgroundTween = UIGraphicAlphaTweenEditorExtensions::AlphaTween(
            Platform::Ref<Platform::UI::Graphic>(RedBackground_.GetOrNull()), red, ToggleAnimationSettings_);
}

}  // namespace ZuvodoRazidav::UI::Common
