#pragma once
// The primary mediation's interstitial: it fills the base's hooks (BaseInterstitialController.h)
// over the primary-mediation seam. Loads and extra parameters go to the active unit (MaxAdUnits),
// shows and readiness to the unit of the last loaded ad (then to each unit in turn), placed under
// the app version; the SDK's events reach the base as the event table has it, eCPM = revenue ×
// 1000 (0 without ad information). The unit's header-bidding video bid is requested once per
// process; with "disable_b2b" on, the loaded unit is named in "disable_b2b_ad_unit_ids".

#include <memory>
#include <set>
#include <string>

#include "sdk/monetization/internal/BaseAmazonInterpreter.h"
#include "sdk/monetization/internal/BaseInterstitialController.h"
#include "sdk/monetization/max/BaseMaxInterpreter.h"
#include "sdk/monetization/max/MaxAdUnits.h"
#include "sdk/monetization/max/MaxSdkCallbacks.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

class MaxInterstitialController : public BaseInterstitialController {
public:
    MaxInterstitialController(std::shared_ptr<BaseMaxInterpreter> instance,
                              std::shared_ptr<BaseAmazonInterpreter> amazonInstance);
    ~MaxInterstitialController() override;

    void RefreshAdUnitIds() override;
    const std::string& LoadedAdUnitId() const { return _loadedAdUnitId; }
    const MaxAdUnits& AdUnits() const { return _adUnits; }
    static void ResetForTests() { _InitializedAmazonAdUnitIds.clear(); }

protected:
    bool InitializedInternal() const override;
    void SetInitializationEventInternal(Tools::Internal::Action action) override;
    void OnInitialized() override;
    void SetRequestEventsInternal() override;
    void SetEventsInternal() override;
    void UnsetRequestEventsInternal() override;
    void UnsetEventsInternal() override;
    void RequestInternal() override;
    bool IsReadyInternal() const override;
    void ShowInternal() override;
    void SetCeilingInternal(double ceiling) override;
    void SetFloorInternal(double floor) override;
    float GetRetryIntervalInternal() const override;

private:
    const std::string& ActiveUnit() const { return _adUnits.Active(RequestCount()); }

    std::shared_ptr<BaseMaxInterpreter> _instance;
    std::shared_ptr<BaseAmazonInterpreter> _amazonInstance;
    MaxAdUnits _adUnits;
    std::string _loadedAdUnitId;
    MaxSdkCallbacks::Id _requestEvents = 0;
    MaxSdkCallbacks::Id _showEvents = 0;
    MaxSdkCallbacks::Id _initializedListener = 0;
    static inline std::set<std::string> _InitializedAmazonAdUnitIds;
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
