/*
 * Turns the store extension's success flag into a RestorePurchasesResult, with the loading blocker
 * up between request and answer. The extension comes from Controller, so MainPurchaser must have
 * been initialized.
 */
#include "sdk/iap/engine/MainPurchaserAndroid.h"

#include "platform/vendors/billing/StoreController.h"
#include "sdk/core/Log.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/iap/engine/MainPurchaser.h"

namespace Velmo::Ostrel::IAP::Internal::Engine {

void MainPurchaserAndroid::RestorePurchases(BasePurchaserController::RestoreCallback callback) {
    // Wrapped first so both ways out answer through the same listener; the lambda below keeps its
    // own copy for the later answer.
    const Tools::Internal::Listener<RestorePurchasesResult> answer("Purchaser.RestorePurchases", std::move(callback));
    Platform::Vendors::StoreExtensionProvider* extensions = Controller ? Controller->Extensions() : nullptr;
    if (!extensions) {
        Tools::Internal::ListenerControlExtensions::SafeInvoke(answer, RestorePurchasesResult::NoConnection);
        return;
    }
    Core::Log::Info("IAP", "Started restoring purchases");
    // Shown only after the early return, so each blocker raised here has an answer that lowers it;
    // it goes down before the callback runs.
    BasePurchaserController::ShowLoadingBlocker(true);
    extensions->GetPlayStoreExtensions().RestoreTransactions([answer](bool success, const std::string& reason) {
        Core::Log::Info("IAP", "Purchase restoration result: " + reason);
        BasePurchaserController::ShowLoadingBlocker(false);
        Tools::Internal::ListenerControlExtensions::SafeInvoke(
            answer, success ? RestorePurchasesResult::Succeeded : RestorePurchasesResult::NothingToRestore);
    });
}

}  // namespace Velmo::Ostrel::IAP::Internal::Engine
