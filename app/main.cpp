// The spyglade program: builds the engine, hands it the load-time entry points of every layer,
// starts it and runs frames. Frames advance the manual clock by 1/fps: headless they run as fast as
// the machine allows, in the window (--window) at fps frames a second of wall time, each shown.

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CommandLine.h"
#include "UiDemo.h"
#include "kivo/KivoEntryPoints.h"
#include "platform/app/DeviceScript.h"
#include "platform/app/Engine.h"
#include "platform/loop/Time.h"
#include "platform/render/SceneRenderer.h"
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

// Shows the frame and waits for the next frame's wall time; a run that fell behind does not rush
// to catch up.
void ShowFrame(Platform::GameWindow& window, std::chrono::steady_clock::time_point& next, double delta) {
    const Platform::SceneRenderer& renderer = Platform::SceneRenderer::Current();
    if (renderer.HasFrame()) window.Present(renderer.Frame());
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
    Platform::Engine engine(engineOptions);

    auto wallStart = std::chrono::steady_clock::now();
    Kivo::RegisterEntryPoints();
    Velmo::Ostrel::RegisterEntryPoints();
    engine.Start();
    if (options.uiDemo) Spyglade::UiDemo::Start();

    std::unique_ptr<Platform::GameWindow> window = OpenWindow(options);
    options.headless = window == nullptr;
    const int frameCount = options.FrameCount();
    const double delta = 1.0 / options.fps;
    int framesRun = 0;
    bool running = true;
    auto nextFrame = std::chrono::steady_clock::now();
    while (framesRun < frameCount && running) {
        if (window && !window->PumpEvents()) break;
        running = script.ApplyDue(engine, engine.Clock().Now());
        if (!running) break;
        engine.RunFrame(delta);
        ++framesRun;
        if (window) ShowFrame(*window, nextFrame, delta);
    }
    window.reset();
    // Background work (a log save at the last focus loss, say) finishes before the process ends.
    Platform::ThreadPool::Shared().WaitIdle(30.0);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("spyglade: %d frames, %.2f game seconds, %.3f s wall time, data folder %s\n", framesRun,
                Platform::Time::CurrentTime(), wall, options.dataDir.string().c_str());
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
