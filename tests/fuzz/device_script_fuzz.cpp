// The device-script parser over arbitrary text: a script either fails with DeviceScriptError or
// parses into entries that, written back one line each, parse into the same entries.

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/app/DeviceScript.h"

namespace {

using Platform::DeviceScript;
using Action = DeviceScript::Action;

// Gives the part of a script line after its time, using the fields that belong to the entry's
// action and leaving out the rest. Free-text parts are joined in unquoted, so they must come back
// from the parser just as they were stored.
std::string ActionText(const DeviceScript::Entry& entry) {
    const auto& n = entry.numbers;
    switch (entry.action) {
        case Action::FocusOff: return "focus off";
        case Action::FocusOn: return "focus on";
        case Action::PauseOn: return "pause on";
        case Action::PauseOff: return "pause off";
        case Action::NetworkOff: return "network off";
        case Action::NetworkOn: return "network on";
        case Action::Quit: return "quit";
        case Action::Tap: return fmt::format("tap {} {}", n[0], n[1]);
        case Action::TapWorld: return fmt::format("tapworld {} {}", n[0], n[1]);
        case Action::TapObject: return "tapobject " + entry.objectName;
        // The wait's number is the first slot of numbers, although it stands second in the text,
        // after the object name.
        case Action::WaitFor: return fmt::format("waitfor {} {}", entry.objectName, n[0]);
        case Action::Vendor: return "vendor " + entry.vendorRole + " " + entry.vendorOutcome;
        case Action::Drag: return fmt::format("drag {} {} {} {} {}", n[0], n[1], n[2], n[3], n[4]);
        case Action::Pinch: return fmt::format("pinch {} {} {} {} {}", n[0], n[1], n[2], n[3], n[4]);
        case Action::Screenshot: return "screenshot " + entry.file;
    }
    // The switch has no default, so a compiler can warn when an action is added without its text
    // here; a value that matches no case ends up on this line.
    Fuzzing::Fail("device script", "an entry of no known action");
}

// fmt writes the shortest text that reads back as the same double.
std::string Write(const DeviceScript& script) {
    std::string text;
    // An entry at 0.5 that taps 1.5 2.5 becomes "at 0.5 tap 1.5 2.5". A script without entries
    // becomes an empty text, which must parse as well.
    for (const DeviceScript::Entry& entry : script.Entries()) text += fmt::format("at {} {}\n", entry.at, ActionText(entry));
    return text;
}

// Compares exactly, with no tolerance for the numbers. The whole of numbers is compared, so slots
// the action does not use must also come out alike from both parses.
bool SameEntry(const DeviceScript::Entry& a, const DeviceScript::Entry& b) {
    return a.at == b.at && a.action == b.action && a.numbers == b.numbers && a.file == b.file &&
           a.objectName == b.objectName && a.vendorRole == b.vendorRole && a.vendorOutcome == b.vendorOutcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The input is not zero-terminated, so the length is passed along; zero bytes inside it stay
    // in the text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    DeviceScript script;
    try {
        script = DeviceScript::Parse(text, "fuzz");
    } catch (const Platform::DeviceScriptError&) {
        // A refusal is a valid outcome. An exception of another type is not caught here and ends
        // the run as a crash.
        return 0;
    }
    const std::string written = Write(script);
    DeviceScript again;
    try {
        // This text comes from entries the parser itself accepted, so here a refusal is a finding.
        again = DeviceScript::Parse(written, "written");
    } catch (const Platform::DeviceScriptError& error) {
        Fuzzing::Fail("device script written back", error.what());
    }
    const auto& first = script.Entries();
    const auto& second = again.Entries();
    // Checked before the loop, which indexes both lists by the size of the first.
    if (first.size() != second.size()) Fuzzing::Fail("device script written back", "another entry count:\n" + written);
    for (std::size_t i = 0; i < first.size(); ++i)
        if (!SameEntry(first[i], second[i])) Fuzzing::Fail("device script written back", "entry differs:\n" + written);
    return 0;
}
