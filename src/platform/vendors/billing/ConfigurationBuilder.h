#pragma once
// The products an app registers with the engine's purchase package before it initializes it, on
// the package's standard purchasing module (the one module of the package, the platform's store).
//
//   ConfigurationBuilder builder = ConfigurationBuilder::Instance(StandardPurchasingModule::Instance());
//   builder.AddProduct("noads", ProductType::NonConsumable);
//   BillingVendor::Instance().Initialize(listener, builder);

#include <string>
#include <vector>

#include "platform/vendors/billing/StoreProduct.h"

namespace Platform::Vendors {

class StandardPurchasingModule {
public:
    static StandardPurchasingModule& Instance();

private:
    StandardPurchasingModule() = default;
};

class ConfigurationBuilder {
public:
    static ConfigurationBuilder Instance(StandardPurchasingModule& module);

    // A second product of the same id replaces the first's type.
    ConfigurationBuilder& AddProduct(std::string id, ProductType type);
    const std::vector<ProductDefinition>& Products() const { return _products; }

private:
    ConfigurationBuilder() = default;
    std::vector<ProductDefinition> _products;
};

}  // namespace Platform::Vendors
