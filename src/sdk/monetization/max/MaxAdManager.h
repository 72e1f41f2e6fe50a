#pragma once
// The ad manager of the mediation "max" (module "Ostrel.Mediation.Max.Core"). It starts the
// primary mediation SDK once with the player's consent, its key and the mute setting, starts the
// header-bidding SDK when an app id is set, makes the three controllers over the two seams when
// the base asks for them, opens the SDK's mediation debugger as the test panel, turns each paid
// impression into "Ad_Revenue" with the social, analytics and attribution revenue records, and
// reports each (waterfall, test) the SDK names once per device, never the control group.
//
// The seams come from the modules' lookups (MaxReflectionHelper, MediationModuleReflectionHelper)
// and are shared with the controllers. A stored waterfall record that cannot be read as a JSON
// object of texts counts as empty (with a warning under "ADS") and is stored anew at the next new
// test. Main thread.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/gamedata/EventParam.h"
#include "sdk/monetization/AdType.h"
#include "sdk/monetization/internal/BaseAdManager.h"
#include "sdk/monetization/internal/BaseAmazonInterpreter.h"
#include "sdk/monetization/max/BaseMaxInterpreter.h"
#include "sdk/monetization/max/MaxSdkCallbacks.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

class MaxAdManager : public BaseAdManager {
public:
    static constexpr std::string_view Module = "Ostrel.Mediation.Max.Core";
    // The extra parameters of the eCPM flow.
    static constexpr const char* PRICE_CEILING_KEY = "mCv4b";
    static constexpr const char* PRICE_FLOOR_KEY = "jC7Fp";

    static inline bool UseTestAdUnits = false;

    MaxAdManager();
    ~MaxAdManager() override;

    void InitializeSDK() override;
    bool ActivateBannerComponent() override;
    bool ActivateInterstitialComponent() override;
    bool ActivateRewardedVideoComponent() override;
    void OpenTestPanel() override;

    // The preference key of the ad type's stored waterfall record.
    static const std::string& PrefKey(AdType adType);
    // The revenue record of one paid impression: "Ad_Revenue" with the parameters, then the social
    // SDK's ad impression.
    static void LogRevenueEvents(float revenue, const std::vector<GameData::EventParam>& parameters);

    BaseMaxInterpreter& Interpreter() const { return *_instance; }
    BaseAmazonInterpreter& AmazonInterpreter() const { return *_amazonInstance; }

private:
    void InitializeTestData(AdType adType);
    void CheckNewWaterfallTest(AdType adType, const std::string& waterfallName, const std::string& waterfallTestName);
    void OnFormatImpressionTracked(AdType adType, const MaxSdkCallbacks::AdInfo* adInfo);
    static void OnImpressionTracked(const MaxSdkCallbacks::AdInfo* adInfo);
    void RegisterCallbacks();
    // Puts the manager's own start listener after those of the controllers made so far.
    void KeepStartListenerLast();

    std::map<AdType, std::map<std::string, std::string>> _waterfallTestDataDict;
    std::shared_ptr<BaseMaxInterpreter> _instance;
    std::shared_ptr<BaseAmazonInterpreter> _amazonInstance;
    std::vector<std::pair<MaxSdkCallbacks::FormatEvents*, MaxSdkCallbacks::Id>> _callbacks;
    MaxSdkCallbacks::Id _startListener = 0;
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
