#include "support/VendorCalls.h"

#include <fstream>
#include <string>

#include "platform/vendors/VendorSettings.h"

namespace Testing {

std::vector<nlohmann::json> VendorCalls(std::string_view role) {
    std::vector<nlohmann::json> calls;
    std::ifstream in(Platform::Vendors::VendorSettings::CallLogPath(role));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) calls.push_back(nlohmann::json::parse(line));
    return calls;
}

}  // namespace Testing
