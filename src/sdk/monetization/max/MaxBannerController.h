#pragma once
// The primary mediation's banner: it fills the base's hooks (BaseBannerController.h) over the
// primary-mediation seam. The banner of the active unit (MaxAdUnits) is made at the bottom centre,
// or, with a banner shift, with its top-left corner at a position from the safe area in
// density-independent units (CalculateBannerPosition), placed under the app version; every unit
// gets "adaptive_banner". Destroy, show and hide act on the unit of the last loaded banner. The
// eCPM ceiling and floor, the manual flow ("disable_auto_retries", "disable_precache" and the
// auto refresh, only on a change) and "ad_refresh_seconds" are the active unit's extra
// parameters. A loaded banner is also its impression (eCPM = revenue × 1000). The unit's
// header-bidding banner bid (the leader slot on a tablet when set) is requested once per process.

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "platform/math/Vector2.h"
#include "sdk/monetization/internal/BaseAmazonInterpreter.h"
#include "sdk/monetization/internal/BaseBannerController.h"
#include "sdk/monetization/max/BaseMaxInterpreter.h"
#include "sdk/monetization/max/MaxAdUnits.h"
#include "sdk/monetization/max/MaxSdkCallbacks.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

class MaxBannerController : public BaseBannerController {
public:
    MaxBannerController(std::shared_ptr<BaseMaxInterpreter> instance,
                        std::shared_ptr<BaseAmazonInterpreter> amazonInstance);
    ~MaxBannerController() override;

    void RefreshAdUnitIds() override;
    const std::string& LoadedAdUnitId() const { return _loadedAdUnitId; }
    static void ResetForTests() { _InitializedAmazonAdUnitIds.clear(); }

    // The banner's top-left corner in density-independent units; sets the banner's width.
    Platform::Vector2 CalculateBannerPosition();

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
    float GetRetryIntervalInternal() const override;

private:
    const std::string& ActiveUnit() const { return _adUnits.Active(RequestCount()); }
    void SetAdaptiveBanner();

    std::shared_ptr<BaseMaxInterpreter> _instance;
    std::shared_ptr<BaseAmazonInterpreter> _amazonInstance;
    MaxAdUnits _adUnits;
    std::string _loadedAdUnitId;
    bool _manualFlow = false;
    MaxSdkCallbacks::Id _events = 0;
    MaxSdkCallbacks::Id _initializedListener = 0;
    static inline std::set<std::string> _InitializedAmazonAdUnitIds;
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
