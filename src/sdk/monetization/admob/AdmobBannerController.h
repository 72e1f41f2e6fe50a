#pragma once
// The second mediation's banner: it fills the base's hooks (BaseBannerController.h) over one
// banner view of the SDK at the bottom of the screen, destroyed before a new one is made: the
// adaptive size at full width when the banner configuration asks for it, else 728 × 90 on a
// tablet or 320 × 50. The unit is the multi-mediation one when the facade's flag is set, else the
// plain one. Every event of the view reaches the base on the main thread, as the event table has
// it; a loaded view is the banner shown. No floor, ceiling or refresh rate reaches this SDK; the
// manual flow is only kept.

#include <string>

#include "platform/vendors/ads/SecondMediationVendor.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/monetization/admob/AdmobAdSlot.h"
#include "sdk/monetization/internal/BaseBannerController.h"

namespace Velmo::Ostrel::Monetization::Internal::Admob {

class AdmobBannerController : public BaseBannerController {
public:
    using Vendor = Platform::Vendors::SecondMediationVendor;

    AdmobBannerController();
    ~AdmobBannerController() override;

    void RefreshAdUnitIds() override;
    std::string AdUnitId() const { return _slot.AdUnitId(); }
    AdmobLoadInfo LoadInfo() const { return _slot.LoadInfo(); }
    bool HasBannerView() const { return static_cast<bool>(_bannerView); }
    bool ManualFlow() const { return _manualFlow; }

protected:
    bool InitializedInternal() const override;
    void SetInitializationEventInternal(Tools::Internal::Action action) override;
    void SetEventsInternal() override {}
    void UnsetEventsInternal() override {}
    void CreateInternal() override;
    void DestroyInternal() override;
    void LoadInternal() override;
    void ShowInternal() override;
    void HideInternal() override;
    void SetCeilingInternal(double) override {}
    void SetFloorInternal(double) override {}
    void SetManualFlowInternal(bool enabled) override { _manualFlow = enabled; }
    void SetRefreshRateInternal(std::int32_t) override {}

private:
    Vendor::Handlers MakeHandlers(const Vendor::AdPtr& view);
    // Whether the view is the one shown now (events of a replaced view are dropped).
    bool IsCurrent(const std::weak_ptr<Vendor::Ad>& view) const;

    AdmobAdSlot _slot;
    Vendor::AdPtr _bannerView;
    bool _manualFlow = false;
    Tools::Internal::Action _initializedListener;
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Admob
