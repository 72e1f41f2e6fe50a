#pragma once
// The back-end of a build without a store: it takes the catalogue but never initializes, so every
// purchase fails NotInitialized; buying and restoring do nothing else (the restore callback is not
// called); prices read "Not Available" and 0; nothing is available or purchased.

#include "sdk/iap/BasePurchaserController.h"

namespace Velmo::Ostrel::IAP {

class PurchaserPlaceholder : public BasePurchaserController {
public:
    static constexpr const char* NOT_AVAILABLE = "Not Available";

    void RestorePurchases(RestoreCallback) override {}
    std::string GetProductPriceString(const std::string&) override { return NOT_AVAILABLE; }
    float GetProductPrice(const std::string&) override { return 0; }
    bool IsProductPurchased(const std::string&) override { return false; }
    std::vector<std::string> GetPurchasedProducts() override { return {}; }

protected:
    void InitInternal() override {}
    void RegisterNewProductsInternal(const std::vector<std::string>&) override {}
    void BuyProductInternal(const std::string&, const ExtraCallback&) override {}
    bool IsProductAvailableInternal(const std::string&) override { return false; }
};

}  // namespace Velmo::Ostrel::IAP
