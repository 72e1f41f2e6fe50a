#pragma once
// The product catalogue, in order: {"_Products": ["Config/Products/RemoveAds", {...in place...}]}.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

#include "game/iap/AssetProduct.h"

namespace ZuvodoRazidav::IAP {

class IAPConfig {
public:
    std::vector<std::shared_ptr<AssetProduct>> Products_;

    const std::vector<std::shared_ptr<AssetProduct>>& Products() const { return Products_; }
    // The first product whose contents remove the ads; none without one.
    std::shared_ptr<const AssetProduct> RemoveAdsProduct() const;
    static bool RemovesAds(const Product& product);

    static std::shared_ptr<IAPConfig> FromJson(const nlohmann::json& json);
};
KIVO_READABLE_RECORD(IAPConfig, Products_)

}  // namespace ZuvodoRazidav::IAP
