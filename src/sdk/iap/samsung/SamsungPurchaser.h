#pragma once
// The purchase back-end of builds published in the phone maker's own store, over its purchase SDK
// (platform/vendors/makerstore/MakerStore.h), whose host is made from ResourceData.SamsungIAP: at
// start it asks for the owned products ("all") and the details of every product, and sets the
// test mode in a debug build, production otherwise; the details' answer initializes it (or fails
// it). A product is available when the details have it with a price text other than "0.00"; its
// price is that text read in the invariant culture ("-0.01" without details). A payment's answer
// ends the purchase by its error code and text (an error text naming a result gives that result,
// any other Unknown); one without error information fails it "No error information". Restores have
// nothing to restore. Log lines under "IAP". Main thread.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/vendors/makerstore/MakerStore.h"
#include "sdk/iap/BasePurchaserController.h"

namespace Velmo::Ostrel::IAP::Internal::Samsung {

class SamsungPurchaser : public BasePurchaserController {
public:
    static constexpr std::string_view Module = "Ostrel.IAP.Samsung.Core";
    static constexpr float NO_DETAILS_PRICE = -0.01f;

    void RestorePurchases(RestoreCallback callback) override;
    std::string GetProductPriceString(const std::string& id) override;
    float GetProductPrice(const std::string& id) override;
    bool IsProductPurchased(const std::string& id) override { return _ownedProducts.contains(id); }
    std::vector<std::string> GetPurchasedProducts() override { return {_ownedProducts.begin(), _ownedProducts.end()}; }

protected:
    void InitInternal() override;
    void RegisterNewProductsInternal(const std::vector<std::string>&) override {}
    void BuyProductInternal(const std::string& id, const ExtraCallback& extraCallback) override;
    bool IsProductAvailableInternal(const std::string& id) override;

private:
    struct Details {
        std::string priceText;
        std::string currencyCode;
    };

    Platform::Vendors::MakerStore* Store();
    void OnOwned(const Platform::Vendors::MakerStore::Answer& answer);
    void OnDetails(const Platform::Vendors::MakerStore::Answer& answer);
    void OnPurchaseFinished(const Platform::Vendors::MakerStore::Answer& answer, const std::string& requested);

    Platform::Ref<Platform::Vendors::MakerStore> _store;
    std::map<std::string, Details, std::less<>> _availableProducts;
    std::set<std::string, std::less<>> _ownedProducts;
    bool _ownedRead = false;
    // Answers that come after this object went reach nobody.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Velmo::Ostrel::IAP::Internal::Samsung
