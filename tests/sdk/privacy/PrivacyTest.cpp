#include "sdk/privacy/PrivacyTest.h"

#include "platform/android/SharedPreferences.h"
#include "sdk/admin/RemoteConfigPanel.h"

namespace SdkTests {

Platform::EngineOptions PrivacyTest::MakeOptions() {
    Platform::EngineOptions options = SdkTest::MakeOptions();
    options.device.region = region;
    return options;
}

void PrivacyTest::SetRemoteValue(const std::string& key, const std::string& value) {
    Velmo::Ostrel::Admin::RemoteConfigPanel::ModifiedParametersDict[key] = value;
}

bool PrivacyTest::RunUntil(const std::function<bool()>& condition, int limit) {
    for (int frame = 0; frame < limit; ++frame) {
        if (condition()) return true;
        RunFrames(1, Frame);
    }
    return condition();
}

std::vector<nlohmann::json> PrivacyTest::Events(std::string_view name) const {
    std::vector<nlohmann::json> events;
    for (const nlohmann::json& call : VendorCalls("analytics"))
        if (call.value("call", "") == "event" && call.value("name", "") == name) events.push_back(call["parameters"]);
    return events;
}

std::vector<std::string> PrivacyTest::ConsentCalls() const {
    std::vector<std::string> calls;
    for (const nlohmann::json& call : VendorCalls("consent")) {
        const std::string name = call.value("call", "");
        calls.push_back(name == "answer" ? "answer:" + call.value("to", "") : name);
    }
    return calls;
}

std::string PrivacyTest::StoredTCString() const {
    auto value = Platform::SharedPreferences::Default().Get("IABTCF_TCString");
    return value ? std::get<std::string>(*value) : std::string();
}

}  // namespace SdkTests
