/*
 * Plays the arena result as a timed sequence: Show resets the panel and starts ShowRoutine, which
 * fades the panel in and then goes through the star slots one by one. Each earned star runs
 * StarAnimation_, whose completion calls back into PanelAnimation.
 */
#include "game/ui/viewcontrollers/levelsuccess/LevelSuccessResultView.h"

#include "game/utilities/MiscUtilities.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTweenEditorExtensions.h"
#include "kivo/systems/tweensystem/tweens/ScaleTweenExtensions.h"
#include "platform/scene/GameObject.h"
#include "platform/task/DelayAwaiter.h"

namespace ZuvodoRazidav::UI::ViewControllers::LevelSuccess {

void LevelSuccessResultView::Show(int count, int remainingTime) {
    GetGameObject()->SetActive(true);
    // The panel starts from transparent on each show, since the routine only tweens its alpha
    // towards 1.
    if (Platform::UI::CanvasGroup* panel = StarsPanel_.GetOrNull()) panel->SetAlpha(0);
    if (auto* text = RemainingTimeText_.GetOrNull())
        text->SetText(Utilities::MiscUtilities::FormatAsDuration(remainingTime));
    ShowRoutine(count).Forget();
}

// The stars are switched off one by one as well, because Show does not reset them: a star left
// active would fade in with the panel before its turn.
void LevelSuccessResultView::Hide() {
    GetGameObject()->SetActive(false);
    for (const auto& star : AnimatedStarViews_)
        if (AnimatedStarView* live = star.GetOrNull()) live->SetIsActive(false);
}

// Every wait is bound to the view's destruction, which ends the routine with a cancellation
// before it touches the view again.
Platform::Task<> LevelSuccessResultView::ShowRoutine(int count) {
    const Platform::CancellationToken token = GetCancellationTokenOnDestroy();
    co_await Platform::Delay(StarPanelFadeInDelay_, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update,
                             token);
    // The fade is not awaited, so StarAnimationDelay_ counts from its start. With the default
    // delays the fade starts at 1.0 s and the slots follow at 1.3, 1.6 and 1.9 s.
    Kivo::Systems::TweenSystem::Tweens::CanvasGroupAlphaTweenEditorExtensions::AlphaTween(
        StarsPanel_, 1, StarsPanelFadeInTweenSettings_)
        .AddCancellationToken(token)
        .Forget();
    co_await Platform::Delay(StarAnimationDelay_, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, token);
    for (std::size_t i = 0; i < AnimatedStarViews_.size(); ++i) {
        // With a count of 2, slots 0 and 1 are earned and slot 2 is not. The cast keeps the
        // comparison signed, so a negative count earns nothing.
        const bool earned = static_cast<int>(i) < count;
        if (AnimatedStarView* star = AnimatedStarViews_[i].GetOrNull()) {
            star->SetIsActive(earned);
            if (earned)
                StarAnimation_.Play(*star, [view = Platform::Ref<LevelSuccessResultView>(this)] {
                    if (LevelSuccessResultView* live = view.GetOrNull()) live->PanelAnimation();
                });
        }
        // A slot whose star is gone still takes its interval, so the later stars keep their times.
        co_await Platform::Delay(StarAnimationInterval_, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update,
                                 token);
    }
}

// Each bounce names its own start scale, so one that begins before the last has ended does not
// build on a half-changed scale.
void LevelSuccessResultView::PanelAnimation() {
    if (!StarsPanelTransform_) return;
    Kivo::Systems::TweenSystem::Tweens::ScaleTweenExtensions::TweenScale(
        StarsPanelTransform_, StarsPanelBounceStartScale_, StarsPanelBounceEndScale_, StarsPanelBounceTweenSettings_)
        .AddCancellationToken(GetCancellationTokenOnDestroy())
        .Forget();
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::LevelSuccess
