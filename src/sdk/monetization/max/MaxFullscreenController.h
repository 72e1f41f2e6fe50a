#pragma once
// The hooks the primary mediation's interstitial and rewarded controllers fill alike over the
// primary-mediation seam. Loads and extra parameters go to the active unit (MaxAdUnits), shows
// and readiness to the unit of the last loaded ad (then to each unit in turn), placed under the
// app version; the unit's header-bidding video bid is requested once per process and controller
// class and set as the unit's local extra parameter. A Format names the seam's operations, the
// events and the units of one format; the controller itself says how the SDK's events reach its
// base (SetRequestEventsInternal, SetEventsInternal). Made for BaseInterstitialController and
// BaseRewardedController.

#include <any>
#include <memory>
#include <set>
#include <string>

#include "sdk/core/tools/internal/Listener.h"
#include "sdk/monetization/internal/BaseAmazonInterpreter.h"
#include "sdk/monetization/max/BaseMaxInterpreter.h"
#include "sdk/monetization/max/MaxAdUnits.h"
#include "sdk/monetization/max/MaxSdkCallbacks.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

struct MaxFullscreenFormat {
    MaxSdkCallbacks::FormatEvents& (*events)();
    void (BaseMaxInterpreter::*load)(const std::string& unit);
    bool (BaseMaxInterpreter::*isReady)(const std::string& unit);
    void (BaseMaxInterpreter::*show)(const std::string& unit, const std::string& placement,
                                     const std::string& customData);
    void (BaseMaxInterpreter::*setExtraParameter)(const std::string& unit, const std::string& key,
                                                  const std::string& value);
    void (BaseMaxInterpreter::*setLocalExtraParameter)(const std::string& unit, const std::string& key,
                                                       const std::any& value);
    // The unit table's getters and the facade's multi-mediation flag.
    std::string (*abTestUnit)();
    const bool* multipleMediation;
    std::string (*multiMediationUnit)();
    std::string (*unit)();
    // The header-bidding slot and how often the bid waits for the header-bidding SDK.
    std::string (*slot)();
    int bidTries;
};

template <typename Base>
class MaxFullscreenController : public Base {
public:
    ~MaxFullscreenController() override;

    void RefreshAdUnitIds() override;
    const std::string& LoadedAdUnitId() const { return _loadedAdUnitId; }
    const MaxAdUnits& AdUnits() const { return _adUnits; }
    static void ResetForTests() { _InitializedAmazonAdUnitIds.clear(); }

protected:
    MaxFullscreenController(const MaxFullscreenFormat& format, std::shared_ptr<BaseMaxInterpreter> instance,
                            std::shared_ptr<BaseAmazonInterpreter> amazonInstance);

    bool InitializedInternal() const override { return _instance->IsInitialized(); }
    void SetInitializationEventInternal(Tools::Internal::Action action) override;
    void UnsetRequestEventsInternal() override;
    void UnsetEventsInternal() override;
    void RequestInternal() override;
    bool IsReadyInternal() const override;
    void ShowInternal() override;
    void SetCeilingInternal(double ceiling) override;
    void SetFloorInternal(double floor) override;
    float GetRetryIntervalInternal() const override { return _adUnits.RetryInterval(this->RequestCount()); }

    // The listeners of the loads (they set the loaded unit) and of the shows, in place of earlier ones.
    void SetRequestEvents(MaxSdkCallbacks::Listeners listeners);
    void SetShowEvents(MaxSdkCallbacks::Listeners listeners);
    void SetLoadedAdUnitId(const std::string& unit) { _loadedAdUnitId = unit; }
    BaseMaxInterpreter& Instance() const { return *_instance; }

private:
    const std::string& ActiveUnit() const { return _adUnits.Active(this->RequestCount()); }

    const MaxFullscreenFormat& _format;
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
