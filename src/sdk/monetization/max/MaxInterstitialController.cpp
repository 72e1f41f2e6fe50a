#include "sdk/monetization/max/MaxInterstitialController.h"

#include "platform/lang/FloatText.h"
#include "platform/vendors/ads/AdsVendor.h"
#include "sdk/core/OstrelData.h"
#include "sdk/monetization/max/MaxAdManager.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

namespace {
using Platform::Vendors::AdsVendor;
constexpr AdsVendor::Format Format = AdsVendor::Format::Interstitial;
}  // namespace

MaxInterstitialController::MaxInterstitialController() { RefreshAdUnitIds(); }

MaxInterstitialController::~MaxInterstitialController() {
    // The vendor's events must not reach a controller that is gone.
    AdsVendor::Instance().SetLoadEvents(Format, {});
    AdsVendor::Instance().SetShowEvents(Format, {});
}

void MaxInterstitialController::RefreshAdUnitIds() { _adUnitId = Core::OstrelData::GetApplovinInterstitialAdUnit(); }

bool MaxInterstitialController::InitializedInternal() const { return AdsVendor::Instance().IsInitialized(); }

void MaxInterstitialController::SetInitializationEventInternal(Tools::Internal::Action action) {
    MaxAdManager::AddSdkInitializedListener(action);
}

void MaxInterstitialController::SetRequestEventsInternal() {
    AdsVendor::Instance().SetLoadEvents(
        Format, {[this](const AdsVendor::LoadedAd& ad) {
                     OnInterstitialLoaded(ad.adId, ad.network, ad.revenue, ad.latencyMillis, ad.creativeId, ad.adId);
                 },
                 [this](const std::string& error) { OnInterstitialFailedToLoad(error); }});
}

void MaxInterstitialController::UnsetRequestEventsInternal() { AdsVendor::Instance().SetLoadEvents(Format, {}); }

void MaxInterstitialController::SetEventsInternal() {
    AdsVendor::ShowEvents events;
    events.displayed = [this](const std::string& adId) { OnInterstitialShown(adId, adId); };
    events.impression = [this](double ecpm) { OnInterstitialImpressionTracked(static_cast<float>(ecpm)); };
    events.clicked = [this](const AdsVendor::LoadedAd& ad) {
        OnInterstitialClicked(ad.network, "interstitial", ad.creativeId, ad.revenue);
    };
    events.hidden = [this](const std::string& adId) { OnInterstitialDismissed(adId); };
    events.displayFailed = [this](const std::string& adId, const std::string& error) {
        OnInterstitialFailedToPlay(adId, error);
    };
    AdsVendor::Instance().SetShowEvents(Format, std::move(events));
}

void MaxInterstitialController::UnsetEventsInternal() { AdsVendor::Instance().SetShowEvents(Format, {}); }

void MaxInterstitialController::RequestInternal() { AdsVendor::Instance().Load(Format, _adUnitId); }

bool MaxInterstitialController::IsReadyInternal() const { return AdsVendor::Instance().IsReady(Format); }

void MaxInterstitialController::ShowInternal() { AdsVendor::Instance().Show(Format, _adUnitId, ScreenName, Reason); }

void MaxInterstitialController::SetCeilingInternal(double ceiling) {
    AdsVendor::Instance().SetParameter(_adUnitId, MaxAdManager::PRICE_CEILING_KEY, Platform::FloatText::ToString(ceiling));
}

void MaxInterstitialController::SetFloorInternal(double floor) {
    AdsVendor::Instance().SetParameter(_adUnitId, MaxAdManager::PRICE_FLOOR_KEY, Platform::FloatText::ToString(floor));
}

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
