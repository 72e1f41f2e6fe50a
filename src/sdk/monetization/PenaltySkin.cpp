#include "sdk/monetization/PenaltySkin.h"

namespace Velmo::Ostrel::Monetization {

namespace {
void SetActive(const Platform::Ref<Platform::GameObject>& object, bool active) {
    if (Platform::GameObject* alive = object.GetOrNull()) alive->SetActive(active);
}
}  // namespace

void PenaltySkin::ActivateSoftBanner() {
    GetGameObject()->SetActive(true);
    SetActive(_softBanner, true);
    SetActive(_hardBanner, false);
}

void PenaltySkin::ActivateHardBanner() {
    GetGameObject()->SetActive(true);
    SetActive(_softBanner, false);
    SetActive(_hardBanner, true);
}

void PenaltySkin::DeactivateAll() { GetGameObject()->SetActive(false); }

}  // namespace Velmo::Ostrel::Monetization
