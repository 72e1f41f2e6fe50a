#pragma once
// The SDK's admin ("super user") mode for testers. Built so far: admin mode is on in development
// builds only, and the admin's stored verbose flag and forced-ads status, read from the SDK store's
// domain "OSTPD.SuperUser": "VerboseMode" (a boolean) and "ForcedAds" (FORCED_ADS_MARKER forces
// ads on, any other number forces them off, absent means no forced status); setting or revoking
// the forced status, after which the ads reload their components; the panel's ad counters of the
// process; and the listeners of its activation. The admin gesture (and with it the activation that
// calls those listeners), the stored admin code and the panel come with the admin mode.

#include "platform/object/Listener.h"
#include "platform/object/ListenerList.h"
#include "sdk/admin/AdStats.h"
#include "sdk/admin/DetailedAdStats.h"

namespace Velmo::Ostrel::Admin {

class SuperUser {
public:
    static constexpr const char* PD_DOMAIN = "OSTPD.SuperUser";
    static constexpr const char* VERBOSE_MODE_KEY = "VerboseMode";
    static constexpr const char* FORCED_ADS_KEY = "ForcedAds";
    static constexpr int FORCED_ADS_MARKER = 4139;

    SuperUser() = delete;

    static bool IsActive();
    static bool VerboseModeActive();
    static bool GetForcedAds();
    static bool HasForcedAdsStatus();

    // Called, in the order added, after each activation of admin mode. Thread-safe.
    static void AddAdminActivatedListener(const Platform::Action& listener);
    static void RemoveAdminActivatedListener(const Platform::Action& listener);
    static const Platform::ListenerList<>& AdminActivatedListeners() { return _OnAdminActivated; }

    // Stores the forced status (on or off), then reloads the ad components.
    static void ForceAds(bool forced);
    // Deletes the forced status, then reloads the ad components.
    static void RevokeForcedAdsStatus();

    static inline DetailedAdStats InterStats;
    static inline AdStats BannerStats;
    static inline AdStats RewardedStats;

    // Back to a fresh process's listeners and counters (tests run many in one process).
    static void ResetForTests();

private:
    static inline Platform::ListenerList<> _OnAdminActivated;
};

}  // namespace Velmo::Ostrel::Admin
