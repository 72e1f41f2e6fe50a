#pragma once
// The deployment setting of the store's web address, "Config/StoreEndpoints.json"
// ({"StoreWebAddress": "https://play.google.com"}): the public page of the app lies at that address
// followed by "/store/apps/details?id=" and the app's identifier. A setting that is missing or
// cannot be read is reported on the console and gives the shipped address.

#include <string>
#include <string_view>

namespace Velmo::Ostrel::Core::Internal {

class StoreEndpoints {
public:
    StoreEndpoints() = delete;

    static constexpr std::string_view ResourceName = "Config/StoreEndpoints";
    static constexpr std::string_view ShippedWebAddress = "https://play.google.com";

    static std::string StoreWebAddress();
    // The store page of the app on the web.
    static std::string AppPage();
};

}  // namespace Velmo::Ostrel::Core::Internal
