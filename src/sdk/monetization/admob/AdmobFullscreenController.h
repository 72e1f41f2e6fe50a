#pragma once
// The hooks the second mediation's interstitial and rewarded controllers fill alike over their
// held ad (AdmobFullscreenAd): initialized with the manager's SDK start, loads, readiness and
// shows through the ad; no floor or ceiling reaches this SDK, and its handlers go with each ad,
// so the event hooks do nothing. The controller sets what the ad's events do (SetEvents) and which
// unit it loads (RefreshAdUnitIds). Made for BaseInterstitialController and BaseRewardedController.

#include <string>

#include "sdk/core/tools/internal/Listener.h"
#include "sdk/monetization/admob/AdmobFullscreenAd.h"

namespace Velmo::Ostrel::Monetization::Internal::Admob {

template <typename Base>
class AdmobFullscreenController : public Base {
public:
    ~AdmobFullscreenController() override;

    std::string AdUnitId() const { return _ad.Slot().AdUnitId(); }
    AdmobLoadInfo LoadInfo() const { return _ad.Slot().LoadInfo(); }
    bool HoldsAd() const { return _ad.HoldsAd(); }

protected:
    explicit AdmobFullscreenController(AdmobFullscreenAd::Vendor::Format format) : _ad(format) {}

    bool InitializedInternal() const override;
    void SetInitializationEventInternal(Tools::Internal::Action action) override;
    void SetRequestEventsInternal() override {}
    void SetEventsInternal() override {}
    void UnsetRequestEventsInternal() override {}
    void UnsetEventsInternal() override {}
    void RequestInternal() override { _ad.Request(); }
    bool IsReadyInternal() const override { return _ad.IsReady(); }
    void ShowInternal() override { _ad.Show(); }
    void SetCeilingInternal(double) override {}
    void SetFloorInternal(double) override {}

    void SetUnit(std::string adUnitId) { _ad.Slot().SetAdUnitId(std::move(adUnitId)); }
    void SetEvents(AdmobFullscreenAd::Events events) { _ad.SetEvents(std::move(events)); }

private:
    AdmobFullscreenAd _ad;
    Tools::Internal::Action _initializedListener;
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Admob
