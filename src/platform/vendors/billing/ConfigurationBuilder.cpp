#include "platform/vendors/billing/ConfigurationBuilder.h"

#include <algorithm>

namespace Platform::Vendors {

StandardPurchasingModule& StandardPurchasingModule::Instance() {
    static StandardPurchasingModule module;
    return module;
}

ConfigurationBuilder ConfigurationBuilder::Instance(StandardPurchasingModule&) { return ConfigurationBuilder(); }

ConfigurationBuilder& ConfigurationBuilder::AddProduct(std::string id, ProductType type) {
    const auto same = std::find_if(_products.begin(), _products.end(),
                                   [&](const ProductDefinition& product) { return product.id == id; });
    if (same != _products.end())
        same->type = type;
    else
        _products.push_back({std::move(id), type});
    return *this;
}

}  // namespace Platform::Vendors
