// The spyglade program: runs the game (GameProgram.h) headless or in the window (--window) for the
// command line's frames as its device script plays it; the closing line gives the frames run, the
// game and wall seconds and, in the window, the window frames' mean and slowest times. The
// terminal gets the console's warnings and above (every line with --verbose).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "GameProgram.h"
#include "platform/app/Debug.h"
#include "platform/app/DeviceProfileReader.h"
#include "platform/app/DeviceScript.h"
#include "platform/loop/Time.h"
#include "platform/vendors/VendorSettings.h"
#include "platform/window/GameWindow.h"

namespace {

// The run the README's first command makes: a few seconds with a focus loss in the middle.
constexpr const char* EmbeddedScript =
    "at 2.5 focus off\n"
    "at 3.0 focus on\n";

// The window when asked for; where it cannot open, the run goes on headless.
std::unique_ptr<Platform::GameWindow> OpenWindow(const Spyglade::CommandLine& options) {
    if (options.headless) return nullptr;
    try {
        return std::make_unique<Platform::GameWindow>("Spyglade");
    } catch (const Platform::WindowError& e) {
        std::fprintf(stderr, "spyglade: %s; running headless\n", e.what());
        return nullptr;
    }
}

// The time the window's frames take, from handling its events to showing the picture, without
// the wait for the next frame.
class FrameTimes {
public:
    void Add(std::chrono::steady_clock::duration time) {
        const double milliseconds = std::chrono::duration<double, std::milli>(time).count();
        _total += milliseconds;
        _slowest = std::max(_slowest, milliseconds);
        ++_count;
    }

    // "; window frames: mean M ms, slowest S ms", or nothing without frames.
    std::string Summary() const {
        if (_count == 0) return {};
        char text[96];
        std::snprintf(text, sizeof text, "; window frames: mean %.2f ms, slowest %.2f ms", _total / _count, _slowest);
        return text;
    }

private:
    double _total = 0;
    double _slowest = 0;
    int _count = 0;
};

int Run(Spyglade::CommandLine options, Platform::DeviceScript script) {
    auto wallStart = std::chrono::steady_clock::now();
    // The terminal shows what a person running the program needs; the log file has every line.
    Platform::Debug::SetEcho(options.verbose ? Platform::Debug::Echo::All : Platform::Debug::Echo::WarningsAndAbove);
    Spyglade::GameProgram program(options);
    std::unique_ptr<Platform::GameWindow> window = OpenWindow(options);
    options.headless = window == nullptr;
    // In the window a player answers the vendors' screens (the consent form, an ad's close button).
    Platform::Vendors::VendorSettings::SetAnsweredByPlayer(window != nullptr);
    // In the window the script's taps are mouse clicks in it, as a player plays there.
    if (window) script.SetTapTarget([&window](Platform::Vector2 point) { window->Click(point); });
    FrameTimes windowFrames;
    Spyglade::GameProgram::FrameObserver observer;
    if (window) observer = [&windowFrames](Spyglade::GameProgram::Duration time) { windowFrames.Add(time); };
    const int framesRun = program.Run(script, options.FrameCount(), window.get(), observer);
    window.reset();
    program.WaitForBackgroundWork();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("spyglade: %d frames, %.2f game seconds, %.3f s wall time, data folder %s%s\n", framesRun,
                Platform::Time::CurrentTime(), wall, options.dataDir.string().c_str(), windowFrames.Summary().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Spyglade::CommandLine options = Spyglade::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::fputs(Spyglade::CommandLine::Usage(), stdout);
            return 0;
        }
        Platform::DeviceScript script = options.script ? Platform::DeviceScript::Load(*options.script)
                                                       : Platform::DeviceScript::Parse(EmbeddedScript, "(embedded)");
        return Run(options, std::move(script));
    } catch (const Spyglade::UsageError& e) {
        std::fprintf(stderr, "spyglade: %s\n%s", e.what(), Spyglade::CommandLine::Usage());
        return 2;
    } catch (const Platform::DeviceScriptError& e) {
        std::fprintf(stderr, "spyglade: %s\n", e.what());
        return 2;
    } catch (const Platform::DeviceProfileError& e) {
        std::fprintf(stderr, "spyglade: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "spyglade: %s\n", e.what());
        return 1;
    }
}
