#pragma once
// A settings asset holding one product: {"_InnerProduct": {...the product...}}.

#include <nlohmann/json_fwd.hpp>

#include <memory>

#include "game/iap/Product.h"

namespace ZuvodoRazidav::IAP {

class AssetProduct {
public:
    Product InnerProduct_;

    // A copy: callers may change theirs.
    Product GetProduct() const { return InnerProduct_; }

    static std::shared_ptr<AssetProduct> FromJson(const nlohmann::json& json);
};
KIVO_READABLE_RECORD(AssetProduct, InnerProduct_)

}  // namespace ZuvodoRazidav::IAP
