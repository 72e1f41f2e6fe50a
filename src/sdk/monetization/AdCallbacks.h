#pragma once
// The registry of ad load listeners: the controllers tell them the revenue of one impression of
// each ad that loads (a thousand times it is the ad's eCPM), through SafeInvoke.
//
// Built so far: the persistent interstitial and rewarded load lists; the scene-scoped lists, the
// rewarded-inter and the dismiss lists come with the ads facade. Main thread.

#include "sdk/core/tools/internal/ListenerList.h"

namespace Velmo::Ostrel::Monetization {

class AdCallbacks {
public:
    using LoadListener = Tools::Internal::Listener<float>;

    AdCallbacks() = delete;

    static inline Tools::Internal::ListenerList<float> OnRewardedAdLoadPersistent;
    static inline Tools::Internal::ListenerList<float> OnInterstitialAdLoadPersistent;

    static void AddPersistentRewardedAdLoadListener(const LoadListener& listener) {
        OnRewardedAdLoadPersistent.Add(listener);
    }
    static void RemovePersistentRewardedAdLoadListener(const LoadListener& listener) {
        OnRewardedAdLoadPersistent.Remove(listener);
    }
    static void AddPersistentInterstitialAdLoadListener(const LoadListener& listener) {
        OnInterstitialAdLoadPersistent.Add(listener);
    }
    static void RemovePersistentInterstitialAdLoadListener(const LoadListener& listener) {
        OnInterstitialAdLoadPersistent.Remove(listener);
    }

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests() {
        OnRewardedAdLoadPersistent.Clear();
        OnInterstitialAdLoadPersistent.Clear();
    }
};

}  // namespace Velmo::Ostrel::Monetization
