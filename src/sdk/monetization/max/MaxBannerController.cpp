#include "sdk/monetization/max/MaxBannerController.h"

#include "platform/lang/FloatText.h"
#include "platform/vendors/ads/AdsVendor.h"
#include "sdk/core/OstrelData.h"
#include "sdk/monetization/max/MaxAdManager.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

namespace {
using Platform::Vendors::AdsVendor;
constexpr AdsVendor::Format Format = AdsVendor::Format::Banner;

const char* Text(bool value) { return value ? "true" : "false"; }
}  // namespace

MaxBannerController::MaxBannerController() { RefreshAdUnitIds(); }

MaxBannerController::~MaxBannerController() {
    AdsVendor::Instance().SetLoadEvents(Format, {});
    AdsVendor::Instance().SetShowEvents(Format, {});
}

void MaxBannerController::RefreshAdUnitIds() { _adUnitId = Core::OstrelData::GetApplovinBannerAdUnit(); }

bool MaxBannerController::InitializedInternal() const { return AdsVendor::Instance().IsInitialized(); }

void MaxBannerController::SetInitializationEventInternal(Tools::Internal::Action action) {
    MaxAdManager::AddSdkInitializedListener(action);
}

void MaxBannerController::SetEventsInternal() {
    AdsVendor& vendor = AdsVendor::Instance();
    vendor.SetLoadEvents(Format, {[this](const AdsVendor::LoadedAd& ad) {
                                      _lastLatencyMillis = ad.latencyMillis;
                                      OnBannerShown(ad.adId, ad.network, ad.revenue, ad.creativeId, ad.adId);
                                  },
                                  [this](const std::string& error) { OnBannerFailedToLoad(error); }});
    AdsVendor::ShowEvents events;
    events.impression = [this](double ecpm) { OnBannerImpressionTracked(static_cast<float>(ecpm), _lastLatencyMillis); };
    events.clicked = [this](const AdsVendor::LoadedAd& ad) {
        OnBannerClicked(ad.network, "banner", ad.creativeId, ad.revenue);
    };
    vendor.SetShowEvents(Format, std::move(events));
}

void MaxBannerController::UnsetEventsInternal() {
    AdsVendor::Instance().SetLoadEvents(Format, {});
    AdsVendor::Instance().SetShowEvents(Format, {});
}

void MaxBannerController::CreateInternal() { AdsVendor::Instance().CreateBanner(_adUnitId); }
void MaxBannerController::DestroyInternal() { AdsVendor::Instance().DestroyBanner(_adUnitId); }
void MaxBannerController::LoadInternal() { AdsVendor::Instance().LoadBanner(_adUnitId); }
void MaxBannerController::ShowInternal() { AdsVendor::Instance().ShowBanner(_adUnitId); }
void MaxBannerController::HideInternal() { AdsVendor::Instance().HideBanner(_adUnitId); }

void MaxBannerController::SetCeilingInternal(double ceiling) {
    AdsVendor::Instance().SetParameter(_adUnitId, MaxAdManager::PRICE_CEILING_KEY, Platform::FloatText::ToString(ceiling));
}

void MaxBannerController::SetFloorInternal(double floor) {
    AdsVendor::Instance().SetParameter(_adUnitId, MaxAdManager::PRICE_FLOOR_KEY, Platform::FloatText::ToString(floor));
}

void MaxBannerController::SetManualFlowInternal(bool manual) {
    if (manual == _manualFlow) return;
    _manualFlow = manual;
    AdsVendor::Instance().SetParameter(_adUnitId, "disable_auto_retries", Text(manual));
    AdsVendor::Instance().SetParameter(_adUnitId, "disable_precache", Text(manual));
}

void MaxBannerController::SetRefreshRateInternal(std::int32_t seconds) {
    AdsVendor::Instance().SetParameter(_adUnitId, "ad_refresh_seconds", std::to_string(seconds));
}

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
