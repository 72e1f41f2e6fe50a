/*
 * Reads the product catalogue from JSON and finds the product that removes ads by looking into
 * each product's contents.
 */
#include "game/iap/IAPConfig.h"

#include "game/iap/RemoveAdsProductContent.h"

namespace ZuvodoRazidav::IAP {

std::shared_ptr<IAPConfig> IAPConfig::FromJson(const nlohmann::json& json) {
    return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<IAPConfig>(json);
}

bool IAPConfig::RemovesAds(const Product& product) {
    // The cast matches by type, derived types included; a null content casts to null and is passed
    // over.
    for (const auto& content : product.Contents)
        if (std::dynamic_pointer_cast<const RemoveAdsProductContent>(content)) return true;
    return false;
}

std::shared_ptr<const AssetProduct> IAPConfig::RemoveAdsProduct() const {
    for (const std::shared_ptr<AssetProduct>& asset : Products_)
        if (asset && RemovesAds(asset->GetProduct())) return asset;
    return nullptr;
}

}  // namespace ZuvodoRazidav::IAP
