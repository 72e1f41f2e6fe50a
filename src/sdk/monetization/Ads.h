#pragma once
// The one entry to advertising. Per ad type it keeps a list of rule wrappers (BannerWrapper.h and
// its twins), one per mediation rule, each bound to its mediation's manager; every getter asks the
// list for the best active controller at that moment (callers never keep one across calls).
//
// EarlyInit puts one placeholder-mediation wrapper in each list and reloads. Init (after consent)
// refreshes the banner and fullscreen configurations, rebuilds the lists from the remote rules
// (InitAdManagers), re-runs the two refreshes and the rebuild on every successful remote fetch,
// and reloads the components when the player's progress or days reach a gate (each such listener
// goes once it has fired; the interstitial's one level early) and whenever the no-ads or pro status
// changes.
//
// InitAdManagers reads "OST_mediation_rules" (an empty configuration when it is missing or does
// not read). A type whose rules hold one that cannot be built (no mediation name, an interval that
// does not read) runs on the default rules, with an error line under "ADS" naming the rule; the
// rules are checked before any list changes. Banners run on their main (unlimited) rule alone, or
// the default rule when they have none; interstitial and rewarded rules without a main rule gain
// the default rule at their end; the default rules are one unlimited "max" rule. Rules naming two
// mediations need both multi-mediation ad units (else the type falls back to the default rules),
// rules naming "admob" alone its plain ad unit; both fallbacks are logged at verbose level.
//
// Managers are made by type name ("Velmo.Ostrel.Monetization.Internal.Max.MaxAdManager" in the
// module "Ostrel.Mediation.Max.Core" for "max", any case), started once and kept for the process:
// a rebuild replaces the wrappers only. A mediation without a manager in the build falls back to
// the first of MediationOrder that has one, and finally to the placeholder manager. Before
// EarlyInit each getter logs an error under "ADS" and gives nullptr. Main thread.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/monetization/AdType.h"
#include "sdk/monetization/BannerWrapper.h"
#include "sdk/monetization/IBannerController.h"
#include "sdk/monetization/IInterstitialController.h"
#include "sdk/monetization/IRewardedController.h"
#include "sdk/monetization/InterstitialWrapper.h"
#include "sdk/monetization/MediationConfig.h"
#include "sdk/monetization/RewardedWrapper.h"
#include "sdk/monetization/internal/IAdManager.h"

namespace Velmo::Ostrel::Monetization {

class Ads {
public:
    static constexpr std::string_view DEFAULT_MEDIATION = "Placeholder";
    static constexpr std::array<std::string_view, 2> MediationOrder{"max", "admob"};

    Ads() = delete;

    static IBannerController* Banner();
    static IInterstitialController* Interstitial();
    static IRewardedController* RewardedVideo();

    static int BannerMinimumLevel();
    static int BannerMinimumDays();
    static bool IsBannerConstraintLogicOr();
    static int InterstitialMinimumLevel();
    static int InterstitialMinimumDays();
    static bool IsInterConstraintLogicOr();

    // The early start-up step.
    static void EarlyInit();
    // The start after consent.
    static void Init();
    // Rebuilds the wrapper lists from the mediation rules, then reloads.
    static void InitAdManagers();
    // Every distinct manager of each list (banner, interstitial, rewarded) re-chooses its
    // component of the type.
    static void ReloadAdComponents();
    // Lets the interstitial load before its level gate opens; once.
    static void PrepareForLowLevelInterstitial();
    // The manager of the mediation (any case), else that of the first of MediationOrder the build
    // has, else the placeholder's; never null.
    static Internal::IAdManager& GetAdManager(std::string_view mediation);
    // Opens the test panel of the first manager (in the order made) whose key contains the text,
    // ignoring case.
    static void ShowTestSuite(std::string_view mediation);

    // Written by the controllers when a fullscreen show starts.
    static inline AdType LastShownFullscreenAdType = AdType::Unknown;
    static inline bool LowLevelInterstitialPreparation = false;
    // The type's rules name two mediations and both multi-mediation ad units are configured.
    static inline bool BannerMultipleMediation = false;
    static inline bool InterstitialMultipleMediation = false;
    static inline bool RewardedMultipleMediation = false;

    // The lists, for the admin panel and tests.
    static const std::vector<BannerWrapper>& BannerAdAlternatives() { return _BannerAdAlternatives; }
    static const std::vector<InterstitialWrapper>& InterstitialAdAlternatives() { return _InterstitialAdAlternatives; }
    static const std::vector<RewardedWrapper>& RewardedAdAlternatives() { return _RewardedAdAlternatives; }

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

private:
    struct ManagerEntry {
        std::string key;
        std::unique_ptr<Internal::IAdManager> manager;
    };

    static void InitPlaceholderAdManager();
    static void ValidateAdUnitIds(MediationConfig& config);
    // The mediation's manager, made and started on first use; nullptr when the build has none.
    static Internal::IAdManager* InitAdManagerInstance(std::string_view mediation);

    static void NoAdsOrProCheck(bool status);
    static void BannerLowLevelCheck(int progress);
    static void BannerNewDayCheck();
    static void InterstitialLowLevelCheck(int progress);
    static void InterstitialNewDayCheck();

    static inline std::vector<BannerWrapper> _BannerAdAlternatives;
    static inline std::vector<InterstitialWrapper> _InterstitialAdAlternatives;
    static inline std::vector<RewardedWrapper> _RewardedAdAlternatives;
    // In the order made.
    static inline std::vector<ManagerEntry> _AdManagers;
};

}  // namespace Velmo::Ostrel::Monetization
