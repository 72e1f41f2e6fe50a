#pragma once
// The game's single entry to advertising. Rewarded ads, the banner and the ad-state reset go to
// the SDK's ads adapter; the interstitial after a level is asked for only for players without ad
// removal, and a shown one is counted in "interstitial_count" and followed by the meta events'
// post-ad routines. The caller's continuation runs in every case, after those routines when an ad
// was shown. Whether an interstitial may show at all is the SDK's decision. Main thread.

#include <functional>
#include <string>

#include "kivo/core/logging/DomainLogger.h"
#include "kivo/systems/ostrel/helpers/AdResult.h"
#include "platform/task/Task.h"

namespace Kivo::Systems::UISystem {
class ViewControllerBase;
}

namespace ZuvodoRazidav::Main {

class Ads {
public:
    Ads() = delete;

    static const Kivo::Core::Logging::DomainLogger& Logger();

    // levelIndex and viewController only name the skip in the log. A missing action is not run.
    static void TryShowInterstitialForLevelAndViewController(const std::string& screen, const std::string& reason,
                                                             int levelIndex,
                                                             const Kivo::Systems::UISystem::ViewControllerBase* viewController,
                                                             std::function<void()> action);
    // The result reaches action unchanged; grant only on its success.
    static void ShowRewarded(const std::string& screen, const std::string& reason,
                             std::function<void(const Kivo::Systems::Ostrel::Helpers::AdResult&)> action);
    // A level session starts.
    static void ShowBanner();
    // A level succeeds, the success screen shows, a session is destroyed.
    static void HideBanner();
    // Clears an ad-in-progress flag left set; at the start of every level load.
    static void ResetAdState();
    // Every post-ad routine in event order, one after another; one that throws is logged and the
    // next one runs.
    static Platform::Task<> RunPostAdRoutines();
};

}  // namespace ZuvodoRazidav::Main
