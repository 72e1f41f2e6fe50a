/*
 * Turns the program's arguments into a CommandLine value and works out how many frames a run
 * lasts. Parse walks the arguments once, from left to right, and passes the harder values to the
 * small parsers above it, which either return a checked value or throw UsageError quoting the text
 * they refused. Rules that span several options wait until the walk is over. FrameCount then reads
 * the finished fields and can be called at any later time.
 */
#include "CommandLine.h"

#include "sdk/core/Store.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace Spyglade {

namespace {
// A run without --frames or --seconds lasts this long.
constexpr double DefaultSeconds = 5.0;

double ParsePositive(const std::string& option, const std::string& value) {
    try {
        std::size_t used = 0;
        double number = std::stod(value, &used);
        // std::stod stops at the first character it cannot use, so "5s" gives 5 with used at 1
        // against a size of 2 and is refused. It also accepts "inf" and "nan", which isfinite
        // turns away.
        if (used == value.size() && std::isfinite(number) && number > 0) return number;
    } catch (const std::exception&) {
    }
    // Reached by a number that fails the test and by stod's own exceptions for unreadable or
    // overflowing text, so the caller sees one kind of error.
    throw UsageError(option + " needs a positive number, got \"" + value + "\"");
}
// A whole number from 0 to 4294967295.
std::uint32_t ParseSeed(const std::string& option, const std::string& value) {
    std::uint32_t seed = 0;
    // from_chars skips no spaces and takes no sign for an unsigned type. "12x" stops early, so end
    // falls short of the text's end; 4294967296 sets the error instead of wrapping to 0.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
    if (value.empty() || error != std::errc() || end != value.data() + value.size())
        throw UsageError(option + " needs a whole number from 0 to 4294967295, got \"" + value + "\"");
    return seed;
}
// A country code as the device's locale gives it: "us" is taken as "US".
std::string ParseRegion(const std::string& value) {
    // The copy is changed and the original kept, so that the message quotes what was typed.
    std::string region = value;
    // The cast to unsigned char matters: toupper is undefined for a negative char, which a
    // non-ASCII byte can be.
    for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (region.size() != 2 || !std::isupper(static_cast<unsigned char>(region[0])) ||
        !std::isupper(static_cast<unsigned char>(region[1])))
        throw UsageError("--region needs a two-letter country code, got \"" + value + "\"");
    return region;
}
// KEY=VALUE: the key before the first "=", the value (maybe empty, maybe holding "=") after it.
std::pair<std::string, std::string> ParseRemoteConfig(const std::string& value) {
    const std::size_t equals = value.find('=');
    // "a=b=c" splits into "a" and "b=c", and "a=" into "a" and an empty value; "=b" has no key and
    // is refused.
    if (equals == std::string::npos || equals == 0)
        throw UsageError("--remote-config needs KEY=VALUE, got \"" + value + "\"");
    // Kept out of the admin overrides, whose stored form cannot carry them.
    if (value.find("\u222B") != std::string::npos || value.find_first_of("\r\n") != std::string::npos)
        throw UsageError("--remote-config takes no \u222B or line break in KEY=VALUE");
    return {value.substr(0, equals), value.substr(equals + 1)};
}
// A UTC instant to the second: 2025-03-03T12:00:00Z.
Platform::DateTime ParseClockStart(const std::string& option, const std::string& value) {
    // The quoted T and Z are matched as plain letters, so the result is rebuilt from its ticks to
    // mark it as UTC.
    if (auto time = Platform::DateTime::TryParseExact(value, "yyyy-MM-dd'T'HH:mm:ss'Z'"))
        return Platform::DateTime(time->Ticks(), Platform::DateTimeKind::Utc);
    throw UsageError(option + " needs a UTC time as YYYY-MM-DDTHH:MM:SSZ, got \"" + value + "\"");
}
// A notification's id as the device keeps it: a whole number of 32 bits, possibly negative.
int ParseNotificationId(const std::string& value) {
    std::int32_t id = 0;
    // With a signed type from_chars takes a leading minus, so "-5" is an id; text outside the
    // 32-bit range is an error.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), id);
    if (value.empty() || error != std::errc() || end != value.data() + value.size())
        throw UsageError("--notification needs a notification's id or \"latest\", got \"" + value + "\"");
    return id;
}
}  // namespace

const char* CommandLine::Usage() {
    return "usage: spyglade [--data-dir DIR] [--frames N | --seconds S] [--fps F] [--script FILE]\n"
           "                [--headless | --window] [--ui-demo] [--development] [--content-url URL]\n"
           "                [--peer-url URL] [--region CC] [--device phone|tablet|FILE]\n"
           "                [--store STORE] [--keys DIR] [--remote-config KEY=VALUE]... [--deeplink URL]\n"
           "                [--notification ID|latest] [--clock YYYY-MM-DDTHH:MM:SSZ] [--seed N] [--verbose]\n";
}

// Tries XDG_DATA_HOME, then HOME, then the current directory; a variable that is set but empty
// counts as missing. With only HOME=/home/u the answer is /home/u/.local/share/spyglade.
std::filesystem::path CommandLine::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "spyglade";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "spyglade";
    return std::filesystem::current_path() / "spyglade-data";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine options;
    options.dataDir = DefaultDataDir();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i on to the option's value, so the loop does not read it again as an option. arg
        // stays bound to the option's name, which keeps it right for messages after the move. The
        // value is taken as it stands, even with a leading dash, which lets "--notification -5"
        // through.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--data-dir") options.dataDir = value();
        else if (arg == "--frames") {
            double n = ParsePositive(arg, value());
            // ParsePositive has already ruled out zero and below. The cap of 1e9 lies under the
            // largest 32-bit int, 2147483647, so the cast below fits; "1e3" passes as 1000 and
            // "2.5" does not.
            if (n != std::floor(n) || n > 1e9) throw UsageError("--frames needs a whole number of frames");
            options.frames = static_cast<int>(n);
        } else if (arg == "--seconds") options.seconds = ParsePositive(arg, value());
        else if (arg == "--fps") options.fps = ParsePositive(arg, value());
        else if (arg == "--script") options.script = value();
        else if (arg == "--headless") options.headless = true;
        else if (arg == "--window") options.headless = false;
        else if (arg == "--ui-demo") options.uiDemo = true;
        else if (arg == "--development") options.development = true;
        else if (arg == "--verbose") options.verbose = true;
        else if (arg == "--content-url") {
            options.contentUrl = value();
            // rfind from position 0 can match only at the start, which makes it a prefix test; it
            // is case-sensitive.
            if (options.contentUrl.rfind("http://", 0) != 0 && options.contentUrl.rfind("https://", 0) != 0)
                throw UsageError("--content-url needs an http:// or https:// address");
        }
        else if (arg == "--peer-url") {
            options.peerUrl = value();
            if (options.peerUrl.rfind("http://", 0) != 0 && options.peerUrl.rfind("https://", 0) != 0)
                throw UsageError("--peer-url needs an http:// or https:// address");
        }
        else if (arg == "--region") options.region = ParseRegion(value());
        else if (arg == "--device") {
            options.device = value();
            if (options.device.empty()) throw UsageError("--device needs phone, tablet or a device file");
        }
        else if (arg == "--store") {
            options.store = value();
            // Only the check happens here. The text itself is kept, and GameProgram parses it
            // again when it overrides the build's store.
            if (!Velmo::Ostrel::Core::ParseStore(options.store))
                throw UsageError("--store needs a store's name (PlayStore, AppStore, Amazon, Huawei, Samsung, Xiaomi, "
                                 "Oppo, Arcade, Unknown), got \"" + options.store + "\"");
        } else if (arg == "--keys") {
            options.keys = value();
            if (!std::filesystem::is_directory(options.keys)) throw UsageError("--keys needs a folder, got \"" + options.keys.string() + "\"");
        } else if (arg == "--remote-config") options.remoteConfig.push_back(ParseRemoteConfig(value()));
        else if (arg == "--deeplink") {
            options.deeplink = value();
            if (options.deeplink.empty()) throw UsageError("--deeplink needs a link");
        } else if (arg == "--notification") {
            const std::string& which = value();
            if (which == "latest")
                options.launchFromLatestNotification = true;
            else
                options.launchNotification = ParseNotificationId(which);
        } else if (arg == "--clock" || arg == "--clock-start") options.clockStart = ParseClockStart(arg, value());
        else if (arg == "--seed") options.seed = ParseSeed(arg, value());
        else if (arg == "--help" || arg == "-h") options.help = true;
        else throw UsageError("unknown argument \"" + arg + "\"");
    }
    // Tested after the loop so that the order of the two options does not matter. --help does not
    // end the loop either, so a bad argument after it is still reported.
    if (options.frames && options.seconds) throw UsageError("give --frames or --seconds, not both");
    return options;
}

// Takes the first rule that fits: an exact frame count, then an open-ended window run, then a
// length in seconds. main sets headless again when no window opens, before it calls this, so such
// a run gets the default length instead of going on without end.
int CommandLine::FrameCount() const {
    if (frames) return *frames;
    if (!headless && !seconds) return std::numeric_limits<int>::max();
    // Rounds to the nearest frame: the default 5 s at 60 fps is 300, 0.5 s at 25 fps is 12.5 and
    // gives 13, and 0.001 s at 60 fps gives 0.
    return static_cast<int>(std::llround(seconds.value_or(DefaultSeconds) * fps));
}

}  // namespace Spyglade
