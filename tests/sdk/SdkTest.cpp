#include "SdkTest.h"

#include "platform/app/Application.h"
#include "sdk/OstrelEntryPoints.h"
#include "support/VendorCalls.h"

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

std::vector<nlohmann::json> SdkTest::VendorCalls(std::string_view role) const { return Testing::VendorCalls(role); }

}  // namespace SdkTests
