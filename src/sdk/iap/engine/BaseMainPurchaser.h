#pragma once
// The part of the engine-store back-end that differs per platform: how purchases are restored.
// MainPurchaser makes it on first use (MainPurchaserReflectionHelper) and sets Controller.

#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/iap/RestorePurchasesResult.h"
#include "sdk/iap/BasePurchaserController.h"

namespace Velmo::Ostrel::IAP::Internal::Engine {

class MainPurchaser;

class BaseMainPurchaser : public Core::Internal::ReflectedObject {
public:
    MainPurchaser* Controller = nullptr;

    virtual void RestorePurchases(BasePurchaserController::RestoreCallback callback) = 0;

protected:
    BaseMainPurchaser() = default;
};

}  // namespace Velmo::Ostrel::IAP::Internal::Engine
