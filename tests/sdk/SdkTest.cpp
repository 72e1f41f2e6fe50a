#include "SdkTest.h"

#include <fstream>

#include "platform/app/Application.h"
#include "platform/vendors/VendorSettings.h"
#include "sdk/OstrelEntryPoints.h"

namespace SdkTests {

ConsoleCapture::ConsoleCapture() {
    _token = Platform::Application::LogMessageReceivedThreaded.Add(
        [this](std::string_view text, std::string_view, Platform::LogType type) {
            std::lock_guard lock(_mutex);
            _lines.push_back({std::string(text), type});
        });
}

ConsoleCapture::~ConsoleCapture() { Platform::Application::LogMessageReceivedThreaded.Remove(_token); }

std::vector<ConsoleCapture::Line> ConsoleCapture::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

std::vector<ConsoleCapture::Line> ConsoleCapture::WithFirstLine(std::string_view text) const {
    std::vector<Line> found;
    for (const Line& line : Lines())
        if (FirstLine(line.text) == text) found.push_back(line);
    return found;
}

std::vector<ConsoleCapture::Line> ConsoleCapture::Containing(std::string_view part) const {
    std::vector<Line> found;
    for (const Line& line : Lines())
        if (line.text.find(part) != std::string::npos) found.push_back(line);
    return found;
}

void ConsoleCapture::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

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
