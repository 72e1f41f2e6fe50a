#pragma once
// Which outcome each simulated vendor plays. In order: the one chosen from C++ or by the device
// script ("vendor <role> <outcome>") during this engine's run, else the one in the role's settings
// file "DATA/vendors/<role>.json" ({"outcome": "unavailable"}), else the role's happy path. A
// settings file that cannot be read or names an outcome the role lacks is reported on the console
// and the happy path plays; one without "outcome" that holds the other settings its vendor reads
// (VendorRole::settingsMember) plays the happy path without a report. Choices belong to one
// engine: a new engine starts without them. Callable from any thread.

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform::Vendors {

class VendorSettings {
public:
    // Throws ArgumentException for a role or outcome the table of roles (VendorRole.h) lacks.
    static void ChooseOutcome(std::string_view role, std::string_view outcome);
    // The outcome the role plays now; throws ArgumentException for an unknown role.
    static std::string Outcome(std::string_view role);
    // Forgets the outcomes chosen so far, and a player's answering.
    static void Reset();

    // Whether a player answers the vendors' screens, as in the window: a consent form shown, or an
    // ad that plays to its end, then waits for a click on its buttons rather than answering by the
    // outcome after its delay. Off by default and for each new engine.
    static void SetAnsweredByPlayer(bool byPlayer);
    static bool AnsweredByPlayer();

    // "DATA/vendors/<role>.json" and "DATA/vendors/<role>.jsonl"; empty when no engine runs.
    static std::filesystem::path SettingsPath(std::string_view role);
    static std::filesystem::path CallLogPath(std::string_view role);

    enum class CallLogWrite { Written, NoDataFolder, Failed };
    // Appends one line to the role's call log. Its path is worked out once for the engine's run, so
    // a call after the first allocates nothing. Throws ArgumentException for an unknown role.
    static CallLogWrite AppendToCallLog(std::string_view role, std::string_view line);
};

}  // namespace Platform::Vendors
