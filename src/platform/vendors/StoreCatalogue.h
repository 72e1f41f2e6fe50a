#pragma once
// What the simulated app stores (the billing and the phone maker's store vendors) sell: the app's
// products at their prices in the store's currency. The store's own list is the resource
// "Vendors/StoreProducts" ({"product id": price, ...}), as a store's console holds it; the device
// profile's storePrices add to it and win over it, and its storeCurrency names the currency. A list
// that cannot be read is reported on the console and sells nothing. Read anew at each call; any
// thread while an engine runs.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Vendors {

class StoreCatalogue {
public:
    StoreCatalogue() = delete;

    static constexpr std::string_view Resource = "Vendors/StoreProducts";

    // The price the store asks for the product; none for a product it does not sell.
    static std::optional<double> Price(std::string_view productId);
    // Every product the store sells, by id, with its price.
    static std::map<std::string, double, std::less<>> All();
    // The store's currency code.
    static std::string Currency();
};

}  // namespace Platform::Vendors
