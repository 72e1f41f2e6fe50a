#include "sdk/monetization/AdCallbacks.h"

#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Monetization {

void AdCallbacks::InvokeInterstitialAdDismissed() {
    Tools::Internal::ListenerControlExtensions::SafeInvoke(OnInterstitialAdDismissedPersistent);
}

void AdCallbacks::ResetForTests() {
    OnInterstitialAdDismissedPersistent.Clear();
    OnRewardedInterstitialAdDismissedPersistent.Clear();
}

}  // namespace Velmo::Ostrel::Monetization
