#pragma once
// The primary mediation's banner over the simulated ad-mediation SDK: it fills the base's hooks
// (BaseBannerController.h): the banner view of its ad unit (create, load, show, hide, destroy),
// the eCPM ceiling and floor, the manual flow ("disable_auto_retries", "disable_precache") and the
// refresh rate ("ad_refresh_seconds") as the unit's extra parameters, and the vendor's answers to
// the base's handlers. Built so far: that; several units, adaptive banners and header bidding come
// with the primary mediation adapter.

#include <cstdint>
#include <string>

#include "sdk/monetization/internal/BaseBannerController.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

class MaxBannerController : public BaseBannerController {
public:
    MaxBannerController();
    ~MaxBannerController() override;

    void RefreshAdUnitIds() override;

protected:
    bool InitializedInternal() const override;
    void SetInitializationEventInternal(Tools::Internal::Action action) override;
    void SetEventsInternal() override;
    void UnsetEventsInternal() override;
    void CreateInternal() override;
    void DestroyInternal() override;
    void LoadInternal() override;
    void ShowInternal() override;
    void HideInternal() override;
    void SetCeilingInternal(double ceiling) override;
    void SetFloorInternal(double floor) override;
    void SetManualFlowInternal(bool manual) override;
    void SetRefreshRateInternal(std::int32_t seconds) override;

private:
    std::string _adUnitId;
    bool _manualFlow = false;
    std::int64_t _lastLatencyMillis = 0;
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
