#pragma once
// The phone maker's in-app purchase SDK on the simulated device (role "maker-store"): its host
// object carries this component, the SDK's instance, made from the app's template. It answers the
// owned-products request (an item type, "all"), the product-details request (product ids; none
// means all the store sells: StoreCatalogue.h), the operation mode (test or production) and the
// payment request (an item id and a pass-through text). Every answer carries error information
// (code 0 for success, and a text); list answers their items: an item id, for details its price
// text ("4.99") and currency code, for a payment its purchase id. Answers come on the main thread
// after Update of the next frame, a payment's 0.5 s of realtime after the request. The outcome
// (VendorSettings):
//
//   success         every request succeeds; a payment is owned afterwards unless consumable
//   user-cancelled  payments fail, code 1, text "UserCancelled"
//   payment-failed  payments fail, code 100001, a text that names no result
//   details-error   the details request fails, code 100002
//   no-error-info   the payment answer comes without error information
//   never           nothing is answered
//
// Every request and answer is recorded ("DATA/vendors/maker-store.jsonl"): {"call":"owned",
// "type"}, {"call":"details","ids"}, {"call":"operation_mode","mode"}, {"call":"payment","item",
// "pass_through"}, and {"call":"answer","to",...,"error":{"code","text"} or null,"items"}. Main thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace Platform::Vendors {

class MakerStore : public Component {
public:
    struct ErrorInfo {
        int code = 0;
        std::string text;
    };
    struct Item {
        std::string itemId;
        std::string priceText;
        std::string currencyCode;
        std::string purchaseId;
    };
    struct Answer {
        std::optional<ErrorInfo> error;
        std::vector<Item> items;
    };
    enum class OperationMode { Production, Test };
    using Callback = std::function<void(const Answer&)>;

    void RequestOwnedProducts(const std::string& itemType, Callback callback);
    void RequestProductDetails(const std::vector<std::string>& itemIds, Callback callback);
    void SetOperationMode(OperationMode mode);
    void RequestPayment(const std::string& itemId, const std::string& passThrough, Callback callback);

    // What the player's account owned before this run.
    static void SetOwnedProducts(std::vector<std::string> itemIds);
};

}  // namespace Platform::Vendors
