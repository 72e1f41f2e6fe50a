#pragma once
// One entry of the purchase record ("OST.IAP.LastPurchase"): the product, its transaction, its
// price in US dollars and when it was bought, in UTC. Stored by the SDK's JSON library with these
// member names; the time as its 64-bit form.

#include <string>

#include "platform/lang/DateTime.h"
#include "sdk/tools/JsonSerializable.h"

namespace Velmo::Ostrel::IAP {

struct PurchaseData {
    std::string ProductId;
    std::string TransactionId;
    float Price = 0;
    Platform::DateTime DateTime;

    OSTREL_JSON_RECORD(PurchaseData) {
        record.Name("Velmo.Ostrel.IAP.PurchaseData");
        record.Field("ProductId", &PurchaseData::ProductId);
        record.Field("TransactionId", &PurchaseData::TransactionId);
        record.Field("Price", &PurchaseData::Price);
        record.Field("DateTime", &PurchaseData::DateTime);
    }
};

}  // namespace Velmo::Ostrel::IAP
