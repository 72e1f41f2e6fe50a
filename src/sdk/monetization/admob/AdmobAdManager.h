#pragma once
// The ad manager of the mediation "admob" (module "Ostrel.Mediation.Admob.Core"). It starts the
// second mediation SDK once (both request tags unspecified, no consent value), makes the three
// controllers when the base asks for them, opens the SDK's ad inspector as the test panel, and
// turns each paid impression into "Ad_Revenue" (7 parameters), the analytics ad impression and
// the attribution revenue record ("Country" only for an IP-based location); no social record.
//
// The SDK completes its start on a worker thread; the completion is carried to the main thread
// before it sets IsInitialized and calls the start listeners once each, so a listener added on
// the main thread meanwhile is neither lost nor called twice. A listener added once the SDK is
// started is called at once and not kept. Main thread.

#include <string>
#include <string_view>

#include "platform/object/ListenerList.h"
#include "platform/vendors/ads/SecondMediationVendor.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/monetization/internal/BaseAdManager.h"
#include "sdk/monetization/admob/AdmobLoadInfo.h"

namespace Velmo::Ostrel::Monetization::Internal::Admob {

class AdmobAdManager : public BaseAdManager {
public:
    static constexpr std::string_view Module = "Ostrel.Mediation.Admob.Core";
    static constexpr const char* AdPlatform = "AdMob";
    using Vendor = Platform::Vendors::SecondMediationVendor;

    AdmobAdManager();
    ~AdmobAdManager() override;

    void InitializeSDK() override;
    bool ActivateBannerComponent() override;
    bool ActivateInterstitialComponent() override;
    bool ActivateRewardedVideoComponent() override;
    void OpenTestPanel() override;

    static bool IsInitialized() { return _Initialized; }
    static void AddSdkInitializedListener(const Tools::Internal::Action& listener);
    static void RemoveSdkInitializedListener(const Tools::Internal::Action& listener);

    // The serving source and the revenue estimate from the waterfall's instance names: the last
    // one whose part after its last "_" reads as a number gives that eCPM ÷ 1000. None: the
    // "unknown" info, with an error line under "ADS".
    static AdmobLoadInfo GetLoadInfoFromResponse(const Vendor::ResponseInfo* response);
    static void LogRevenueEvents(double revenue, const std::string& currency, const std::string& precision,
                                 const std::string& adUnitId, const std::string& networkName,
                                 const std::string& adFormat);

    static void ResetForTests();

private:
    static void OnInitializationComplete(const Vendor::InitializationStatus& status);
    // Puts the manager's own start listener after those of the controllers made so far.
    void KeepStartListenerLast();

    Tools::Internal::Action _startListener;

    static inline bool _Initialized = false;
    static inline ::Platform::ListenerList<> _OnSdkInitialized;
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Admob
