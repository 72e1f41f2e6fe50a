/*
 * Scroll events and the frame update share the work of showing and hiding two buttons. Update
 * measures how long scrolling has lasted and raises _showButtons, but the buttons appear only when
 * the next scroll event runs Refresh. Each fast enough event also stamps the time and wakes
 * Update, which hides both buttons and goes idle once that stamp is too old. Clicking a button
 * tweens the scroll position to its end.
 */
#include "game/ui/common/ScrollViewButtons.h"

#include <cmath>

#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTweenEditorExtensions.h"
#include "kivo/systems/tweensystem/tweens/Tween01.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::Common {

namespace {

using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Tweens::CanvasGroupAlphaTweenEditorExtensions;

}  // namespace

void ScrollViewButtons::Fader::SetVisible(bool visible, bool animated) {
    if (IsVisible == visible) return;
    IsVisible = visible;
    // The running fade stops before a new one starts, so two tweens never drive the same alpha.
    Tween.Cancel();
    Platform::UI::CanvasGroup* group = CanvasGroup.GetOrNull();
    if (!group) return;
    // A finished animated hide leaves the object inactive, so it must be active again before it
    // can be seen.
    if (visible) group->GetGameObject()->SetActive(true);
    if (!animated) {
        // A hidden button stays active at alpha 0.
        group->SetAlpha(visible ? 1.0f : 0.0f);
        return;
    }
    Tween = CanvasGroupAlphaTweenEditorExtensions::AlphaTween(
        CanvasGroup, visible ? 1.0f : 0.0f, TweenSettings(FadeDuration, Kivo::Core::Vendor::Ease::Linear));
    if (!visible)
        Tween.AddOnComplete([group = CanvasGroup] {
            SetActive(group, false);
        });
}

void ScrollViewButtons::Awake() {
    if (SimpleButton* top = TopButton_.GetOrNull()) {
        top->Clicked.Add([this] { ScrollTo(1); });
        // The fader starts as visible although nothing has been shown yet: otherwise the HideAll
        // at the end of Awake would match the current state and leave the designed alpha in place.
        _topButtonFader = {top->GetGameObject()->GetComponent<Platform::UI::CanvasGroup>(), FadeDuration_, true, {}};
    }
    if (SimpleButton* bottom = BottomButton_.GetOrNull()) {
        bottom->Clicked.Add([this] { ScrollTo(0); });
        _bottomButtonFader = {bottom->GetGameObject()->GetComponent<Platform::UI::CanvasGroup>(), FadeDuration_, true, {}};
    }
    if (Platform::UI::ScrollRect* scroll = ScrollRect_.GetOrNull()) {
        _valueChangedToken = scroll->OnValueChanged.Add([this](Platform::Vector2 value) { OnScrollChanged(value); });
        scroll->SetInertia(true);
    }
    HideAll(false);
}

void ScrollViewButtons::OnEnable() {
    HideAll(false);
    _moveAccumulator = 0;
    _resetAccumulator = 0;
    _showButtons = false;
}

void ScrollViewButtons::OnDestroy() {
    _scrollTween.Cancel();
    _topButtonFader.Tween.Cancel();
    _bottomButtonFader.Tween.Cancel();
    // The scroll view can outlive this component, and its handler captures this, so it has to be
    // removed here.
    if (Platform::UI::ScrollRect* scroll = ScrollRect_.GetOrNull()) scroll->OnValueChanged.Remove(_valueChangedToken);
}

void ScrollViewButtons::HideAll(bool animated) {
    _topButtonFader.SetVisible(false, animated);
    _bottomButtonFader.SetVisible(false, animated);
}

bool ScrollViewButtons::IsSignificant() const {
    const Platform::UI::ScrollRect* scroll = ScrollRect_.GetOrNull();
    if (!scroll) return false;
    const Platform::Vector2 v = scroll->Velocity();
    // Speed is the length over both axes, so direction does not matter; a speed equal to the
    // threshold does not count.
    return std::sqrt(v.x * v.x + v.y * v.y) > VelocitySignificanceThreshold_;
}

void ScrollViewButtons::OnScrollChanged(Platform::Vector2) {
    if (!GetGameObject()->ActiveInHierarchy()) return;
    // Refresh runs before the speed check, so even a slow drift into an end hides the button for
    // that end.
    Refresh();
    if (!IsSignificant()) return;
    _isDisabled = false;
    _lastScrollChangeTime = Platform::Time::CurrentTime();
}

void ScrollViewButtons::Refresh() {
    const Platform::UI::ScrollRect* scroll = ScrollRect_.GetOrNull();
    if (!scroll) return;
    const float v = scroll->VerticalNormalizedPosition();
    // Position 1 is the top and 0 the bottom. With a margin of 0.05, position 0.97 allows only the
    // bottom button, 0.5 allows both and 0.03 only the top one.
    _topButtonFader.SetVisible(v < 1 - EdgeDetectionMargin_ && _showButtons, true);
    _bottomButtonFader.SetVisible(v > EdgeDetectionMargin_ && _showButtons, true);
}

void ScrollViewButtons::Update() {
    if (_isDisabled) return;
    const float dt = static_cast<float>(Platform::Time::DeltaTime());
    if (IsSignificant()) {
        _resetAccumulator = 0;
        // Short pauses do not lose the time gathered: 0.6 s of scrolling, a 0.5 s pause and
        // another 0.5 s add up to 1.1 s, which passes the required 1 s. A pause longer than 1 s
        // clears the sum.
        _moveAccumulator += dt;
        if (_moveAccumulator > RequiredShowScrollDuration_) _showButtons = true;
    } else {
        _resetAccumulator += dt;
        if (_resetAccumulator > RequiredShowScrollDuration_ && _moveAccumulator > 0) _moveAccumulator = 0;
    }
    if (Platform::Time::CurrentTime() - _lastScrollChangeTime > HideDuration_) {
        HideAll(true);
        _isDisabled = true;
        // Dropping the flag makes the player earn the buttons again; otherwise the next scroll
        // event would show them at once.
        _showButtons = false;
    }
}

void ScrollViewButtons::ScrollTo(float target) {
    // A second click replaces the running jump, so two tweens do not fight over the position.
    _scrollTween.Cancel();
    Platform::UI::ScrollRect* scroll = ScrollRect_.GetOrNull();
    if (!scroll) return;
    const float from = scroll->VerticalNormalizedPosition();
    // The tweening package's default ease.
    Kivo::Systems::TweenSystem::Tweens::Tween01 tween(
        ScrollDuration_, Kivo::Core::Vendor::Ease::OutQuad, [ref = ScrollRect_, from, target](float t) {
            // The start is fixed at the click: from 0.2 to target 1, t = 0.5 gives 0.6. The
            // reference is checked on each step because the scroll view may be gone by then.
            if (Platform::UI::ScrollRect* alive = ref.GetOrNull()) alive->SetVerticalNormalizedPosition(from + (target - from) * t);
        });
    _scrollTween = Kivo::Systems::TweenSystem::Main::TweenAdmin::AddTween(tween);
}

}  // namespace ZuvodoRazidav::UI::Common
