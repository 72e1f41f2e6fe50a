#pragma once
// What the SDK's tests share: an engine on the simulated Android device (a release build unless a
// test asks for a development one), the SDK's start-up as the engine runs it, the console lines
// written meanwhile and the calls each simulated vendor recorded.

#include <nlohmann/json.hpp>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/LogType.h"
#include "platform/object/Event.h"
#include "support/ConsoleCapture.h"
#include "support/PlatformTest.h"

namespace SdkTests {

using Testing::ConsoleCapture;
using Testing::FirstLine;

class SdkTest : public Testing::PlatformTest {
protected:
    void SetUp() override;
    void TearDown() override;
    Platform::EngineOptions MakeOptions() override;
    // The SDK's lifecycle services as a fresh process has them (saves that wait are written first).
    static void ResetLifecycle();
    // The device bridge's services and their statics as a fresh process has them.
    static void ResetDeviceBridge();
    // Remote configuration, analytics with its sampling, attribution and the social network as a
    // fresh process has them.
    static void ResetDataServices();

    // The SDK's load-time entry points, run as the engine runs them at start-up.
    void StartEngine();
    // The calls the vendor of that role recorded, one JSON object each.
    std::vector<nlohmann::json> VendorCalls(std::string_view role) const;
    // The SDK's log lines of that tag written meanwhile: each one's first line after "OSTREL/<tag>: ".
    std::vector<std::string> Lines(std::string_view tag) const;

    ConsoleCapture console;
    bool developmentBuild = false;
    Platform::RuntimePlatform platform = Platform::RuntimePlatform::Android;
};

// The same in a development build.
class DevelopmentSdkTest : public SdkTest {
protected:
    DevelopmentSdkTest() { developmentBuild = true; }
};

}  // namespace SdkTests
