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

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ChildRun.h"
#include "RatioReporter.h"
#include "ScriptedRun.h"
#include "content_server/LoopbackHttpServer.h"
#include "platform/app/DeviceScript.h"
#include "session_script/SessionScript.h"

#include "CountingNew.h"

namespace {

// The session's script as the run test and scripts/play build it, from level 1's generated record.
Platform::DeviceScript SessionScript() {
    std::ifstream record(SPYGLADE_ASSETS_DIR "/Resources/EmbeddedLevels/Level01/level01.json");
    if (!record) throw std::runtime_error("level 1's record is missing from the staged assets");
    const std::string text = Spyglade::Tools::SessionScript::FirstSession(nlohmann::json::parse(record));
    return Platform::DeviceScript::Parse(text, "(first session)");
}

int sessionFrames = 0;
int servedSessionFrames = 0;

void BM_FirstSession(benchmark::State& state) {
    sessionFrames = ScriptedRun::RunGame(state, "first-session-bench", SessionScript(), {});
}
BENCHMARK(BM_FirstSession)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// Against the content server's tree on loopback; the downloads it served are reported
// (bundles_served: the level bundles and patches answered 200).
void BM_FirstSessionServed(benchmark::State& state) {
    Testing::LoopbackHttpServer server;
    server.ServeFolder(SPYGLADE_CONTENT_DIR "/server");
    servedSessionFrames =
        ScriptedRun::RunGame(state, "first-session-bench", SessionScript(), {"--content-url", server.Url("")});
    int bundles = 0;
    for (const auto& answer : server.Answers())
        if (answer.status == 200 && answer.path.ends_with(".bundle")) ++bundles;
    state.counters["bundles_served"] = bundles;
    if (bundles == 0) state.SkipWithError("the session downloaded nothing from the content server");
}
BENCHMARK(BM_FirstSessionServed)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// The same frames of an engine with an empty scene; on its own, the frames the script's times ask for.
void RunEmptyEngine(benchmark::State& state, int sessionFrames) {
    const int frames = sessionFrames > 0 ? sessionFrames : ScriptedRun::FramesUntilQuit(SessionScript());
    ScriptedRun::RunEmptyEngine(state, "first-session-empty", frames);
}
void BM_EmptyEngine(benchmark::State& state) { RunEmptyEngine(state, sessionFrames); }
BENCHMARK(BM_EmptyEngine)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
void BM_EmptyEngineServedFrames(benchmark::State& state) { RunEmptyEngine(state, servedSessionFrames); }
BENCHMARK(BM_EmptyEngineServedFrames)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// The game's services are made once per process (a second start-up is refused), so each session
// runs in a process of its own: without a filter of its own the program runs itself once per
// session, filtered to that session and its baseline, one report after the other. A session's
// process that has not ended after SessionTimeoutSeconds is killed.
constexpr double SessionTimeoutSeconds = 900;
int RunEachSessionApart(int argc, char** argv) {
    const char* filters[] = {"--benchmark_filter=^(BM_FirstSession|BM_EmptyEngine)/",
                             "--benchmark_filter=^(BM_FirstSessionServed|BM_EmptyEngineServedFrames)/"};
    int worst = 0;
    for (const char* filter : filters) {
        std::vector<std::string> arguments(argv + 1, argv + argc);
        arguments.emplace_back(filter);
        const ChildRun::Result run = ChildRun::RunSelf(arguments, SessionTimeoutSeconds);
        if (!run.Succeeded()) {
            std::fprintf(stderr, "first_session_bench: %s: %s\n", filter, run.error.c_str());
            worst = 1;
        }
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
