/*
 * Switches the strip between its two penalty banners or hides it whole; each show call sets both
 * banner objects, so its result does not depend on what was shown before.
 */
#include "sdk/monetization/PenaltySkin.h"

namespace Velmo::Ostrel::Monetization {

void PenaltySkin::ActivateSoftBanner() {
    GetGameObject()->SetActive(true);
    Platform::SetActive(_softBanner, true);
    Platform::SetActive(_hardBanner, false);
}

void PenaltySkin::ActivateHardBanner() {
    GetGameObject()->SetActive(true);
    Platform::SetActive(_softBanner, false);
    Platform::SetActive(_hardBanner, true);
}

void PenaltySkin::DeactivateAll() { GetGameObject()->SetActive(false); }

}  // namespace Velmo::Ostrel::Monetization
