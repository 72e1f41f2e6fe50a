/*
 * Reads back what a support test left behind: mails from a file with one JSON value per line,
 * analytics events from the log, and the help centre's calls from its vendor record. The results
 * hold what was written up to the call, so a test runs its frames first.
 */
#include "sdk/support/SupportTest.h"

#include <fstream>

#include "platform/android/AndroidDevice.h"

namespace SdkTests {

// A file that does not exist yet gives an empty list, so no mails reads as size 0; a malformed
// line throws.
std::vector<nlohmann::json> SupportTest::JsonLines(const std::string& fileName) const {
    std::vector<nlohmann::json> lines;
    std::ifstream file(Platform::AndroidDevice::DataFile(fileName));
    for (std::string line; std::getline(file, line);)
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

std::vector<nlohmann::json> SupportTest::Mails() const { return JsonLines("mails.jsonl"); }

std::vector<nlohmann::json> SupportTest::Events(const std::string& name) const {
    // The analytics log line of each event: "Event is logged: NAME ([{"key":..,"value":..}, ...])".
    const std::string prefix = "Event is logged: " + name + " (";
    std::vector<nlohmann::json> events;
    for (const std::string& line : Lines("DATA")) {
        // The prefix ends in " (", so asking for "faq" does not also match "faq_action".
        if (line.rfind(prefix, 0) != 0 || line.back() != ')') continue;
        nlohmann::json parameters = nlohmann::json::object();
        // Unreadable parameters do not throw; the event still counts, with an empty object.
        const nlohmann::json list = nlohmann::json::parse(line.substr(prefix.size(), line.size() - prefix.size() - 1), nullptr, false);
        if (list.is_array())
            for (const nlohmann::json& entry : list) parameters[entry.value("key", "")] = entry["value"];
        events.push_back(parameters);
    }
    return events;
}

std::vector<std::string> SupportTest::HelpCenterCalls() const {
    std::vector<std::string> calls;
    for (const nlohmann::json& call : VendorCalls("help-center"))
        if (call.value("call", "") != "answer") calls.push_back(call.value("call", ""));
    return calls;
}

}  // namespace SdkTests
