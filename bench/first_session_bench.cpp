// The first session as the spyglade program plays it headless (GameProgram.h, a fresh data folder,
// the session's device script from tools/session_script: start-up and consent, level 1 to its
// success, the interstitial, the coins home, focus off and quit; 40 to 100 s of game time at 60
// frames a second, as long as its waits for the level read and the screens take), offline as the
// shipped endpoints leave it and against the generated content served on loopback (as scripts/play
// runs it: the manifest fetched, levels 4 to 6 downloaded and checked), each against the same
// number of frames of an engine with an empty scene. Each runs once: the session is a first run
// only on an empty data folder. The game starts once per process: each session has its own
// (RunEachSessionApart), unless a --benchmark_filter picks the cases.
//
// Reported per run: the wall time (the ratio's figure; the goal is the whole session under 10 s),
// the frames and game seconds run, the mean, 99th-percentile and slowest frame times (mean_ms,
// p99_ms, max_ms), the slowest frame's number and game time (slowest_frame, slowest_at_s) and the
// heap allocations per frame on every thread (allocs_per_frame, start-up and level load included)
// and the frames that allocated on the main thread at all (allocating_frames: a steady frame
// allocates nothing).
//
// The game logs to stderr as the program does: run it with 2>/dev/null for the figures alone.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "BenchEngine.h"
#include "CommandLine.h"
#include "GameProgram.h"
#include "RatioReporter.h"
#include "TemporaryFolder.h"
#include "content_server/LoopbackHttpServer.h"
#include "platform/app/DeviceScript.h"
#include "platform/loop/EntryPoints.h"
#include "platform/loop/Time.h"
#include "session_script/SessionScript.h"

#include "CountingNew.h"

namespace {

constexpr double Fps = 60.0;

// The session's script as the run test and scripts/play build it, from level 1's generated record.
Platform::DeviceScript SessionScript() {
    std::ifstream record(SPYGLADE_ASSETS_DIR "/Resources/EmbeddedLevels/Level01/level01.json");
    if (!record) throw std::runtime_error("level 1's record is missing from the staged assets");
    const std::string text = Spyglade::Tools::SessionScript::FirstSession(nlohmann::json::parse(record));
    return Platform::DeviceScript::Parse(text, "(first session)");
}

// The frames the program runs before the script's quit: the clock steps by 1/fps and the quit
// applies once it has reached the line's time.
int FramesUntilQuit(const Platform::DeviceScript& script) {
    for (const auto& entry : script.Entries()) {
        if (entry.action != Platform::DeviceScript::Action::Quit) continue;
        int frames = 0;
        for (double now = 0; now + 1e-9 < entry.at; now += 1.0 / Fps) ++frames;
        return frames;
    }
    throw std::runtime_error("the first session's script does not quit");
}

// Each frame's time and whether it allocated on the main thread, kept without allocating during the
// run.
class FrameLog {
public:
    explicit FrameLog(int frames) : _lastCount(CountingNew::ThreadCount()) {
        _times.reserve(static_cast<std::size_t>(frames));
    }

    // On the main thread, after each frame.
    void Add(std::chrono::steady_clock::duration time) {
        const long count = CountingNew::ThreadCount();
        if (count != _lastCount) ++_allocatingFrames;
        _lastCount = count;
        if (_times.size() < _times.capacity())
            _times.push_back(std::chrono::duration<double, std::milli>(time).count());
    }

    void Report(benchmark::State& state, long allocations) const {
        if (_times.empty()) return;
        const auto slowest = std::max_element(_times.begin(), _times.end());
        std::vector<double> sorted = _times;
        std::sort(sorted.begin(), sorted.end());
        double total = 0;
        for (double time : sorted) total += time;
        const double frames = static_cast<double>(sorted.size());
        const std::size_t p99 = std::min(sorted.size() - 1, (sorted.size() * 99 + 99) / 100 - 1);
        state.counters["frames"] = frames;
        state.counters["mean_ms"] = total / frames;
        state.counters["p99_ms"] = sorted[p99];
        state.counters["max_ms"] = *slowest;
        const auto slowestFrame = static_cast<double>(slowest - _times.begin());
        state.counters["slowest_frame"] = slowestFrame;
        state.counters["slowest_at_s"] = slowestFrame / Fps;
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
        state.counters["allocating_frames"] = _allocatingFrames;
    }

private:
    std::vector<double> _times;
    long _lastCount;
    int _allocatingFrames = 0;
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int sessionFrames = 0;
int servedSessionFrames = 0;

// Timed as the program times its run: from making the engine until the background work is done,
// without the engine's teardown. The program's arguments after its data folder: extra.
void RunFirstSession(benchmark::State& state, int& framesRun, const std::vector<std::string>& extra) {
    TemporaryFolder folder("first-session-bench");
    Platform::DeviceScript script = SessionScript();
    std::vector<std::string> arguments{"--data-dir", (folder.Path() / "data").string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    Spyglade::CommandLine options = Spyglade::CommandLine::Parse(arguments);
    options.fps = Fps;
    // The script ends the run (later than written when its waits hold it); the frame limit only
    // bounds a session that does not end.
    const int limit = FramesUntilQuit(script) * 2;
    FrameLog log(limit);
    for (auto _ : state) {
        const long before = CountingNew::Count();
        const auto start = std::chrono::steady_clock::now();
        Spyglade::GameProgram program(options);
        framesRun = program.Run(script, limit, nullptr, [&log](auto time) { log.Add(time); });
        program.WaitForBackgroundWork();
        state.SetIterationTime(SecondsSince(start));
        state.counters["game_s"] = Platform::Time::CurrentTime();
        log.Report(state, CountingNew::Count() - before);
    }
}

void BM_FirstSession(benchmark::State& state) { RunFirstSession(state, sessionFrames, {}); }
BENCHMARK(BM_FirstSession)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// Against the content server's tree on loopback; the downloads it served are reported
// (bundles_served: the level bundles and patches answered 200).
void BM_FirstSessionServed(benchmark::State& state) {
    Testing::LoopbackHttpServer server;
    server.ServeFolder(SPYGLADE_CONTENT_DIR "/server");
    RunFirstSession(state, servedSessionFrames, {"--content-url", server.Url("")});
    int bundles = 0;
    for (const auto& answer : server.Answers())
        if (answer.status == 200 && answer.path.ends_with(".bundle")) ++bundles;
    state.counters["bundles_served"] = bundles;
    if (bundles == 0) state.SkipWithError("the session downloaded nothing from the content server");
}
BENCHMARK(BM_FirstSessionServed)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// The same frames of an engine with an empty scene, timed from making the engine.
void RunEmptyEngine(benchmark::State& state, int sessionFrames) {
    // The session's frames; on its own, the frames the script's times ask for.
    const int frames = sessionFrames > 0 ? sessionFrames : FramesUntilQuit(SessionScript());
    // The game's load-time entry points stay registered after its run: this engine starts bare.
    Platform::EntryPointRegistry::Clear();
    for (auto _ : state) {
        FrameLog log(frames);
        const long before = CountingNew::Count();
        const auto start = std::chrono::steady_clock::now();
        auto bench = std::make_unique<BenchEngine>("first-session-empty");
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
void BM_EmptyEngine(benchmark::State& state) { RunEmptyEngine(state, sessionFrames); }
BENCHMARK(BM_EmptyEngine)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
void BM_EmptyEngineServedFrames(benchmark::State& state) { RunEmptyEngine(state, servedSessionFrames); }
BENCHMARK(BM_EmptyEngineServedFrames)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// The game's services are made once per process (a second start-up is refused), so each session
// runs in a process of its own: without a filter of its own the program runs itself once per
// session, filtered to that session and its baseline, one report after the other.
int RunEachSessionApart(int argc, char** argv) {
    const char* filters[] = {"--benchmark_filter=^(BM_FirstSession|BM_EmptyEngine)/",
                             "--benchmark_filter=^(BM_FirstSessionServed|BM_EmptyEngineServedFrames)/"};
    int worst = 0;
    for (const char* filter : filters) {
        std::vector<char*> arguments(argv, argv + argc);
        arguments.push_back(const_cast<char*>(filter));
        arguments.push_back(nullptr);
        std::fflush(stdout);
        pid_t child = 0;
        if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments.data(), environ) != 0) {
            std::perror("first_session_bench: cannot run a session's process");
            return 1;
        }
        int status = 0;
        if (waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) worst = 1;
    }
    return worst;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with("--benchmark_filter")) {
            return RatioReporter::Main(
                argc, argv, {{"BM_FirstSession", "BM_EmptyEngine"}, {"BM_FirstSessionServed", "BM_EmptyEngineServedFrames"}});
        }
    return RunEachSessionApart(argc, argv);
}
