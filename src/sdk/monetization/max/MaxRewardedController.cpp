#include "sdk/monetization/max/MaxRewardedController.h"

#include "platform/lang/FloatText.h"
#include "platform/vendors/ads/AdsVendor.h"
#include "sdk/core/OstrelData.h"
#include "sdk/monetization/max/MaxAdManager.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

namespace {
using Platform::Vendors::AdsVendor;
constexpr AdsVendor::Format Format = AdsVendor::Format::Rewarded;
}  // namespace

MaxRewardedController::MaxRewardedController() { RefreshAdUnitIds(); }

MaxRewardedController::~MaxRewardedController() {
    // The vendor's events must not reach a controller that is gone.
    AdsVendor::Instance().SetLoadEvents(Format, {});
    AdsVendor::Instance().SetShowEvents(Format, {});
}

void MaxRewardedController::RefreshAdUnitIds() { _adUnitId = Core::OstrelData::GetApplovinRewardedAdUnit(); }

bool MaxRewardedController::InitializedInternal() const { return AdsVendor::Instance().IsInitialized(); }

void MaxRewardedController::SetInitializationEventInternal(Tools::Internal::Action action) {
    MaxAdManager::AddSdkInitializedListener(action);
}

void MaxRewardedController::SetRequestEventsInternal() {
    AdsVendor::Instance().SetLoadEvents(
        Format, {[this](const AdsVendor::LoadedAd& ad) {
                     OnRewardedVideoLoaded(ad.adId, ad.network, ad.revenue, ad.latencyMillis, ad.creativeId, ad.adId);
                 },
                 [this](const std::string& error) { OnRewardedVideoFailedToLoad(error); }});
}

void MaxRewardedController::UnsetRequestEventsInternal() { AdsVendor::Instance().SetLoadEvents(Format, {}); }

void MaxRewardedController::SetEventsInternal() {
    AdsVendor::ShowEvents events;
    events.displayed = [this](const std::string& adId) { OnRewardedVideoShown(adId, AdsVendor::Network, adId); };
    events.reward = [this] { OnRewardedVideoReceivedReward(); };
    events.impression = [this](double ecpm) { OnRewardedVideoImpressionTracked(static_cast<float>(ecpm)); };
    events.clicked = [this](const AdsVendor::LoadedAd& ad) {
        OnRewardedVideoClicked(ad.network, "rewarded", ad.creativeId, ad.revenue);
    };
    events.hidden = [this](const std::string& adId) { OnRewardedVideoClosed(adId); };
    events.displayFailed = [this](const std::string& adId, const std::string& error) {
        OnRewardedVideoFailedToPlay(adId, error);
    };
    AdsVendor::Instance().SetShowEvents(Format, std::move(events));
}

void MaxRewardedController::UnsetEventsInternal() { AdsVendor::Instance().SetShowEvents(Format, {}); }

void MaxRewardedController::RequestInternal() { AdsVendor::Instance().Load(Format, _adUnitId); }

bool MaxRewardedController::IsReadyInternal() const { return AdsVendor::Instance().IsReady(Format); }

void MaxRewardedController::ShowInternal() { AdsVendor::Instance().Show(Format, _adUnitId, ScreenName, Reason); }

void MaxRewardedController::SetCeilingInternal(double ceiling) {
    AdsVendor::Instance().SetParameter(_adUnitId, MaxAdManager::PRICE_CEILING_KEY, Platform::FloatText::ToString(ceiling));
}

void MaxRewardedController::SetFloorInternal(double floor) {
    AdsVendor::Instance().SetParameter(_adUnitId, MaxAdManager::PRICE_FLOOR_KEY, Platform::FloatText::ToString(floor));
}

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
