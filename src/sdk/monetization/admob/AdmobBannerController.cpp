/*
 * Drives one banner view of the second mediation SDK for the base controller. Creating a view sets
 * its handlers and starts its first load; the SDK's events then pass through the slot to the main
 * thread and end in the base's banner callbacks. The load info stored by a loaded event is what
 * later clicks and paid events report. A null view pointer means there is no banner, which show,
 * hide and destroy accept by doing nothing.
 */
#include "sdk/monetization/admob/AdmobBannerController.h"

#include "sdk/core/OstrelData.h"
#include "sdk/core/tools/NativeData.h"
#include "sdk/monetization/Ads.h"
#include "sdk/monetization/BannerConfig.h"
#include "sdk/monetization/admob/AdmobAdManager.h"

namespace Velmo::Ostrel::Monetization::Internal::Admob {

namespace {
constexpr const char* Mediation = "AdMob mediation";
// The width the SDK reads as the screen's full width.
constexpr int FullWidth = -1;

std::string MessageOf(const Platform::Vendors::SecondMediationVendor::AdError& error) {
    // Gives the failure report a text even when the SDK sends none.
    return error.Message.empty() ? std::string("Unknown error") : error.Message;
}
}  // namespace

AdmobBannerController::AdmobBannerController() = default;

AdmobBannerController::~AdmobBannerController() {
    // The manager's listener list is static and outlives this controller, so the entry must be
    // taken out here.
    AdmobAdManager::RemoveSdkInitializedListener(_initializedListener);
    if (_bannerView) {
        // Handlers go first, so that destroying the view cannot call back into a controller that
        // is being torn down.
        _bannerView->ClearHandlers();
        _bannerView->Destroy();
    }
}

void AdmobBannerController::RefreshAdUnitIds() {
    _slot.SetAdUnitId(Ads::BannerMultipleMediation ? Core::OstrelData::GetAdMobBannerMultiMediationAdUnit()
                                                   : Core::OstrelData::GetAdMobBannerAdUnit());
}

bool AdmobBannerController::InitializedInternal() const { return AdmobAdManager::IsInitialized(); }

void AdmobBannerController::SetInitializationEventInternal(Tools::Internal::Action action) {
    // The old listener is taken out while the member still holds it; after the assignment below
    // there would be nothing left to remove it by.
    AdmobAdManager::RemoveSdkInitializedListener(_initializedListener);
    _initializedListener = std::move(action);
    // If the SDK has already started, the action runs inside this call.
    AdmobAdManager::AddSdkInitializedListener(_initializedListener);
}

bool AdmobBannerController::IsCurrent(const std::weak_ptr<Vendor::Ad>& view) const {
    // An event can wait in the queue while its view is replaced. The weak pointer then yields null
    // or the old view; the null test keeps an expired view from matching an absent one.
    return _bannerView && _bannerView == view.lock();
}

auto AdmobBannerController::MakeHandlers(const Vendor::AdPtr& view) -> Vendor::Handlers {
    // The view holds these handlers, so a shared pointer inside them would make it keep itself
    // alive.
    const std::weak_ptr<Vendor::Ad> weak = view;
    Vendor::Handlers handlers;
    handlers.loaded = _slot.MainThreadHandler("OnBannerAdLoaded", [this, weak] {
        if (!IsCurrent(weak)) return;
        const std::optional<Vendor::ResponseInfo> response = _bannerView->GetResponseInfo();
        const AdmobLoadInfo info = AdmobAdManager::GetLoadInfoFromResponse(response ? &*response : nullptr);
        // Stored before the base is told, so that whatever reads the load info from there on sees
        // this ad and not the previous one.
        _slot.SetLoadInfo(info);
        OnBannerShown(AdUnitId(), info.NetworkName, info.Revenue, info.CreativeId, Mediation);
    });
    handlers.loadFailed = _slot.MainThreadHandler<Vendor::AdError>(
        "OnBannerAdLoadFailed", std::function<void(const Vendor::AdError&)>([this, weak](const Vendor::AdError& e) {
            if (IsCurrent(weak)) OnBannerFailedToLoad(MessageOf(e));
        }));
    handlers.clicked = _slot.MainThreadHandler("OnAdClicked", [this] {
        const AdmobLoadInfo info = LoadInfo();
        OnBannerClicked(info.NetworkName, info.PlacementName, info.CreativeId, info.Revenue);
    });
    handlers.opened = _slot.MainThreadHandler("OnAdFullScreenContentOpened", [this] { OnBannerExpanded(); });
    handlers.closed = _slot.MainThreadHandler("OnAdFullScreenContentClosed", [this] { OnBannerCollapsed(); });
    // There is no check for the current view: an impression already queued when its view is
    // replaced still counts. The base takes the eCPM and the revenue log the amount per
    // impression, so 12.5 is logged as 0.0125.
    handlers.paid = _slot.PaidHandler([this](const AdmobAdSlot::Paid& paid) {
        OnBannerImpressionTracked(static_cast<float>(paid.Ecpm), paid.LatencyMillis);
        AdmobAdManager::LogRevenueEvents(paid.Ecpm / 1000.0, paid.Currency, paid.Precision, paid.AdUnitId,
                                         paid.NetworkName, "Banner");
    });
    return handlers;
}

void AdmobBannerController::CreateInternal() {
    // Drops an earlier view first, so that at most one exists per controller.
    DestroyInternal();
    Vendor& vendor = Vendor::Instance();
    // The adaptive setting wins over the device type; the fixed sizes, one for tablets and one for
    // the rest, apply when it is off.
    const Vendor::AdSize size = BannerConfig::AdaptiveBanner()
                                    ? vendor.GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(FullWidth)
                                : Tools::NativeData::IsTablet() ? Vendor::Leaderboard
                                                                : Vendor::Banner;
    _bannerView = vendor.CreateBannerView(AdUnitId(), size);
    // Set before Load, so that the outcome of the first load has a handler waiting.
    _bannerView->SetHandlers(MakeHandlers(_bannerView));
    _bannerView->Load();
}

void AdmobBannerController::LoadInternal() {
    if (!_bannerView) {
        CreateInternal();
        // CreateInternal has already started a load, and going on would request a second one.
        return;
    }
    _bannerView->Load();
}

void AdmobBannerController::DestroyInternal() {
    if (!_bannerView) return;
    _bannerView->ClearHandlers();
    _bannerView->Destroy();
    // Emptying the pointer is what makes a later load build a new view, and lets events still
    // queued from the old one fail IsCurrent.
    _bannerView.reset();
}

void AdmobBannerController::ShowInternal() {
    if (_bannerView) _bannerView->Show();
}

void AdmobBannerController::HideInternal() {
    if (_bannerView) _bannerView->Hide();
}

}  // namespace Velmo::Ostrel::Monetization::Internal::Admob
