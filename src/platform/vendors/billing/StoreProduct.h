#pragma once
// A product of the engine's purchase package, as its store controller holds it: the definition the
// app registered (id and type), whether the store offers it for purchase now, the store's metadata
// (the localized price as a decimal, its text and the ISO currency code) and, once the account
// owns it or a purchase of it went through, its receipt and transaction id.

#include <optional>
#include <string>

namespace Platform::Vendors {

// The numbers the app's catalogues use too.
enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

const char* ProductTypeName(ProductType type);

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
    double localizedPrice = 0;
    // "4.99 USD"
    std::string localizedPriceString;
    std::string isoCurrencyCode;
};

struct StoreProduct {
    ProductDefinition definition;
    bool availableToPurchase = false;
    // None when the store has no metadata for it.
    std::optional<ProductMetadata> metadata;
    std::string transactionID;
    std::string receipt;

    bool hasReceipt() const { return !receipt.empty(); }
};

}  // namespace Platform::Vendors
