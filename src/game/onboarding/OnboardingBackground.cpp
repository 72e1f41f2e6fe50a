/*
 * Fades the tutorial dim and moves its canvas between sorting layers. Awake records the template's
 * alpha and sorting order before hiding the image; SetIsVisible then fades towards that alpha or
 * one given by the caller. The mask view has a dim of its own, which is faded alongside unless a
 * hole is using it.
 */
#include "game/onboarding/OnboardingBackground.h"

#include "game/main/Game.h"
#include "game/onboarding/OnboardingAdmin.h"
#include "game/onboarding/OnboardingMaskView.h"
#include "kivo/systems/tweensystem/tweens/custom/EnableDisableAlphaTween.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace ZuvodoRazidav::Onboarding {

using Kivo::Systems::TweenSystem::Tweens::Custom::EnableDisableAlphaTween;

void OnboardingBackground::Awake() {
    if (auto* image = _Image.GetOrNull()) {
        // Must be read before the alpha is zeroed, or every later show would fade to 0.
        _enabledAlpha = image->Alpha();
        image->SetAlpha(0);
        image->GetGameObject()->SetActive(false);
    }
    _canvas = GetGameObject()->GetComponent<Platform::UI::Canvas>();
    if (auto* canvas = _canvas.GetOrNull()) _maxSortingOrder = canvas->SortingOrder();
    Kivo::Systems::UISystem::UIAdmin::ToOverlayLayer(GetGameObject(), true);
}

Platform::Task<> OnboardingBackground::SetIsVisible(bool isVisible, bool toItemLayer, std::optional<float> alpha) {
    if (_isVisible == isVisible) co_return;
    // Set before the fade, so IsVisible tells the state aimed at. A second hide during the fade
    // returns at once and does not wait for the first.
    _isVisible = isVisible;
    OnboardingMaskView* mask = MaskView();
    // While a hole is active the mask view animates this same alpha itself, and a second fade
    // would fight with it.
    const bool dimIsOurs = mask && !mask->IsCircleActive();
    if (isVisible) {
        GetGameObject()->SetActive(true);
        if (dimIsOurs) {
            mask->SetBackgroundAlpha(0);
            mask->AnimateBackgroundAlphaIn(_TweenSettings).Forget();
        }
        if (toItemLayer)
            MoveToItemLayer();
        else
            MoveToDefaultLayer();
    } else {
        if (dimIsOurs) mask->AnimateBackgroundAlphaOut(_TweenSettings).Forget();
        // Keeps the order in use at the hide, so SetMaxSortingOrder restores that one and not the
        // order from Awake.
        if (auto* canvas = _canvas.GetOrNull()) _maxSortingOrder = canvas->SortingOrder();
    }
    co_await EnableDisableAlphaTween::Create(_Image, isVisible, alpha.value_or(_enabledAlpha), _TweenSettings)
        .AddCancellationToken(GetCancellationTokenOnDestroy());
}

void OnboardingBackground::MoveToItemLayer() {
    if (auto* canvas = _canvas.GetOrNull()) canvas->SetSortingLayerID(Main::Game::ItemSortingLayer());
}

void OnboardingBackground::MoveToDefaultLayer() {
    if (auto* canvas = _canvas.GetOrNull()) canvas->SetSortingLayerID(OnboardingAdmin::BackgroundSortingLayer);
}

void OnboardingBackground::SetMaxSortingOrder() {
    if (auto* canvas = _canvas.GetOrNull()) canvas->SetSortingOrder(_maxSortingOrder);
}

Platform::Transform* OnboardingBackground::ContentParent() const {
    auto* image = _Image.GetOrNull();
    return image ? image->GetTransform() : GetTransform();
}

}  // namespace ZuvodoRazidav::Onboarding
