/*
 * Connects the popup's two buttons to ArcadePromotionManager in Awake and disconnects the same
 * functions in OnDestroy, skipping a button that is unset or already gone.
 */
#include "sdk/core/tools/ArcadePromotion.h"

#include "sdk/core/tools/ArcadePromotionManager.h"

namespace Velmo::Ostrel::Tools {

void ArcadePromotion::Awake() {
    if (Platform::UI::Button* close = _closeButton.GetOrNull()) close->onClick.Add(&ArcadePromotionManager::ClosePopup);
    if (Platform::UI::Button* play = _playNowButton.GetOrNull()) play->onClick.Add(&ArcadePromotionManager::RedirectToStore);
}

void ArcadePromotion::OnDestroy() {
    // Remove has to name the same function that Awake added.
    if (Platform::UI::Button* close = _closeButton.GetOrNull()) close->onClick.Remove(&ArcadePromotionManager::ClosePopup);
    if (Platform::UI::Button* play = _playNowButton.GetOrNull())
        play->onClick.Remove(&ArcadePromotionManager::RedirectToStore);
}

}  // namespace Velmo::Ostrel::Tools
