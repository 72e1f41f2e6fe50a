#include "sdk/monetization/max/MaxBannerController.h"

#include <exception>
#include <string>

#include "platform/vendors/ads/AdsVendor.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/monetization/internal/BannerPlaceholder.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

using Platform::Vendors::AdsVendor;

MaxBannerController::MaxBannerController() {
    try {
        _bottomArea = std::make_unique<BottomArea>();
    } catch (const std::exception& error) {
        Core::Log::Error(Core::Internal::Tag::BNR, std::string("The banner has no bottom area: ") + error.what());
    }
}

void MaxBannerController::Initialize() {
    if (AdsVendor::Instance().IsInitialized()) Activate();
}

void MaxBannerController::Activate() {
    if (_isActivated) return;
    _isActivated = true;
    _created = !BannerPlaceholder::ManualDestroy;
    _wantShown = !BannerPlaceholder::ManualHide;
    if (_created && _wantShown) ShowNow();
}

void MaxBannerController::Deactivate() {
    if (!_isActivated) return;
    BannerPlaceholder::ManualDestroy = !_created;
    BannerPlaceholder::ManualHide = !_wantShown;
    if (OnScreen()) HideNow();
    _isActivated = false;
}

bool MaxBannerController::OnScreen() const { return _isActivated && AdsVendor::Instance().IsBannerShown(); }

void MaxBannerController::Create() {
    if (!_isActivated) {
        BannerPlaceholder::ManualDestroy = false;
        return;
    }
    _created = true;
}

void MaxBannerController::Destroy() {
    if (!_isActivated) {
        BannerPlaceholder::ManualDestroy = true;
        return;
    }
    if (OnScreen()) AdsVendor::Instance().HideBanner();
    if (_bottomArea) _bottomArea->Deactivate();
    _created = false;
}

void MaxBannerController::Show() {
    if (!_isActivated) {
        BannerPlaceholder::ManualHide = false;
        return;
    }
    _wantShown = true;
    ShowNow();
}

void MaxBannerController::Hide() {
    if (!_isActivated) {
        BannerPlaceholder::ManualHide = true;
        return;
    }
    _wantShown = false;
    HideNow();
}

void MaxBannerController::ShowNow() {
    AdsVendor::Instance().ShowBanner();
    if (!_bottomArea) return;
    _bottomArea->Activate(BannerSize);
    _bottomArea->SetBannerArea(true, static_cast<float>(BannerSize.x), static_cast<float>(BannerSize.y));
}

void MaxBannerController::HideNow() {
    AdsVendor::Instance().HideBanner();
    if (_bottomArea) _bottomArea->SetBannerArea(false, 0, 0);
}

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
