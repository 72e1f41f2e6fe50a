#pragma once
// What a product unlocks beyond its rewards. Read from a catalogue's JSON by its concrete class:
// {"$type": "RemoveAdsProductContent"}; another class name throws FormatException.

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace ZuvodoRazidav::IAP {

class ProductContentBase {
public:
    virtual ~ProductContentBase() = default;
    virtual void Apply() = 0;

    static std::shared_ptr<ProductContentBase> FromJson(const nlohmann::json& json);
};

}  // namespace ZuvodoRazidav::IAP
