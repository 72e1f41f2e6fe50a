/*
 * Calls the callback before returning, with no blocker and no use of Controller, so callers must
 * be ready for an answer inside their own call.
 */
#include "sdk/iap/engine/MainPurchaserPlaceholder.h"

#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::IAP::Internal::Engine {

void MainPurchaserPlaceholder::RestorePurchases(BasePurchaserController::RestoreCallback callback) {
    Tools::Internal::ListenerControlExtensions::SafeInvoke(
        Tools::Internal::Listener<RestorePurchasesResult>("Purchaser.RestorePurchases", std::move(callback)),
        RestorePurchasesResult::NothingToRestore);
}

}  // namespace Velmo::Ostrel::IAP::Internal::Engine
