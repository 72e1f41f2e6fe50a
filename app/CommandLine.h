#pragma once
// The options of the spyglade program.

#include <filesystem>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/lang/DateTime.h"

namespace Spyglade {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CommandLine {
    std::filesystem::path dataDir;
    std::optional<int> frames;
    std::optional<double> seconds;
    double fps = 60.0;
    std::optional<std::filesystem::path> script;
    // Headless unless --window asks for the window (the last of the two wins).
    bool headless = true;
    bool help = false;
    // A developer's look at the screen stack and overlays (UiDemo.h).
    bool uiDemo = false;
    // A development build (EngineOptions::developmentBuild): the SDK logs and runs in admin mode.
    bool development = false;
    // Every console line echoed to the terminal; without it only warnings and above (the log file
    // keeps every line either way).
    bool verbose = false;
    // The content endpoints' base address in place of the deployment setting's (both built-in
    // endpoints); empty: the setting's.
    std::string contentUrl;
    // Every server peer's base address (geolocation, ...) in place of the deployment setting's;
    // empty: the setting's.
    std::string peerUrl;
    // The region the simulated device reports (DeviceProfile::region): two letters, upper case;
    // empty: the profile's default.
    std::string region;
    // The simulated device: "phone", "tablet" or a device file (platform/app/DeviceProfileReader.h),
    // read when the engine is made; --region applies over it.
    std::string device = "phone";
    // The store the build is made for (a member name of the SDK's Store, "Samsung"), in place of the
    // shipped ResourceData's BuildStore; empty: the shipped one.
    std::string store;
    // The folder of the deployment's keys files (OstrelData.keys.json,
    // Config/PeerEndpoints.keys.json), looked up before the shipped resources; empty: none.
    std::filesystem::path keys;
    // Remote-configuration values the simulated service serves (--remote-config KEY=VALUE, in the
    // order given; a later one of the same key wins), beside those of DATA/vendors/remote-config.json.
    std::vector<std::pair<std::string, std::string>> remoteConfig;
    // The UTC instant the run's wall clock starts at (--clock or --clock-start
    // YYYY-MM-DDTHH:MM:SSZ, WallClock::SetManualStart); none: the system's time at start.
    std::optional<Platform::DateTime> clockStart;
    // The engine's shared random generator starts from this seed (--seed N,
    // Platform::Random::InitState); none: an unpredictable start.
    std::optional<std::uint32_t> seed;
    // The deep link the app is launched by (EngineOptions::launchURL); empty: a plain launch.
    std::string deeplink;
    // The shown notification the app is launched from (--notification ID|latest): its id, or none
    // with launchFromLatestNotification for the one the phone showed last.
    std::optional<int> launchNotification;
    bool launchFromLatestNotification = false;

    // Throws UsageError naming the bad argument.
    static CommandLine Parse(const std::vector<std::string>& args);
    static std::filesystem::path DefaultDataDir();
    static const char* Usage();

    // --frames, or --seconds at --fps, or 5 seconds; in the window, until it is closed.
    int FrameCount() const;
};

}  // namespace Spyglade
