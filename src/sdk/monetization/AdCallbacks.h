#pragma once
// The lasting listener lists of the dismissal of full-screen ads: each time an interstitial is
// dismissed (after its show's callback got Success) the interstitial list runs, each listener
// through SafeInvoke; the rewarded-interstitial list is never raised in this system. Adding
// appends a listener, removing takes out its last occurrence.
//
// Built so far: those two lists; the load lists, the rewarded ones and the scene-scoped lists
// come with the ads facade. Main thread.

#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"

namespace Velmo::Ostrel::Monetization {

class AdCallbacks {
public:
    using Action = Tools::Internal::Action;

    AdCallbacks() = delete;

    static void AddPersistentInterstitialAdDismissedListener(const Action& listener) {
        OnInterstitialAdDismissedPersistent.Add(listener);
    }
    static void RemovePersistentInterstitialAdDismissedListener(const Action& listener) {
        OnInterstitialAdDismissedPersistent.Remove(listener);
    }
    static void AddPersistentRewardedInterAdDismissedListener(const Action& listener) {
        OnRewardedInterstitialAdDismissedPersistent.Add(listener);
    }
    static void RemovePersistentRewardedInterAdDismissedListener(const Action& listener) {
        OnRewardedInterstitialAdDismissedPersistent.Remove(listener);
    }

    // The interstitial controller's report of a dismissed interstitial.
    static void InvokeInterstitialAdDismissed();

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

private:
    static inline Tools::Internal::ListenerList<> OnInterstitialAdDismissedPersistent;
    static inline Tools::Internal::ListenerList<> OnRewardedInterstitialAdDismissedPersistent;
};

}  // namespace Velmo::Ostrel::Monetization
