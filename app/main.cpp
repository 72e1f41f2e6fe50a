// The spyglade program: builds the engine, hands it the load-time entry points of every layer,
// starts it and runs frames. Headless, frames advance the manual clock by 1/fps and run as fast as
// the machine allows.

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "kivo/KivoEntryPoints.h"
#include "platform/app/DeviceScript.h"
#include "platform/app/Engine.h"
#include "platform/loop/Time.h"
#include "platform/task/ThreadPool.h"

namespace {

// The run the README's first command makes: a few seconds with a focus loss in the middle.
constexpr const char* EmbeddedScript =
    "at 2.5 focus off\n"
    "at 3.0 focus on\n";

int Run(const Spyglade::CommandLine& options, Platform::DeviceScript script) {
    Platform::EngineOptions engineOptions;
    engineOptions.persistentDataPath = options.dataDir;
    engineOptions.readOnlyDataPath = SPYGLADE_ASSETS_DIR;
    Platform::Engine engine(engineOptions);

    auto wallStart = std::chrono::steady_clock::now();
    Kivo::RegisterEntryPoints();
    engine.Start();

    const int frameCount = options.FrameCount();
    const double delta = 1.0 / options.fps;
    int framesRun = 0;
    bool running = true;
    while (framesRun < frameCount && running) {
        running = script.ApplyDue(engine, engine.Clock().Now());
        if (!running) break;
        engine.RunFrame(delta);
        ++framesRun;
    }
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
