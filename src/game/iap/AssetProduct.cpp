/*
 * Builds a product asset from JSON, using the fields listed in its record macro.
 */
#include "game/iap/AssetProduct.h"

namespace ZuvodoRazidav::IAP {

std::shared_ptr<AssetProduct> AssetProduct::FromJson(const nlohmann::json& json) {
    return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<AssetProduct>(json);
}

}  // namespace ZuvodoRazidav::IAP
