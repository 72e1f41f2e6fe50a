/*
 * Puts the SDK's process-wide state back to that of a fresh process around each test, on top of
 * the engine that PlatformTest provides. SetUp does not start the SDK; a test calls StartEngine
 * when its settings are ready, then reads console lines and vendor calls.
 */
#include "SdkTest.h"

#include "platform/app/Application.h"
#include "sdk/OstrelEntryPoints.h"
#include "sdk/core/internal/Initializer.h"
#include "support/VendorCalls.h"

namespace SdkTests {

void SdkTest::ResetLifecycle() { Velmo::Ostrel::Core::Internal::Initializer::ResetLifecycleForTests(); }

// Not part of SetUp or TearDown: a test that needs it calls it itself.
void SdkTest::ResetDeviceBridge() { Velmo::Ostrel::Core::Internal::Initializer::ResetDeviceBridgeForTests(); }

void SdkTest::ResetDataServices() { Velmo::Ostrel::Core::Internal::Initializer::ResetDataServicesForTests(); }

void SdkTest::SetUp() {
    PlatformTest::SetUp();
    ResetLifecycle();
    ResetDataServices();
}

void SdkTest::TearDown() {
    ResetLifecycle();
    ResetDataServices();
    PlatformTest::TearDown();
}

Platform::EngineOptions SdkTest::MakeOptions() {
    Platform::EngineOptions options = PlatformTest::MakeOptions();
    options.developmentBuild = developmentBuild;
    options.platform = platform;
    return options;
}

void SdkTest::StartEngine() {
    // Registered first, because Start is what runs them.
    Velmo::Ostrel::RegisterEntryPoints();
    Engine().Start();
}

std::vector<nlohmann::json> SdkTest::VendorCalls(std::string_view role) const { return Testing::VendorCalls(role); }

std::vector<std::string> SdkTest::Lines(std::string_view tag) const {
    const std::string prefix = "OSTREL/" + std::string(tag) + ": ";
    std::vector<std::string> lines;
    for (const auto& message : console.Messages()) {
        const std::string first = FirstLine(message.text);
        // Keeps only lines that begin with the prefix: "OSTREL/DATA: X" gives "X" for the tag
        // DATA.
        if (first.rfind(prefix, 0) == 0) lines.push_back(first.substr(prefix.size()));
    }
    return lines;
}

}  // namespace SdkTests
