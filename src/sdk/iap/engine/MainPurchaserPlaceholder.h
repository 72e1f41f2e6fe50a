#pragma once
// Restores on a platform without a store extension: nothing to restore, at once.

#include "sdk/iap/engine/BaseMainPurchaser.h"

namespace Velmo::Ostrel::IAP::Internal::Engine {

class MainPurchaserPlaceholder : public BaseMainPurchaser {
public:
    void RestorePurchases(BasePurchaserController::RestoreCallback callback) override;
};

}  // namespace Velmo::Ostrel::IAP::Internal::Engine
