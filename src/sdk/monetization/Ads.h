#pragma once
// The one entry to advertising: it hands out the banner, interstitial and rewarded controllers of
// the mediation in use. From EarlyInit until the start after consent (Init) that is the placeholder
// mediation, whose controllers refuse every show with NotReady; Init starts the primary mediation
// ("max", found by its type name, made and started once per process) and hands out its controllers
// from then on. Before EarlyInit each getter logs an error under "ADS" and gives nullptr.
//
// Built so far: that; the mediation rules and their wrappers, the gates and their listeners come
// with the ads facade. Main thread.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/monetization/IBannerController.h"
#include "sdk/monetization/IInterstitialController.h"
#include "sdk/monetization/IRewardedController.h"
#include "sdk/monetization/internal/IAdManager.h"

namespace Velmo::Ostrel::Monetization {

class Ads {
public:
    static constexpr std::string_view DEFAULT_MEDIATION = "Placeholder";

    Ads() = delete;

    static IBannerController* Banner();
    static IInterstitialController* Interstitial();
    static IRewardedController* RewardedVideo();

    // The early start-up step.
    static void EarlyInit();
    // The start after consent.
    static void Init();
    static void ReloadAdComponents();
    // The manager of the mediation (any case), else that of "max", else the placeholder; never
    // null.
    static Internal::IAdManager& GetAdManager(std::string_view mediation);

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    // The mediation's manager, made and started on first use; nullptr when the build has none.
    static Internal::IAdManager* InitAdManagerInstance(std::string_view mediation);

    static inline std::map<std::string, std::unique_ptr<Internal::IAdManager>> _AdManagers;
    static inline Internal::IAdManager* _activeManager = nullptr;
};

}  // namespace Velmo::Ostrel::Monetization
