/*
 * Picks the concrete content class from the "$type" string of a JSON object and returns a new
 * instance of it.
 */
#include "game/iap/ProductContentBase.h"

#include <nlohmann/json.hpp>

#include "game/iap/RemoveAdsProductContent.h"
#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::IAP {

std::shared_ptr<ProductContentBase> ProductContentBase::FromJson(const nlohmann::json& json) {
    // JSON that is not an object, null included, takes end() and so reaches the throw below.
    const auto type = json.is_object() ? json.find("$type") : json.end();
    if (type != json.end() && type->is_string() && type->get_ref<const std::string&>() == RemoveAdsProductContent::TypeName)
        return std::make_shared<RemoveAdsProductContent>();
    throw Platform::FormatException("A product content names no known class: " + json.dump());
}

}  // namespace ZuvodoRazidav::IAP
