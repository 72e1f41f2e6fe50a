/*
 * Parses a vendor's call log line by line into JSON values, with one template serving both the
 * sorted and the ordered kind.
 */
#include "support/VendorCalls.h"

#include <fstream>
#include <string>

#include "platform/vendors/VendorSettings.h"

namespace Testing {

namespace {
template <typename Json>
std::vector<Json> Read(std::string_view role) {
    std::vector<Json> calls;
    std::ifstream in(Platform::Vendors::VendorSettings::CallLogPath(role));
    // A log that cannot be opened yields no lines and so an empty result; a malformed line makes
    // parse throw.
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) calls.push_back(Json::parse(line));
    return calls;
}
}  // namespace

std::vector<nlohmann::json> VendorCalls(std::string_view role) { return Read<nlohmann::json>(role); }

std::vector<nlohmann::ordered_json> OrderedVendorCalls(std::string_view role) {
    return Read<nlohmann::ordered_json>(role);
}

}  // namespace Testing
