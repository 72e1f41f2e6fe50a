#pragma once
// What the tests of the engine's SDK adapters share: the engine's log routed as at start-up, the
// lines of one domain as the log file holds them, and the calls a simulated vendor recorded.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "kivo/core/logging/LoggingTestSupport.h"
#include "support/ConsoleCapture.h"
#include "support/VendorCalls.h"

namespace KivoTests {

class OstrelAdapterTest : public Testing::LoggingTest {
protected:
    void SetUp() override {
        LoggingTest::SetUp();
        RouteConsole();
    }

    // The messages of the domain's lines in the log file, without the "[Kivo] [domain] " prefix.
    std::vector<std::string> DomainLines(std::string_view domain) {
        const std::string prefix = "[Kivo] [" + std::string(domain) + "] ";
        std::vector<std::string> lines;
        for (const Testing::LogEntry& entry : SavedEntries())
            if (entry.message.starts_with(prefix)) lines.push_back(entry.message.substr(prefix.size()));
        return lines;
    }
    static std::vector<nlohmann::json> VendorCalls(std::string_view role) { return Testing::VendorCalls(role); }

    Testing::ConsoleCapture console;
};

}  // namespace KivoTests
