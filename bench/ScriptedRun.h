#pragma once
// The spyglade program played headless by a device script for a benchmark, through the program's
// own GameProgram in a fresh data folder, and the same number of frames of an engine with an empty
// scene as its baseline. Both report FrameLog's counters; the game run its game seconds (game_s)
// too. Needs CountingNew.h in the same program.

#include <benchmark/benchmark.h>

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

// Plays the script in a fresh data folder, the program's arguments after its data folder being
// extra. Timed as the program times its run: from making the engine until the background work is
// done, without the engine's teardown. The script ends the run (later than written when its waits
// hold it); the frame limit, twice the written frames, only bounds a run that does not end.
// Returns the frames run; afterRun, when given, reads the frames' log once the run has ended.
inline int RunGame(benchmark::State& state, const std::string& name, Platform::DeviceScript script,
                   const std::vector<std::string>& extra, const PhaseOf& phaseOf = {},
                   const std::function<void(const FrameLog&)>& afterRun = {}) {
    TemporaryFolder folder(name);
    std::vector<std::string> arguments{"--data-dir", (folder.Path() / "data").string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    Spyglade::CommandLine options = Spyglade::CommandLine::Parse(arguments);
    options.fps = Fps;
    const int limit = FramesUntilQuit(script) * 2;
    FrameLog log(limit, Fps);
    int framesRun = 0;
    for (auto _ : state) {
        const long before = CountingNew::Count();
        const auto start = std::chrono::steady_clock::now();
        Spyglade::GameProgram program(options);
        framesRun = program.Run(script, limit, nullptr, [&log, &phaseOf](auto time) {
            log.Add(time, phaseOf ? phaseOf() : FramePhase::Other);
        });
        program.WaitForBackgroundWork();
        state.SetIterationTime(SecondsSince(start));
        state.counters["game_s"] = Platform::Time::CurrentTime();
        log.Report(state, CountingNew::Count() - before);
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
