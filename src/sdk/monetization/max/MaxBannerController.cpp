#include "sdk/monetization/max/MaxBannerController.h"

#include <exception>
#include <string>

#include "platform/vendors/ads/AdsVendor.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

using Platform::Vendors::AdsVendor;

MaxBannerController::MaxBannerController() {
    try {
        _bottomArea = std::make_unique<BottomArea>();
    } catch (const std::exception& error) {
        Core::Log::Error(Core::Internal::Tag::BNR, std::string("The banner has no bottom area: ") + error.what());
    }
}

bool MaxBannerController::OnScreen() const { return AdsVendor::Instance().IsBannerShown(); }

void MaxBannerController::Destroy() {
    if (OnScreen()) AdsVendor::Instance().HideBanner();
    if (_bottomArea) _bottomArea->Deactivate();
    _created = false;
}

void MaxBannerController::Show() {
    AdsVendor::Instance().ShowBanner();
    if (!_bottomArea) return;
    _bottomArea->Activate(BannerSize);
    _bottomArea->SetBannerArea(true, static_cast<float>(BannerSize.x), static_cast<float>(BannerSize.y));
}

void MaxBannerController::Hide() {
    AdsVendor::Instance().HideBanner();
    if (_bottomArea) _bottomArea->SetBannerArea(false, 0, 0);
}

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
