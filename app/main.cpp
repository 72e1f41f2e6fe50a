// The spyglade program: builds the engine, hands it the load-time entry points of every layer,
// starts it and runs frames. Frames advance the manual clock by 1/fps: headless they run as fast as
// the machine allows (at fps frames a second of wall time while a web request is in flight), in the
// window (--window) at fps frames a second of wall time, each shown;
// the closing line then gives the window frames' mean and slowest times.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CommandLine.h"
#include "SdkStartup.h"
#include "GameScene.h"
#include "UiDemo.h"
#include "game/assetbundles/cdn/CdnProvider.h"
#include "game/main/Game.h"
#include "kivo/KivoEntryPoints.h"
#include "platform/app/DeviceScript.h"
#include "platform/app/Engine.h"
#include "platform/app/ProjectSettings.h"
#include "platform/loop/Time.h"
#include "platform/net/WebRequestService.h"
#include "platform/task/ThreadPool.h"
#include "platform/window/GameWindow.h"
#include "sdk/OstrelEntryPoints.h"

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

// Waits for the next frame's wall time; a run that fell behind does not rush to catch up.
void WaitForNextFrame(std::chrono::steady_clock::time_point& next, double delta) {
    next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(delta));
    const auto now = std::chrono::steady_clock::now();
    if (next > now)
        std::this_thread::sleep_until(next);
    else
        next = now;
}

int Run(Spyglade::CommandLine options, Platform::DeviceScript script) {
    Platform::EngineOptions engineOptions;
    engineOptions.persistentDataPath = options.dataDir;
    engineOptions.readOnlyDataPath = SPYGLADE_ASSETS_DIR;
    engineOptions.developmentBuild = options.development;
    if (!options.region.empty()) engineOptions.device.region = options.region;
    Platform::Engine engine(engineOptions);
    ZuvodoRazidav::AssetBundles::Cdn::CdnProvider::SetBuiltInBaseUrl(options.contentUrl);

    auto wallStart = std::chrono::steady_clock::now();
    Platform::ProjectSettings::ApplyShipped();
    Kivo::RegisterEntryPoints();
    Velmo::Ostrel::RegisterEntryPoints();
    // The game starts itself after the first scene, the SDK's start-up with it; the UI demo, a
    // developer's look, instead.
    if (options.uiDemo) {
        engine.Start();
        Spyglade::SdkStartup::Start();
        Spyglade::UiDemo::Start();
    } else {
        ZuvodoRazidav::Main::Game::RegisterEntryPoints();
        Spyglade::GameScene::Build();
        engine.Start();
    }

    std::unique_ptr<Platform::GameWindow> window = OpenWindow(options);
    options.headless = window == nullptr;
    // In the window the script's taps are mouse clicks in it, as a player plays there.
    if (window) script.SetTapTarget([&window](Platform::Vector2 point) { window->Click(point); });
    const int frameCount = options.FrameCount();
    const double delta = 1.0 / options.fps;
    int framesRun = 0;
    bool running = true;
    auto nextFrame = std::chrono::steady_clock::now();
    FrameTimes windowFrames;
    while (framesRun < frameCount && running) {
        const auto frameStart = std::chrono::steady_clock::now();
        if (window && !window->PumpEvents()) break;
        running = script.ApplyDue(engine, engine.Clock().Now());
        if (!running) break;
        engine.RunFrame(delta);
        ++framesRun;
        if (!window) {
            // Headless frames outrun the clock, but the network keeps wall time: while a web request
            // is in flight, frames go at their real pace, as on a device.
            if (engine.WebRequests().HttpRequestsInFlight() > 0)
                WaitForNextFrame(nextFrame, delta);
            else
                nextFrame = std::chrono::steady_clock::now();
            continue;
        }
        window->Present();
        windowFrames.Add(std::chrono::steady_clock::now() - frameStart);
        WaitForNextFrame(nextFrame, delta);
    }
    window.reset();
    // Background work (a log save at the last focus loss, say) finishes before the process ends.
    Platform::ThreadPool::Shared().WaitIdle(30.0);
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
    } catch (const std::exception& e) {
        std::fprintf(stderr, "spyglade: %s\n", e.what());
        return 1;
    }
}
