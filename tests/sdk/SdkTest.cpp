#include "SdkTest.h"

#include <fstream>

#include "platform/app/Application.h"
#include "platform/vendors/VendorSettings.h"
#include "sdk/OstrelEntryPoints.h"

namespace SdkTests {

Platform::EngineOptions SdkTest::MakeOptions() {
    Platform::EngineOptions options = PlatformTest::MakeOptions();
    options.developmentBuild = developmentBuild;
    options.platform = platform;
    return options;
}

void SdkTest::StartEngine() {
    Velmo::Ostrel::RegisterEntryPoints();
    Engine().Start();
}

std::vector<nlohmann::json> SdkTest::VendorCalls(std::string_view role) const {
    std::vector<nlohmann::json> calls;
    std::ifstream in(Platform::Vendors::VendorSettings::CallLogPath(role));
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) calls.push_back(nlohmann::json::parse(line));
    return calls;
}

}  // namespace SdkTests
