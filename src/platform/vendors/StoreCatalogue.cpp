/*
 * Merges two price sources into one map: a JSON resource parsed by Listed and the device profile's
 * prices laid over it. Price builds that whole map for a single lookup, and nothing is kept
 * between calls.
 */
#include "platform/vendors/StoreCatalogue.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <exception>

#include "platform/android/AndroidDevice.h"
#include "platform/app/Debug.h"
#include "platform/resources/Resources.h"

namespace Platform::Vendors {

namespace {
// The store's own list: each product with a number for its price.
std::map<std::string, double, std::less<>> Listed() {
    std::map<std::string, double, std::less<>> listed;
    try {
        const std::optional<std::string> text = Resources::LoadText(StoreCatalogue::Resource);
        // A missing resource gives an empty list without a report; only an exception is logged.
        if (!text) return listed;
        const nlohmann::json list = nlohmann::json::parse(*text);
        for (const auto& [id, price] : list.items())
            if (price.is_number()) listed.emplace(id, price.get<double>());
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("The store's product list {0} cannot be read: {1}", StoreCatalogue::Resource, e.what()));
        listed.clear();
    }
    return listed;
}
}  // namespace

std::map<std::string, double, std::less<>> StoreCatalogue::All() {
    std::map<std::string, double, std::less<>> all = Listed();
    // Overwrites where both sources name a product: listed at 1.99 and at 0.99 in the profile, it
    // costs 0.99.
    for (const auto& [id, price] : AndroidDevice::Profile().storePrices) all.insert_or_assign(id, price);
    return all;
}

std::optional<double> StoreCatalogue::Price(std::string_view productId) {
    const auto all = All();
    // The map's std::less<> lets find take the string_view without building a string.
    const auto found = all.find(productId);
    if (found == all.end()) return std::nullopt;
    return found->second;
}

std::string StoreCatalogue::Currency() { return AndroidDevice::Profile().storeCurrency; }

}  // namespace Platform::Vendors
