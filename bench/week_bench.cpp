// The player's week as the spyglade program plays it headless (GameProgram.h, a fresh data folder,
// the week's clock and seed, offline as the shipped endpoints leave it, 60 frames a second of game
// time) beside the same number of frames of an engine with an empty scene. The week's device
// script comes from WeekScriptText alone; today that is tools/session_script's script of a new
// player's first levels over the staged records of levels 1 to 3 (start-up and consent, each level
// from the play button to its success and the menu, the tutorials and the rating popup answered,
// focus off and quit).
//
// Reported beside FrameLog's counters (the wall time is the ratio's figure; the goals: the week
// under 60 s of wall time, no frame of a level in play allocating on the main thread, no frame
// slower than 16 ms outside level loads): a frame is a level load while the level operations load
// (and the frame after, when the new session's objects start), a level in play while a session is
// active before its success. With WEEK_BENCH_TRACE=N in the environment the stacks of the
// allocations of the first N allocating level frames go to stderr (addr2line -C -f -e week_bench
// reads their offsets); the frames over the budget outside loads are listed there after the run.
//
// The game logs to stderr as the program does: run it with 2>/dev/null for the figures alone.

#include <benchmark/benchmark.h>

#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "ScriptedRun.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/LevelOperations.h"
#include "platform/app/DeviceScript.h"
#include "session_script/SessionScript.h"

#include "CountingNew.h"

namespace {

// The week's device script: the one place that says what the week plays.
std::string WeekScriptText() {
    std::vector<nlohmann::json> levels;
    for (const char* record : {"Level01/level01.json", "Level02/level02.json", "Level03/level03.json"}) {
        const std::string path = std::string(SPYGLADE_ASSETS_DIR "/Resources/EmbeddedLevels/") + record;
        if (!std::ifstream(path)) throw std::runtime_error(path + " is missing from the staged assets");
        levels.push_back(Spyglade::Tools::SessionScript::CollectibleRecord(path));
    }
    return Spyglade::Tools::SessionScript::FirstLevels(levels);
}

Platform::DeviceScript WeekScript() { return Platform::DeviceScript::Parse(WeekScriptText(), "(week)"); }

const std::vector<std::string> WeekArguments{"--clock", "2027-03-01T08:00:00Z", "--seed", "7"};

// What the frame just run was. The frame that ends a load (the new session's objects start in the
// next) counts as the load's.
class LevelPhase {
public:
    FramePhase operator()() {
        using ZuvodoRazidav::InGame::Session::GameSessionAdmin;
        using ZuvodoRazidav::InGame::Session::LevelOperations;
        const bool loading = LevelOperations::IsLoadingLevel();
        const auto* session = GameSessionAdmin::ActiveGameSession();
        FramePhase phase = FramePhase::Other;
        if (loading || _wasLoading || (session && session != _session)) phase = FramePhase::LevelLoad;
        else if (session && !session->LevelSuccessCalled()) phase = FramePhase::LevelPlay;
        _wasLoading = loading;
        _session = session;
        return phase;
    }

private:
    bool _wasLoading = false;
    const ZuvodoRazidav::InGame::Session::GameSession* _session = nullptr;
};

// The stacks of the allocations in the level frames after the first `frames` that allocated, to
// stderr without allocating (backtrace's own first load is made before the run).
class AllocationTrace {
public:
    explicit AllocationTrace(int frames) : _framesLeft(frames) {
        void* warm[1];
        backtrace(warm, 1);
        CountingNew::onAllocation = &AllocationTrace::OnAllocation;
    }
    ~AllocationTrace() { CountingNew::onAllocation = nullptr; }
    AllocationTrace(const AllocationTrace&) = delete;
    AllocationTrace& operator=(const AllocationTrace&) = delete;

    // After each frame, with what the next frame is likely to be (what this one was).
    void NextFrame(FramePhase phase, double at) {
        if (_tracing && _allocated) --_framesLeft;
        _allocated = false;
        _tracing = _framesLeft > 0 && phase == FramePhase::LevelPlay;
        if (_tracing) _at = at;
    }

private:
    static void OnAllocation() {
        if (!_tracing || _inside) return;
        _inside = true;
        _allocated = true;
        char header[64];
        const int length = std::snprintf(header, sizeof header, "--- allocation in the level frame after %.3f s\n", _at);
        if (write(STDERR_FILENO, header, static_cast<std::size_t>(length)) < 0) {}
        void* frames[24];
        backtrace_symbols_fd(frames, backtrace(frames, 24), STDERR_FILENO);
        _inside = false;
    }

    static inline thread_local bool _inside = false;
    // The main thread's frames only: set and read there.
    static inline thread_local bool _tracing = false;
    static inline thread_local bool _allocated = false;
    static inline thread_local double _at = 0;
    int _framesLeft;
};

int weekFrames = 0;

void BM_Week(benchmark::State& state) {
    const char* trace = std::getenv("WEEK_BENCH_TRACE");
    std::unique_ptr<AllocationTrace> tracer;
    if (trace && std::atoi(trace) > 0) tracer = std::make_unique<AllocationTrace>(std::atoi(trace));
    int frame = 0;
    LevelPhase levelPhase;
    const auto phaseOf = [&] {
        const FramePhase phase = levelPhase();
        if (tracer) tracer->NextFrame(phase, ++frame / ScriptedRun::Fps);
        return phase;
    };
    const auto listSlowFrames = [](const FrameLog& log) {
        for (const auto& [at, ms] : log.SlowFramesOutsideLoads(64))
            std::fprintf(stderr, "--- slow frame at %.3f s: %.1f ms\n", at, ms);
    };
    weekFrames = ScriptedRun::RunGame(state, "week-bench", WeekScript(), WeekArguments, phaseOf, listSlowFrames);
}
BENCHMARK(BM_Week)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// The week's frames; on its own, the frames the script's times ask for.
void BM_EmptyEngine(benchmark::State& state) {
    ScriptedRun::RunEmptyEngine(state, "week-empty", weekFrames > 0 ? weekFrames : ScriptedRun::FramesUntilQuit(WeekScript()));
}
BENCHMARK(BM_EmptyEngine)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) { return RatioReporter::Main(argc, argv, {{"BM_Week", "BM_EmptyEngine"}}); }
