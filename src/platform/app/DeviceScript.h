#pragma once
// A script of what the simulated device does during a run: one event per line, "at SECONDS EVENT",
// seconds of the run's clock; "#" starts a comment. Events: "focus off", "focus on", "pause on",
// "pause off", "quit". Events are applied in time order (file order within one time) once the clock has
// reached their time.

#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform {

class Engine;

// A line that cannot be read: the message names the file and the line.
class DeviceScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DeviceScript {
public:
    enum class Action { FocusOff, FocusOn, PauseOn, PauseOff, Quit };
    struct Entry {
        double at = 0;
        Action action = Action::Quit;
        int line = 0;
    };

    static DeviceScript Parse(std::istream& input, const std::string& sourceName);
    static DeviceScript Parse(const std::string& text, const std::string& sourceName);
    static DeviceScript Load(const std::filesystem::path& path);

    // Applies every event due at `now` that has not been applied yet; returns false once "quit" ran.
    bool ApplyDue(Engine& engine, double now);
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    static Entry ParseLine(const std::string& line, const std::string& sourceName, int lineNumber);

    std::vector<Entry> _entries;
    std::size_t _next = 0;
};

}  // namespace Platform
