/*
 * Ties a fullscreen controller's start to the manager's SDK start through a single registered
 * action, whichever of the two bases it is built on.
 */
#include "sdk/monetization/admob/AdmobFullscreenController.h"

#include "sdk/monetization/admob/AdmobAdManager.h"
#include "sdk/monetization/internal/BaseInterstitialController.h"
#include "sdk/monetization/internal/BaseRewardedController.h"

namespace Velmo::Ostrel::Monetization::Internal::Admob {

template <typename Base>
AdmobFullscreenController<Base>::~AdmobFullscreenController() {
    // Runs before the members and the base are destroyed, so the action is withdrawn while the
    // controller is still whole.
    AdmobAdManager::RemoveSdkInitializedListener(_initializedListener);
}

template <typename Base>
bool AdmobFullscreenController<Base>::InitializedInternal() const {
    return AdmobAdManager::IsInitialized();
}

template <typename Base>
void AdmobFullscreenController<Base>::SetInitializationEventInternal(Tools::Internal::Action action) {
    // A second call replaces the earlier action instead of adding another; the member keeps the
    // action because removal needs it.
    AdmobAdManager::RemoveSdkInitializedListener(_initializedListener);
    _initializedListener = std::move(action);
    AdmobAdManager::AddSdkInitializedListener(_initializedListener);
}

// The members are defined in this source, so a further base needs its own instantiation here to
// link.
template class AdmobFullscreenController<BaseInterstitialController>;
template class AdmobFullscreenController<BaseRewardedController>;

}  // namespace Velmo::Ostrel::Monetization::Internal::Admob
