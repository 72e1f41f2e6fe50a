/*
 * Drives the hand and the two panels through tweened activation: waking sets the starting state,
 * and later calls move the hand or swap the panels. Tweens that nobody waits for are started and
 * forgotten.
 */
#include "game/onboarding/collect/CollectTutorialCollectInfoView.h"

#include "kivo/systems/tweensystem/components/GenericTweenComponentParentExtensions.h"
#include "platform/scene/Transform.h"

namespace ZuvodoRazidav::Onboarding::Collect {

using Kivo::Systems::TweenSystem::Components::GenericTweenComponentParentExtensions;

// With either panel missing the method returns before it reaches the hand, which then keeps its
// own active state.
void CollectTutorialCollectInfoView::Awake() {
    if (!_InfoPanel.IsAlive() || !_SecondInfoPanel.IsAlive()) return;
    if (_Hand.IsAlive()) GenericTweenComponentParentExtensions::InitializeForTweenSetActive(_Hand.Get(), false);
    GenericTweenComponentParentExtensions::TryTweenSetActive(_InfoPanel.Get(), true, false).Forget();
    GenericTweenComponentParentExtensions::TryTweenSetActive(_SecondInfoPanel.Get(), false, false).Forget();
}

void CollectTutorialCollectInfoView::SetHandPosition(Platform::Vector2 itemPosition) {
    Platform::GameObject* hand = Hand();
    if (!hand) return;
    GenericTweenComponentParentExtensions::TryTweenSetActive(hand, true).Forget();
    // An item at (100, 200) with an offset of (10, -20) puts the hand at (110, 180), with z at 0.
    hand->GetTransform()->SetPosition({itemPosition.x + _HandOffset.x, itemPosition.y + _HandOffset.y, 0});
}

Platform::Task<> CollectTutorialCollectInfoView::ShowSecondInfo() {
    if (!_InfoPanel.IsAlive() || !_SecondInfoPanel.IsAlive()) co_return;
    // Copied into the coroutine, so the code after the await reads no member of a view that may be
    // gone by then.
    Platform::Ref<Platform::GameObject> second = _SecondInfoPanel;
    co_await GenericTweenComponentParentExtensions::TryTweenSetActive(_InfoPanel.Get(), false);
    if (second.IsAlive()) GenericTweenComponentParentExtensions::TryTweenSetActive(second.Get(), true).Forget();
}

}  // namespace ZuvodoRazidav::Onboarding::Collect
