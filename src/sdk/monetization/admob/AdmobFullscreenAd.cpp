/*
 * Carries one ad from request to destruction. Request asks the vendor for the slot's unit, and
 * OnLoaded takes the answer, fills _ad and attaches the handlers that later report to the
 * controller. The events must be set before a request, since OnLoaded calls them without testing
 * for an empty function.
 */
#include "sdk/monetization/admob/AdmobFullscreenAd.h"

#include "sdk/monetization/admob/AdmobAdManager.h"

namespace Velmo::Ostrel::Monetization::Internal::Admob {

namespace {
// An error with an empty message gets the same text as a missing error, so the controller never
// receives an empty reason.
std::string MessageOf(const std::optional<AdmobFullscreenAd::Vendor::AdError>& error) {
    return error && !error->Message.empty() ? error->Message : std::string("Unknown error");
}
}  // namespace

AdmobFullscreenAd::AdmobFullscreenAd(Vendor::Format format) : _format(format) {}

AdmobFullscreenAd::~AdmobFullscreenAd() { DestroyAd(); }

void AdmobFullscreenAd::Request() {
    auto completion = [this, post = _slot.MainThreadPoster("OnAdLoaded")](
                          Vendor::AdPtr ad, const std::optional<Vendor::AdError>& error) {
        post([this, ad = std::move(ad), error] { OnLoaded(ad, error); });
    };
    Vendor& vendor = Vendor::Instance();
    if (_format == Vendor::Format::Rewarded)
        vendor.LoadRewarded(_slot.AdUnitId(), std::move(completion));
    else
        vendor.LoadInterstitial(_slot.AdUnitId(), std::move(completion));
}

void AdmobFullscreenAd::OnLoaded(const Vendor::AdPtr& ad, const std::optional<Vendor::AdError>& error) {
    // An ad that arrives together with an error counts as a failure and is destroyed, while the ad
    // held before stays in _ad.
    if (!ad || error) {
        if (ad) ad->Destroy();
        _events.failedToLoad(MessageOf(error));
        return;
    }
    DestroyAd();
    _ad = ad;
    Vendor::Handlers handlers;
    handlers.paid = _slot.PaidHandler(_events.paid);
    handlers.clicked = _slot.MainThreadHandler("OnAdClicked", [this] { _events.clicked(_slot.LoadInfo()); });
    handlers.opened = _slot.MainThreadHandler("OnAdFullScreenContentOpened", [this] { _events.opened(); });
    handlers.closed = _slot.MainThreadHandler("OnAdFullScreenContentClosed", [this] {
        _events.closed();
        DestroyAd();
    });
    handlers.failedToShow = _slot.MainThreadHandler<Vendor::AdError>(
        "OnAdFullScreenContentFailed", std::function<void(const Vendor::AdError&)>([this](const Vendor::AdError& e) {
            _events.failedToShow(MessageOf(e));
            DestroyAd();
        }));
    _ad->SetHandlers(std::move(handlers));
    const std::optional<Vendor::ResponseInfo> response = _ad->GetResponseInfo();
    AdmobLoadInfo info = AdmobAdManager::GetLoadInfoFromResponse(response ? &*response : nullptr);
    // Stored before the loaded event because the controllers read it back from the slot in later
    // events, such as opened.
    _slot.SetLoadInfo(info);
    _events.loaded(info);
}

bool AdmobFullscreenAd::IsReady() const { return _ad && _ad->CanShowAd(); }

void AdmobFullscreenAd::Show() {
    if (!IsReady()) return;
    // The reward event is called from this branch alone, so an interstitial controller can leave
    // it unset.
    if (_format == Vendor::Format::Rewarded)
        _ad->Show(_slot.MainThreadHandler("OnUserEarnedReward", [this] { _events.reward(); }));
    else
        _ad->Show({});
}

void AdmobFullscreenAd::DestroyAd() {
    if (!_ad) return;
    // The handlers go first, so that destroying the ad does not report through them.
    _ad->ClearHandlers();
    _ad->Destroy();
    _ad.reset();
}

}  // namespace Velmo::Ostrel::Monetization::Internal::Admob
