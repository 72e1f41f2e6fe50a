#include "sdk/support/SupportTest.h"

#include <fstream>

#include "platform/android/AndroidDevice.h"

namespace SdkTests {

std::vector<nlohmann::json> SupportTest::JsonLines(const std::string& fileName) const {
    std::vector<nlohmann::json> lines;
    std::ifstream file(Platform::AndroidDevice::DataFile(fileName));
    for (std::string line; std::getline(file, line);)
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

std::vector<nlohmann::json> SupportTest::Mails() const { return JsonLines("mails.jsonl"); }

std::vector<nlohmann::json> SupportTest::Events(const std::string& name) const {
    std::vector<nlohmann::json> events;
    for (const nlohmann::json& call : VendorCalls("analytics"))
        if (call.value("call", "") == "event" && call.value("name", "") == name) events.push_back(call["parameters"]);
    return events;
}

std::vector<std::string> SupportTest::HelpCenterCalls() const {
    std::vector<std::string> calls;
    for (const nlohmann::json& call : VendorCalls("help-center"))
        if (call.value("call", "") != "answer") calls.push_back(call.value("call", ""));
    return calls;
}

}  // namespace SdkTests
