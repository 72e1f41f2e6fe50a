#pragma once
// The calls a simulated vendor recorded in this engine's data folder, one JSON object each, in
// order; none when it recorded nothing.

#include <nlohmann/json.hpp>

#include <string_view>
#include <vector>

namespace Testing {

std::vector<nlohmann::json> VendorCalls(std::string_view role);
// The same with each record's members in the order the vendor wrote them.
std::vector<nlohmann::ordered_json> OrderedVendorCalls(std::string_view role);

}  // namespace Testing
