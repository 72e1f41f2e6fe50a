#pragma once
// Restores through the platform store's extension of the engine's purchase package, under the
// SDK's loading blocker: the store delivers the owned purchases again meanwhile, then the callback
// gets Succeeded when it restored anything, else NothingToRestore.

#include "sdk/iap/engine/BaseMainPurchaser.h"

namespace Velmo::Ostrel::IAP::Internal::Engine {

class MainPurchaserAndroid : public BaseMainPurchaser {
public:
    static constexpr std::string_view Module = "Ostrel.IAP.Engine.Android";

    void RestorePurchases(BasePurchaserController::RestoreCallback callback) override;
};

}  // namespace Velmo::Ostrel::IAP::Internal::Engine
