#include "sdk/monetization/max/MaxBannerController.h"

#include "platform/vendors/ads/AdsVendor.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

using Platform::Vendors::AdsVendor;

bool MaxBannerController::OnScreen() const { return AdsVendor::Instance().IsBannerShown(); }

void MaxBannerController::Destroy() {
    if (OnScreen()) AdsVendor::Instance().HideBanner();
    _created = false;
}

void MaxBannerController::Show() { AdsVendor::Instance().ShowBanner(); }
void MaxBannerController::Hide() { AdsVendor::Instance().HideBanner(); }

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
