/*
 * Runs the toast as one tween at a time, held in _sequence, with _isVisible deciding which calls
 * take effect. Show fades the collected images and texts in, FadeOut raises and fades them and
 * then switches the target off, and Hide skips the animation. A call that starts or ends a phase
 * cancels the running tween first, so two tweens never write the same colours. CollectChildren
 * must have run before the first Show.
 */
#include "game/ui/viewcontrollers/support/ToastAnimation.h"

#include <algorithm>

#include "kivo/core/types/easing/EaseCalculator.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/tweens/Tween01.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"

namespace ZuvodoRazidav::UI::ViewControllers::Support {

namespace {

using Kivo::Core::Vendor::Ease;
using Kivo::Core::Vendor::EaseCalculator;
using Kivo::Systems::TweenSystem::Main::TweenAdmin;
using Kivo::Systems::TweenSystem::Tweens::Tween01;

// The tween package's default ease.
constexpr Ease DefaultEase = Ease::OutQuad;

// A duration of zero or less counts as finished, which avoids a division by zero.
float Progress(float elapsed, float duration) { return duration <= 0 ? 1.0f : std::clamp(elapsed / duration, 0.0f, 1.0f); }

}  // namespace

Platform::Color ToastAnimation::ColorWithAlpha(Platform::Color color, float alpha) {
    color.a = alpha;
    return color;
}

void ToastAnimation::Awake() {
    SetActive(TargetObject_, false);
}

// The tween callbacks capture this, so the tween must not go on after the component is gone.
void ToastAnimation::OnDestroy() { _sequence.Cancel(); }

void ToastAnimation::CollectChildren() {
    ChildImages_.clear();
    ChildRichTexts_.clear();
    Platform::GameObject* target = TargetObject_.GetOrNull();
    if (!target) return;
    for (Platform::UI::Image* image : target->GetComponentsInChildren<Platform::UI::Image>(true)) ChildImages_.emplace_back(image);
    for (Platform::UI::Text* text : target->GetComponentsInChildren<Platform::UI::Text>(true)) ChildRichTexts_.emplace_back(text);
}

void ToastAnimation::SetContents(const Platform::Sprite* sprite, const std::string& text) {
    if (Platform::UI::Image* icon = IconImage_.GetOrNull()) icon->SetSprite(sprite);
    if (Kivo::Core::Tools::CompositeRichText* message = MessageText_.GetOrNull()) message->SetText(text);
}

// Replaces the alpha outright and keeps the red, green and blue values as they are.
void ToastAnimation::SetChildAlphas(float alpha) {
    for (const auto& image : ChildImages_)
        if (Platform::UI::Image* i = image.GetOrNull()) i->SetColor(ColorWithAlpha(i->GetColor(), alpha));
    for (const auto& text : ChildRichTexts_)
        if (Platform::UI::Text* t = text.GetOrNull()) t->SetColor(ColorWithAlpha(t->GetColor(), alpha));
}

Platform::Task<> ToastAnimation::Await(Kivo::Systems::TweenSystem::Main::TweenHandle tween) {
    try {
        co_await tween;
    } catch (const Platform::OperationCanceledException&) {
    }
}

Platform::Task<> ToastAnimation::Show(const Platform::Sprite* sprite, std::string text) {
    // The flag is already false while a fade-out runs, so a Show during that time does not stop
    // here: it cancels the fade and starts afresh from the original position.
    if (_isVisible) {
        SetContents(sprite, text);
        co_return;
    }
    _isVisible = true;
    _sequence.Cancel();
    if (ChildImages_.empty() && ChildRichTexts_.empty()) co_return;
    SetActive(TargetObject_, true);
    if (Platform::RectTransform* rect = RectTransform_.GetOrNull()) rect->SetAnchoredPosition({0, 0});
    SetContents(sprite, text);
    SetChildAlphas(0);
    Tween01 fadeIn(FadeInDuration_, DefaultEase, [this](float t) { SetChildAlphas(t); });
    _sequence = TweenAdmin::AddTween(fadeIn);
    co_await Await(_sequence);
}

Platform::Task<> ToastAnimation::FadeOut() {
    if (!_isVisible) co_return;
    _isVisible = false;
    _sequence.Cancel();
    Platform::RectTransform* rect = RectTransform_.GetOrNull();
    const Platform::Vector2 start = rect ? rect->AnchoredPosition() : Platform::Vector2{};
    // With a move of 1 second and a fade of 0.5, the shared clock lasts 1 second and the fade is
    // over halfway through.
    const float length = std::max(MoveDuration_, FadeOutDuration_);
    Platform::Ref<Platform::RectTransform> rectRef(rect);
    // One clock for both: the move and the fade each run their own share of it.
    Tween01 fadeOut(length, Ease::Linear, [this, rectRef, start, length](float t) {
        // The clock is linear so that t times length is real elapsed time; the easing is applied
        // to each part separately. At t = 0.25 the move is a quarter done and eases to 0.125, a
        // rise of 25 out of 200, while the fade is half done and leaves an alpha of 0.5.
        const float elapsed = t * length;
        if (Platform::RectTransform* moved = rectRef.GetOrNull())
            moved->SetAnchoredPosition(
                start + EndPositionOffset_ * EaseCalculator::Calculate(Ease::InOutQuad, Progress(elapsed, MoveDuration_)));
        SetChildAlphas(1 - EaseCalculator::Calculate(Ease::InOutQuad, Progress(elapsed, FadeOutDuration_)));
    });
    _sequence = TweenAdmin::AddTween(fadeOut).AddOnComplete([this] {
        SetActive(TargetObject_, false);
    });
    co_await Await(_sequence);
}

Platform::Task<> ToastAnimation::ShowAndFadeOut(const Platform::Sprite* sprite, std::string text) {
    Platform::Ref<ToastAnimation> self(this);
    co_await Show(sprite, std::move(text));
    // The toast can be destroyed during either wait, so it is checked after both. If Hide was
    // called meanwhile, FadeOut returns at once.
    if (!self.GetOrNull()) co_return;
    co_await Platform::Delay(StayDuration_);
    if (ToastAnimation* toast = self.GetOrNull()) co_await toast->FadeOut();
}

void ToastAnimation::Hide() {
    if (!_isVisible) return;
    _isVisible = false;
    _sequence.Cancel();
    SetActive(TargetObject_, false);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Support
