#pragma once
// The listeners of ad loads and dismissals, per ad type in a scene-scoped and a persistent list.
// A load listener gets the revenue of one impression of the loaded ad (a thousand times it is the
// ad's eCPM); a dismiss listener gets nothing. Adding appends; removing takes out the last
// occurrence. The scene-scoped lists are emptied at every scene unload (hooked when the registry
// is first used); the persistent ones never are. The controllers raise the lists through the
// Raise operations, each list through SafeInvoke. Main thread.

#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"

namespace Velmo::Ostrel::Monetization {

class AdCallbacks {
public:
    using LoadListener = Tools::Internal::Listener<float>;
    using DismissListener = Tools::Internal::Action;
    using LoadList = Tools::Internal::ListenerList<float>;
    using DismissList = Tools::Internal::ListenerList<>;

    AdCallbacks() = delete;

    static void AddRewardedAdLoadListener(const LoadListener& listener);
    static void RemoveRewardedAdLoadListener(const LoadListener& listener);
    static void AddPersistentRewardedAdLoadListener(const LoadListener& listener);
    static void RemovePersistentRewardedAdLoadListener(const LoadListener& listener);
    static void AddPersistentInterstitialAdLoadListener(const LoadListener& listener);
    static void RemovePersistentInterstitialAdLoadListener(const LoadListener& listener);
    static void AddRewardedInterAdLoadListener(const LoadListener& listener);
    static void RemoveRewardedInterAdLoadListener(const LoadListener& listener);
    static void AddPersistentRewardedInterAdLoadListener(const LoadListener& listener);
    static void RemovePersistentRewardedInterAdLoadListener(const LoadListener& listener);

    static void AddRewardedAdDismissedListener(const DismissListener& listener);
    static void RemoveRewardedAdDismissedListener(const DismissListener& listener);
    static void AddPersistentRewardedAdDismissedListener(const DismissListener& listener);
    static void RemovePersistentRewardedAdDismissedListener(const DismissListener& listener);
    static void AddInterstitialAdDismissedListener(const DismissListener& listener);
    static void RemoveInterstitialAdDismissedListener(const DismissListener& listener);
    static void AddPersistentInterstitialAdDismissedListener(const DismissListener& listener);
    static void RemovePersistentInterstitialAdDismissedListener(const DismissListener& listener);
    static void AddRewardedInterAdDismissedListener(const DismissListener& listener);
    static void RemoveRewardedInterAdDismissedListener(const DismissListener& listener);
    static void AddPersistentRewardedInterAdDismissedListener(const DismissListener& listener);
    static void RemovePersistentRewardedInterAdDismissedListener(const DismissListener& listener);

    // An interstitial loaded: its own two lists, then the two rewarded-inter load lists.
    static void RaiseInterstitialAdLoaded(float revenue);
    // A rewarded ad loaded: its own two lists, then the two rewarded-inter load lists.
    static void RaiseRewardedAdLoaded(float revenue);
    // The scene-scoped list, then the persistent one.
    static void RaiseInterstitialAdDismissed();
    static void RaiseRewardedAdDismissed();

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

    static inline LoadList OnRewardedAdLoaded;
    static inline LoadList OnRewardedAdLoadPersistent;
    static inline LoadList OnInterstitialAdLoaded;
    static inline LoadList OnInterstitialAdLoadPersistent;
    static inline LoadList OnRewardedInterstitialAdLoaded;
    static inline LoadList OnRewardedInterstitialAdLoadPersistent;
    static inline DismissList OnRewardedAdDismissed;
    static inline DismissList OnRewardedAdDismissedPersistent;
    static inline DismissList OnInterstitialAdDismissed;
    static inline DismissList OnInterstitialAdDismissedPersistent;
    static inline DismissList OnRewardedInterstitialAdDismissed;
    static inline DismissList OnRewardedInterstitialAdDismissedPersistent;

private:
    static void EnsureSceneHook();
    static void ClearSceneScoped();

    static inline bool _sceneHookAdded = false;
};

}  // namespace Velmo::Ostrel::Monetization
