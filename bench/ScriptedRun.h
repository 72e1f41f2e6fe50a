#pragma once
// The spyglade program played headless by a device script for a benchmark, through the program's
// own GameProgram (in a fresh data folder, or in a caller's for a run of a series), and the same
// number of frames of an engine with an empty scene as its baseline. Both report FrameLog's counters; the game run its game seconds (game_s)
// too. Needs CountingNew.h in the same program.

#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchEngine.h"
#include "CommandLine.h"
#include "FrameLog.h"
#include "GameProgram.h"
#include "TemporaryFolder.h"
#include "platform/app/DeviceScript.h"
#include "platform/loop/EntryPoints.h"
#include "platform/loop/Time.h"
#include "platform/net/WebRequestService.h"
#include "platform/render/ScreenCapture.h"

namespace ScriptedRun {

inline constexpr double Fps = 60.0;

// The frames the program runs before the script's quit as written: the clock steps by 1/fps and
// the quit applies once it has reached the line's time (waits make the run longer).
inline int FramesUntilQuit(const Platform::DeviceScript& script) {
    for (const auto& entry : script.Entries()) {
        if (entry.action != Platform::DeviceScript::Action::Quit) continue;
        int frames = 0;
        for (double now = 0; now + 1e-9 < entry.at; now += 1.0 / Fps) ++frames;
        return frames;
    }
    throw std::runtime_error("the device script does not quit");
}

inline double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// What each frame was, asked after it ran; none: every frame is FramePhase::Other.
using PhaseOf = std::function<FramePhase()>;

// What a play of a script took, as the program times its run: from making the engine until the
// background work is done, without the engine's teardown. Its parts: making the engine and
// starting the game (startupSeconds), the frames themselves (framesSeconds), the waits between
// frames that keep wall time while a web request is in flight or a screenshot is being written
// (the rest of the run) and the wait for the background work after the last frame
// (backgroundSeconds); mainCpuSeconds is the main thread's CPU time over the whole of it.
struct Figures {
    double wallSeconds = 0;
    double startupSeconds = 0;
    double framesSeconds = 0;
    double backgroundSeconds = 0;
    double mainCpuSeconds = 0;
    double gameSeconds = 0;
    long allocations = 0;  // every thread's
    int frames = 0;
    int limit = 0;  // the frames the run was allowed
    // Frames held to wall time, by what held them (a frame may count in both).
    int webPacedFrames = 0;
    int capturePacedFrames = 0;

    double PacedWaitSeconds() const { return wallSeconds - startupSeconds - framesSeconds - backgroundSeconds; }
    // Whether the run ended before its frame limit: the script's quit ran.
    bool Quit() const { return frames < limit; }
};

inline double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Plays the script with the program's options (their data folder as given; fps is set here) into
// the log. The script ends the run (later than written when its waits hold it); the frame limit,
// twice the written frames, only bounds a run that does not end.
inline Figures Play(Spyglade::CommandLine options, Platform::DeviceScript& script, FrameLog& log,
                    const PhaseOf& phaseOf = {}) {
    options.fps = Fps;
    Figures figures;
    figures.limit = FramesUntilQuit(script) * 2;
    const long before = CountingNew::Count();
    const double cpuBefore = ThreadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    Spyglade::GameProgram program(options);
    figures.startupSeconds = SecondsSince(start);
    figures.frames = program.Run(script, figures.limit, nullptr, [&](auto time) {
        log.Add(time, phaseOf ? phaseOf() : FramePhase::Other);
        figures.framesSeconds += std::chrono::duration<double>(time).count();
        if (program.Engine().WebRequests().HttpRequestsInFlight() > 0) ++figures.webPacedFrames;
        if (Platform::ScreenCapture::HasCapturesInProgress()) ++figures.capturePacedFrames;
    });
    const auto lastFrame = std::chrono::steady_clock::now();
    program.WaitForBackgroundWork();
    figures.backgroundSeconds = SecondsSince(lastFrame);
    figures.wallSeconds = SecondsSince(start);
    figures.mainCpuSeconds = ThreadCpuSeconds() - cpuBefore;
    figures.gameSeconds = Platform::Time::CurrentTime();
    figures.allocations = CountingNew::Count() - before;
    return figures;
}

// Plays the script in a fresh data folder, the program's arguments after its data folder being
// extra (Play). Returns the frames run; afterRun, when given, reads the frames' log once the run
// has ended.
inline int RunGame(benchmark::State& state, const std::string& name, Platform::DeviceScript script,
                   const std::vector<std::string>& extra, const PhaseOf& phaseOf = {},
                   const std::function<void(const FrameLog&)>& afterRun = {}) {
    TemporaryFolder folder(name);
    std::vector<std::string> arguments{"--data-dir", (folder.Path() / "data").string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    const Spyglade::CommandLine options = Spyglade::CommandLine::Parse(arguments);
    FrameLog log(FramesUntilQuit(script) * 2, Fps);
    int framesRun = 0;
    for (auto _ : state) {
        const Figures figures = Play(options, script, log, phaseOf);
        framesRun = figures.frames;
        state.SetIterationTime(figures.wallSeconds);
        state.counters["game_s"] = figures.gameSeconds;
        log.Report(state, figures.allocations);
        if (afterRun) afterRun(log);
    }
    return framesRun;
}

// The frames of an engine with an empty scene, timed from making the engine.
inline void RunEmptyEngine(benchmark::State& state, const std::string& name, int frames) {
    // The game's load-time entry points stay registered after its run: this engine starts bare.
    Platform::EntryPointRegistry::Clear();
    for (auto _ : state) {
        FrameLog log(frames, Fps);
        const long before = CountingNew::Count();
        const auto start = std::chrono::steady_clock::now();
        auto bench = std::make_unique<BenchEngine>(name);
        bench->Engine().Start();
        for (int i = 0; i < frames; ++i) {
            const auto frameStart = std::chrono::steady_clock::now();
            bench->Engine().RunFrame(1.0 / Fps);
            log.Add(std::chrono::steady_clock::now() - frameStart);
        }
        state.SetIterationTime(SecondsSince(start));
        log.Report(state, CountingNew::Count() - before);
    }
}

}  // namespace ScriptedRun
