/*
 * Keeps the listeners for ad loads and dismissals and calls them when an ad event is raised. Each
 * kind has a list that is emptied when a scene unloads and a persistent one that survives it. The
 * add, remove and raise operations first make sure that the scene hook exists, so no separate
 * setup call is needed. The lists and the hook flag are shared by the whole program, not held per
 * object.
 */
#include "sdk/monetization/AdCallbacks.h"

#include "platform/scene/SceneManager.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Monetization {

namespace {
using Tools::Internal::ListenerControlExtensions;
}  // namespace

// The flag is set on the first call, so repeated use does not stack up handlers on the scene
// manager.
void AdCallbacks::EnsureSceneHook() {
    if (_sceneHookAdded) return;
    _sceneHookAdded = true;
    Platform::SceneManager::Current().SceneUnloaded.Add([](Platform::Scene&) { ClearSceneScoped(); });
}

// Only the lists that end with the scene belong here. A new list of that kind must be added too,
// or its listeners would outlive the scene objects they may refer to.
void AdCallbacks::ClearSceneScoped() {
    OnRewardedAdLoaded.Clear();
    OnInterstitialAdLoaded.Clear();
    OnRewardedInterstitialAdLoaded.Clear();
    OnRewardedAdDismissed.Clear();
    OnInterstitialAdDismissed.Clear();
    OnRewardedInterstitialAdDismissed.Clear();
}

// Every operation is a first use: each hooks the scene unload before it touches a list.
#define OSTREL_AD_CALLBACK(Name, List, Type)               \
    void AdCallbacks::Add##Name(const Type& listener) {    \
        EnsureSceneHook();                                 \
        List.Add(listener);                                \
    }                                                      \
    void AdCallbacks::Remove##Name(const Type& listener) { \
        EnsureSceneHook();                                 \
        List.Remove(listener);                             \
    }

// Each line defines a pair of methods over one list: this one gives AddRewardedAdLoadListener and
// RemoveRewardedAdLoadListener, both on OnRewardedAdLoaded.
OSTREL_AD_CALLBACK(RewardedAdLoadListener, OnRewardedAdLoaded, LoadListener)
OSTREL_AD_CALLBACK(PersistentRewardedAdLoadListener, OnRewardedAdLoadPersistent, LoadListener)
OSTREL_AD_CALLBACK(PersistentInterstitialAdLoadListener, OnInterstitialAdLoadPersistent, LoadListener)
OSTREL_AD_CALLBACK(RewardedInterAdLoadListener, OnRewardedInterstitialAdLoaded, LoadListener)
OSTREL_AD_CALLBACK(PersistentRewardedInterAdLoadListener, OnRewardedInterstitialAdLoadPersistent, LoadListener)
OSTREL_AD_CALLBACK(RewardedAdDismissedListener, OnRewardedAdDismissed, DismissListener)
OSTREL_AD_CALLBACK(PersistentRewardedAdDismissedListener, OnRewardedAdDismissedPersistent, DismissListener)
OSTREL_AD_CALLBACK(InterstitialAdDismissedListener, OnInterstitialAdDismissed, DismissListener)
OSTREL_AD_CALLBACK(PersistentInterstitialAdDismissedListener, OnInterstitialAdDismissedPersistent, DismissListener)
OSTREL_AD_CALLBACK(RewardedInterAdDismissedListener, OnRewardedInterstitialAdDismissed, DismissListener)
OSTREL_AD_CALLBACK(PersistentRewardedInterAdDismissedListener, OnRewardedInterstitialAdDismissedPersistent,
                   DismissListener)

#undef OSTREL_AD_CALLBACK

void AdCallbacks::RaiseInterstitialAdLoaded(float revenue) {
    // An interstitial load also reaches the rewarded interstitial listeners, as does a rewarded
    // load below, so those may be called for either kind. Scene listeners run before persistent
    // ones, and one added to both lists is called twice.
    EnsureSceneHook();
    ListenerControlExtensions::SafeInvoke(OnInterstitialAdLoaded, revenue);
    ListenerControlExtensions::SafeInvoke(OnInterstitialAdLoadPersistent, revenue);
    ListenerControlExtensions::SafeInvoke(OnRewardedInterstitialAdLoaded, revenue);
    ListenerControlExtensions::SafeInvoke(OnRewardedInterstitialAdLoadPersistent, revenue);
}

void AdCallbacks::RaiseRewardedAdLoaded(float revenue) {
    EnsureSceneHook();
    ListenerControlExtensions::SafeInvoke(OnRewardedAdLoaded, revenue);
    ListenerControlExtensions::SafeInvoke(OnRewardedAdLoadPersistent, revenue);
    ListenerControlExtensions::SafeInvoke(OnRewardedInterstitialAdLoaded, revenue);
    ListenerControlExtensions::SafeInvoke(OnRewardedInterstitialAdLoadPersistent, revenue);
}

// Unlike the load events, a dismissal reaches only the listeners of its own ad kind.
void AdCallbacks::RaiseInterstitialAdDismissed() {
    EnsureSceneHook();
    ListenerControlExtensions::SafeInvoke(OnInterstitialAdDismissed);
    ListenerControlExtensions::SafeInvoke(OnInterstitialAdDismissedPersistent);
}

void AdCallbacks::RaiseRewardedAdDismissed() {
    EnsureSceneHook();
    ListenerControlExtensions::SafeInvoke(OnRewardedAdDismissed);
    ListenerControlExtensions::SafeInvoke(OnRewardedAdDismissedPersistent);
}

void AdCallbacks::ResetForTests() {
    ClearSceneScoped();
    OnRewardedAdLoadPersistent.Clear();
    OnInterstitialAdLoadPersistent.Clear();
    OnRewardedInterstitialAdLoadPersistent.Clear();
    OnRewardedAdDismissedPersistent.Clear();
    OnInterstitialAdDismissedPersistent.Clear();
    OnRewardedInterstitialAdDismissedPersistent.Clear();
    // Clearing the flag makes the next operation hook the scene manager that is current by then.
    _sceneHookAdded = false;
}

}  // namespace Velmo::Ostrel::Monetization
