#include "platform/app/DeviceScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/app/Engine.h"

namespace Platform {

namespace {
struct ActionName {
    const char* text;
    DeviceScript::Action action;
};
constexpr ActionName actionNames[] = {
    {"focus off", DeviceScript::Action::FocusOff}, {"focus on", DeviceScript::Action::FocusOn},
    {"pause on", DeviceScript::Action::PauseOn},   {"pause off", DeviceScript::Action::PauseOff},
    {"quit", DeviceScript::Action::Quit},
};

[[noreturn]] void Fail(const std::string& source, int line, const std::string& message) {
    throw DeviceScriptError(source + ":" + std::to_string(line) + ": " + message);
}

std::string Trim(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// Collapses runs of blanks so "focus   off" reads like "focus off".
std::string NormaliseBlanks(const std::string& text) {
    std::istringstream words(text);
    std::string word, result;
    while (words >> word) result += (result.empty() ? "" : " ") + word;
    return result;
}
}  // namespace

DeviceScript::Entry DeviceScript::ParseLine(const std::string& raw, const std::string& source, int lineNumber) {
    std::istringstream in(raw);
    std::string keyword, seconds;
    in >> keyword >> seconds;
    if (keyword != "at") Fail(source, lineNumber, "expected \"at SECONDS EVENT\", got \"" + raw + "\"");
    Entry entry;
    entry.line = lineNumber;
    try {
        std::size_t used = 0;
        entry.at = std::stod(seconds, &used);
        if (used != seconds.size() || !std::isfinite(entry.at) || entry.at < 0) throw std::invalid_argument(seconds);
    } catch (const std::exception&) {
        Fail(source, lineNumber, "\"" + seconds + "\" is not a number of seconds");
    }
    std::string rest;
    std::getline(in, rest);
    std::string event = NormaliseBlanks(rest);
    for (const ActionName& name : actionNames) {
        if (event == name.text) {
            entry.action = name.action;
            return entry;
        }
    }
    Fail(source, lineNumber, "unknown event \"" + event + "\"");
}

DeviceScript DeviceScript::Parse(std::istream& input, const std::string& sourceName) {
    DeviceScript script;
    std::string line;
    int lineNumber = 0;
    while (std::getline(input, line)) {
        ++lineNumber;
        std::size_t comment = line.find('#');
        if (comment != std::string::npos) line.erase(comment);
        line = Trim(line);
        if (line.empty()) continue;
        script._entries.push_back(ParseLine(line, sourceName, lineNumber));
    }
    // Events of the same second keep their file order.
    std::stable_sort(script._entries.begin(), script._entries.end(),
                     [](const Entry& a, const Entry& b) { return a.at < b.at; });
    return script;
}

DeviceScript DeviceScript::Parse(const std::string& text, const std::string& sourceName) {
    std::istringstream in(text);
    return Parse(in, sourceName);
}

DeviceScript DeviceScript::Load(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw DeviceScriptError(path.string() + ": cannot open the device script");
    return Parse(in, path.string());
}

bool DeviceScript::ApplyDue(Engine& engine, double now) {
    while (_next < _entries.size() && _entries[_next].at <= now + 1e-9) {
        switch (_entries[_next++].action) {
            case Action::FocusOff: engine.SetFocus(false); break;
            case Action::FocusOn: engine.SetFocus(true); break;
            case Action::PauseOn: engine.SetPause(true); break;
            case Action::PauseOff: engine.SetPause(false); break;
            case Action::Quit: engine.Quit(); return false;
        }
    }
    return true;
}

}  // namespace Platform
