#pragma once
// The game's single entry to advertising. Built so far: the banner's visibility and the ad-state
// reset, forwarded to the SDK's ads adapter; rewarded ads and the interstitial rule come with the ad
// wrapper's own work. Main thread.

#include "kivo/core/logging/DomainLogger.h"

namespace ZuvodoRazidav::Main {

class Ads {
public:
    Ads() = delete;

    static const Kivo::Core::Logging::DomainLogger& Logger();

    // A level session starts.
    static void ShowBanner();
    // A level succeeds, the success screen shows, a session is destroyed.
    static void HideBanner();
    // A level load starts: clears an ad the SDK never reported as finished.
    static void ResetAdState();
};

}  // namespace ZuvodoRazidav::Main
