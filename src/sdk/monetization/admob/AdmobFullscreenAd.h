#pragma once
// The loaded ad of a second-mediation fullscreen controller (interstitial or rewarded), at most
// one: a request loads one for the slot's unit; its completion (on the main thread) hands the
// error's message ("Unknown error" when there is none) to the controller, or destroys the ad held
// before, holds the new one, attaches its handlers, reads its load info from the response and
// tells the controller. The ad is destroyed after its close or a failed show, so every show is
// followed by a fresh request. Every event of the ad reaches the controller on the main thread.

#include <functional>
#include <string>

#include "platform/vendors/ads/SecondMediationVendor.h"
#include "sdk/monetization/admob/AdmobAdSlot.h"
#include "sdk/monetization/admob/AdmobLoadInfo.h"

namespace Velmo::Ostrel::Monetization::Internal::Admob {

class AdmobFullscreenAd {
public:
    using Vendor = Platform::Vendors::SecondMediationVendor;

    // What the controller does with the ad's events.
    struct Events {
        std::function<void(const AdmobLoadInfo&)> loaded;
        std::function<void(const std::string& message)> failedToLoad;
        std::function<void()> opened;
        std::function<void()> closed;
        std::function<void(const std::string& message)> failedToShow;
        std::function<void(const AdmobLoadInfo&)> clicked;
        std::function<void()> reward;
        std::function<void(const AdmobAdSlot::Paid&)> paid;
    };

    explicit AdmobFullscreenAd(Vendor::Format format);
    ~AdmobFullscreenAd();
    AdmobFullscreenAd(const AdmobFullscreenAd&) = delete;
    AdmobFullscreenAd& operator=(const AdmobFullscreenAd&) = delete;

    // Set once by the controller, before its first request.
    void SetEvents(Events events) { _events = std::move(events); }
    AdmobAdSlot& Slot() { return _slot; }
    const AdmobAdSlot& Slot() const { return _slot; }

    void Request();
    bool IsReady() const;
    // Shows the held ad when it can be shown; otherwise nothing.
    void Show();
    bool HoldsAd() const { return static_cast<bool>(_ad); }

private:
    void OnLoaded(const Vendor::AdPtr& ad, const std::optional<Vendor::AdError>& error);
    void DestroyAd();

    const Vendor::Format _format;
    Events _events;
    AdmobAdSlot _slot;
    Vendor::AdPtr _ad;
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Admob
