// The player's week as the spyglade program plays it headless (GameProgram.h, 60 frames a second
// of game time), by the device scripts of tools/session_script's week (WeekScript.h) over the
// records of levels 1 to 8: the first three staged, the others read from the newest of their
// bundles in the generated content. Each day is a run of its own in one data folder, with the
// options of its script's header lines ("#! OPTION VALUE") and the week's own (TZ=UTC, --seed 7,
// --region DE), against the peer server (its state in a folder of the week, Germany, Bavaria) and
// the content server on loopback, both in this process. The game's services start once per
// process, so each day is a child process of this program (week_bench --play ...), which plays the
// script and hands its figures and its frames' log back in a file. Beside it the same number of
// frames of an engine with an empty scene. Then, as its own pair, the first day's levels alone as
// the earlier week benchmark played them: levels 1 to 3 by the first levels' script, in a fresh
// data folder, offline, beside as many frames of the empty engine.
//
// Reported (the wall time is the ratio's figure; the goals: the week under 60 s of wall time, no
// frame of a level in play allocating on the main thread, no frame slower than 16 ms outside
// level loads): BM_Week for the whole week, BM_WeekDay/N for each day: FrameLog's counters (the
// week's slowest frames told by day and time in it), the main thread's CPU time, and what the wall
// time is made of: start-up, the frames, the waits between frames that keep wall time while a web
// request or a screenshot is under way (with the frames held so), the wait for the background
// work at the end; the child processes' own wall and CPU time (every thread, from spawn to exit)
// too. A frame is a level load while the level operations load (and the frame after, when the new
// session's objects start), a level in play while a session is active before its success. With
// WEEK_BENCH_TRACE=N in the environment the stacks of the allocations of the first N allocating
// level frames of each run go to stderr (addr2line -C -f -e week_bench reads their offsets); the
// frames over the budget outside loads are listed there after the runs.
//
// The game logs to stderr as the program does: run it with 2>/dev/null for the figures alone.

#include <benchmark/benchmark.h>

#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ChildRun.h"
#include "RatioReporter.h"
#include "ScriptedRun.h"
#include "TemporaryFolder.h"
#include "content_server/LoopbackHttpServer.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/LevelOperations.h"
#include "peer_server/PeerServer.h"
#include "platform/app/DeviceScript.h"
#include "platform/resources/AssetBundle.h"
#include "session_script/SessionScript.h"
#include "session_script/WeekScript.h"

#include "CountingNew.h"

namespace {

namespace fs = std::filesystem;
using Spyglade::Tools::SessionScript;

// A day (or the first levels' run) that has not ended after this long is killed.
constexpr double RunTimeoutSeconds = 900;
// What every day of the week runs with, beside its header's options and the servers' addresses.
const std::vector<std::string> WeekArguments{"--seed", "7", "--region", "DE"};
const std::vector<std::string> WeekEnvironment{"TZ=UTC"};
// The first levels' run, as the earlier week benchmark played them.
const std::vector<std::string> FirstLevelsArguments{"--clock", Spyglade::Tools::WeekScript::FirstMorning, "--seed", "7"};

// ---- The scripts

std::string LevelName(int level) { return (level < 10 ? "level0" : "level") + std::to_string(level); }

// A staged level's record with its collectible items (the seasonal mushrooms kept when asked).
nlohmann::json StagedRecord(int level, bool keepMushrooms) {
    std::string folder = LevelName(level);
    folder[0] = 'L';
    const fs::path path = fs::path(SPYGLADE_ASSETS_DIR "/Resources/EmbeddedLevels") / folder / (LevelName(level) + ".json");
    if (!fs::exists(path)) throw std::runtime_error(path.string() + " is missing from the staged assets");
    return SessionScript::CollectibleRecord(path, keepMushrooms);
}

// The newest of the level's bundles the content server serves (levelNN_vK/android/levelNN_vK.bundle
// with the highest K).
fs::path NewestBundle(int level) {
    const fs::path levels = SPYGLADE_CONTENT_DIR "/server/bundles_v2/prod/levels";
    const std::string prefix = LevelName(level) + "_v";
    std::optional<fs::path> newest;
    int newestVersion = -1;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(levels, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const int version = std::atoi(name.c_str() + prefix.size());
        const fs::path bundle = entry.path() / "android" / (name + ".bundle");
        if (version > newestVersion && fs::exists(bundle)) {
            newestVersion = version;
            newest = bundle;
        }
    }
    if (!newest) throw std::runtime_error("no bundle of " + LevelName(level) + " in " + levels.string());
    return *newest;
}

// A served level's record with its collectible items and mushrooms, read from its bundle.
nlohmann::json ServedRecord(int level) {
    const fs::path path = NewestBundle(level);
    std::string error;
    const auto bundle = Platform::AssetBundle::LoadFromFile(path, &error);
    if (!bundle) throw std::runtime_error("cannot open " + path.string() + ": " + error);
    const auto text = bundle->LoadText(LevelName(level) + ".json");
    if (!text) throw std::runtime_error(path.string() + " holds no " + LevelName(level) + ".json");
    nlohmann::json record = SessionScript::CollectibleItems(
        nlohmann::json::parse(*text),
        [&](const std::string& item) {
            const auto data = bundle->LoadText("items/" + item + ".json");
            if (!data) throw std::runtime_error(path.string() + " holds no record of its item " + item);
            return *data;
        },
        true);
    bundle->Unload();
    return record;
}

// The week's seven scripts, as session_script --week writes them.
std::vector<Spyglade::Tools::WeekDay> WeekDays() {
    std::vector<nlohmann::json> levels;
    for (int level = 1; level <= 3; ++level) levels.push_back(StagedRecord(level, true));
    for (int level = 4; level <= static_cast<int>(Spyglade::Tools::WeekScript::LevelCount); ++level)
        levels.push_back(ServedRecord(level));
    return Spyglade::Tools::WeekScript::Build(levels);
}

// The first levels' script: levels 1 to 3 in one run.
std::string FirstLevelsScript() {
    return SessionScript::FirstLevels({StagedRecord(1, false), StagedRecord(2, false), StagedRecord(3, false)});
}

int FramesUntilQuit(const std::string& script, const std::string& name) {
    return ScriptedRun::FramesUntilQuit(Platform::DeviceScript::Parse(script, name));
}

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
    // The label (the run's name, "day3") starts each stack's line.
    AllocationTrace(int frames, const char* label) : _framesLeft(frames) {
        _label = label;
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
        char header[96];
        const int length = std::snprintf(header, sizeof header, "--- allocation in %s's level frame after %.3f s\n", _label, _at);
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
    static inline const char* _label = "";
    int _framesLeft;
};

// ---- A run in a child process: week_bench --play LABEL SCRIPT FIGURES PROGRAM_OPTION...

void WriteFigures(const fs::path& path, const ScriptedRun::Figures& figures, const FrameLog& log) {
    std::ofstream out(path);
    out.precision(17);
    out << "figures " << figures.wallSeconds << ' ' << figures.startupSeconds << ' ' << figures.framesSeconds << ' '
        << figures.backgroundSeconds << ' ' << figures.mainCpuSeconds << ' ' << figures.gameSeconds << ' '
        << figures.allocations << ' ' << figures.frames << ' ' << figures.limit << ' ' << figures.webPacedFrames << ' '
        << figures.capturePacedFrames << "\n";
    log.Write(out);
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

struct PlayedRun {
    ScriptedRun::Figures figures;
    FrameLog log{0, ScriptedRun::Fps};
    ChildRun::Result process;
    int levelsCompleted = 0;
};

void ReadFigures(const fs::path& path, PlayedRun& run) {
    std::ifstream in(path);
    std::string word;
    ScriptedRun::Figures& f = run.figures;
    if (!(in >> word >> f.wallSeconds >> f.startupSeconds >> f.framesSeconds >> f.backgroundSeconds >> f.mainCpuSeconds >>
          f.gameSeconds >> f.allocations >> f.frames >> f.limit >> f.webPacedFrames >> f.capturePacedFrames) ||
        word != "figures")
        throw std::runtime_error(path.string() + " holds no run's figures");
    run.log = FrameLog::Read(in, ScriptedRun::Fps);
}

// A run that crashes says where, on stderr (backtrace's first load made before the run).
const char* crashLabel = "";
void ReportCrash(int signal) {
    char header[128];
    const int length = std::snprintf(header, sizeof header, "--- %s ended by signal %d at:\n", crashLabel, signal);
    if (write(STDERR_FILENO, header, static_cast<std::size_t>(length)) < 0) {}
    void* frames[48];
    backtrace_symbols_fd(frames, backtrace(frames, 48), STDERR_FILENO);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
void ReportCrashes(const char* label) {
    crashLabel = label;
    void* warm[1];
    backtrace(warm, 1);
    for (const int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, ReportCrash);
}

// The child's side: plays the script and writes what it took.
int PlayInThisProcess(int argc, char** argv) {
    if (argc < 5) {
        std::fputs("usage: week_bench --play LABEL SCRIPT FIGURES PROGRAM_OPTION...\n", stderr);
        return 2;
    }
    const char* label = argv[2];
    ReportCrashes(label);
    try {
        Platform::DeviceScript script = Platform::DeviceScript::Load(argv[3]);
        const Spyglade::CommandLine options = Spyglade::CommandLine::Parse(std::vector<std::string>(argv + 5, argv + argc));
        std::unique_ptr<AllocationTrace> tracer;
        const char* trace = std::getenv("WEEK_BENCH_TRACE");
        if (trace && std::atoi(trace) > 0) tracer = std::make_unique<AllocationTrace>(std::atoi(trace), label);
        int frame = 0;
        LevelPhase levelPhase;
        const auto phaseOf = [&] {
            const FramePhase phase = levelPhase();
            if (tracer) tracer->NextFrame(phase, ++frame / ScriptedRun::Fps);
            return phase;
        };
        FrameLog log(ScriptedRun::FramesUntilQuit(script) * 2, ScriptedRun::Fps);
        const ScriptedRun::Figures figures = ScriptedRun::Play(options, script, log, phaseOf);
        tracer.reset();
        WriteFigures(argv[4], figures, log);
        if (!figures.Quit()) {
            std::fprintf(stderr, "week_bench: %s did not reach its quit in %d frames\n", label, figures.limit);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "week_bench: %s: %s\n", label, error.what());
        return 1;
    }
    return 0;
}

// ---- The parent's side

// The "Level complete." lines of the run's log in the data folder.
int LevelsCompleted(const fs::path& data) {
    std::ifstream log(data / "kivologs/kivo_logs.log");
    int completed = 0;
    for (std::string line; std::getline(log, line);) completed += line.find("] Level complete.") != std::string::npos;
    return completed;
}

// Plays the script (written to folder/LABEL.script) in a child process with the program's
// options; throws std::runtime_error when the run fails.
PlayedRun PlayInChild(const std::string& label, const std::string& script, const fs::path& folder, const fs::path& data,
                      std::vector<std::string> options, const std::vector<std::string>& environment) {
    const fs::path scriptPath = folder / (label + ".script");
    const fs::path figuresPath = folder / (label + ".figures");
    {
        std::ofstream out(scriptPath);
        out << script;
        if (!out) throw std::runtime_error("cannot write " + scriptPath.string());
    }
    std::vector<std::string> arguments{"--play", label, scriptPath.string(), figuresPath.string(), "--data-dir", data.string()};
    arguments.insert(arguments.end(), std::make_move_iterator(options.begin()), std::make_move_iterator(options.end()));
    PlayedRun run;
    run.process = ChildRun::RunSelf(arguments, RunTimeoutSeconds, environment);
    if (!run.process.Succeeded()) throw std::runtime_error(label + ": " + run.process.error);
    ReadFigures(figuresPath, run);
    run.levelsCompleted = LevelsCompleted(data);
    return run;
}

// The frames over the budget outside loads of a run, to stderr.
void ListSlowFrames(const std::string& label, const FrameLog& log) {
    for (const auto& [at, ms] : log.SlowFramesOutsideLoads(64))
        std::fprintf(stderr, "--- %s: slow frame at %.3f s: %.1f ms\n", label.c_str(), at, ms);
}

// A run's counters beside FrameLog's: its time's parts, its CPU, its process.
void ReportRun(benchmark::State& state, const PlayedRun& run) {
    const ScriptedRun::Figures& f = run.figures;
    state.counters["game_s"] = f.gameSeconds;
    state.counters["main_cpu_s"] = f.mainCpuSeconds;
    state.counters["startup_s"] = f.startupSeconds;
    state.counters["frames_s"] = f.framesSeconds;
    state.counters["paced_wait_s"] = f.PacedWaitSeconds();
    state.counters["background_s"] = f.backgroundSeconds;
    state.counters["web_paced_frames"] = f.webPacedFrames;
    state.counters["capture_paced_frames"] = f.capturePacedFrames;
    state.counters["process_wall_s"] = run.process.wallSeconds;
    state.counters["process_cpu_s"] = run.process.cpuSeconds;
    state.counters["levels_completed"] = run.levelsCompleted;
}

// The week: its servers, its folder and its seven days played in order.
struct PlayedWeek {
    std::vector<PlayedRun> days;
    int peerRequests = 0;
    int contentRequests = 0;
    std::string error;
};

PlayedWeek PlayWeek() {
    PlayedWeek week;
    try {
        TemporaryFolder folder("week-bench");
        const fs::path data = folder.Path() / "data";
        fs::create_directories(data);
        Spyglade::Tools::PeerServer peer(0, folder.Path() / "peer-state");
        peer.Set("geo-country", "DE");
        peer.Set("geo-region", "BY");
        Testing::LoopbackHttpServer content;
        content.ServeFolder(SPYGLADE_CONTENT_DIR "/server");
        const std::string peerUrl = peer.BaseUrl();
        const std::string contentUrl = content.Url("");
        for (const Spyglade::Tools::WeekDay& day : WeekDays()) {
            std::vector<std::string> options = WeekArguments;
            for (const std::string& option : {std::string("--peer-url"), peerUrl, std::string("--content-url"), contentUrl})
                options.push_back(option);
            for (std::string& option : Spyglade::Tools::WeekScript::HeaderOptions(day.script)) options.push_back(std::move(option));
            week.days.push_back(PlayInChild(day.name, day.script, folder.Path(), data, options, WeekEnvironment));
            ListSlowFrames(day.name, week.days.back().log);
        }
        week.peerRequests = static_cast<int>(peer.Http().Answers().size());
        week.contentRequests = static_cast<int>(content.Answers().size());
        peer.Http().Stop();
        content.Stop();
    } catch (const std::exception& error) {
        week.error = error.what();
    }
    return week;
}

// Played once, by whichever of the week's benchmarks comes first.
std::optional<PlayedWeek> playedWeek;
const PlayedWeek& Week() {
    if (!playedWeek) playedWeek = PlayWeek();
    return *playedWeek;
}

void BM_Week(benchmark::State& state) {
    for (auto _ : state) {
        const PlayedWeek& week = Week();
        if (!week.error.empty()) {
            state.SkipWithError(week.error.c_str());
            return;
        }
        PlayedRun total;
        for (const PlayedRun& day : week.days) {
            total.log.Append(day.log);
            ScriptedRun::Figures& f = total.figures;
            f.wallSeconds += day.figures.wallSeconds;
            f.startupSeconds += day.figures.startupSeconds;
            f.framesSeconds += day.figures.framesSeconds;
            f.backgroundSeconds += day.figures.backgroundSeconds;
            f.mainCpuSeconds += day.figures.mainCpuSeconds;
            f.gameSeconds += day.figures.gameSeconds;
            f.allocations += day.figures.allocations;
            f.frames += day.figures.frames;
            f.webPacedFrames += day.figures.webPacedFrames;
            f.capturePacedFrames += day.figures.capturePacedFrames;
            total.process.wallSeconds += day.process.wallSeconds;
            total.process.cpuSeconds += day.process.cpuSeconds;
            total.levelsCompleted += day.levelsCompleted;
        }
        state.SetIterationTime(total.figures.wallSeconds);
        total.log.Report(state, total.figures.allocations);
        ReportRun(state, total);
        state.counters["peer_requests"] = week.peerRequests;
        state.counters["content_requests"] = week.contentRequests;
    }
}
BENCHMARK(BM_Week)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// Day N of the week played by BM_Week (the week is played here when that is filtered out).
void BM_WeekDay(benchmark::State& state) {
    for (auto _ : state) {
        const PlayedWeek& week = Week();
        const auto day = static_cast<std::size_t>(state.range(0) - 1);
        if (day >= week.days.size()) {
            state.SkipWithError(week.error.empty() ? "the week has no such day" : week.error.c_str());
            return;
        }
        const PlayedRun& run = week.days[day];
        state.SetIterationTime(run.figures.wallSeconds);
        run.log.Report(state, run.figures.allocations);
        ReportRun(state, run);
    }
}
BENCHMARK(BM_WeekDay)->DenseRange(1, 7)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// The week's frames; without the week, the frames its scripts' times ask for.
void BM_EmptyEngine(benchmark::State& state) {
    int frames = 0;
    if (playedWeek && playedWeek->error.empty())
        for (const PlayedRun& day : playedWeek->days) frames += day.figures.frames;
    if (frames == 0)
        for (const Spyglade::Tools::WeekDay& day : WeekDays()) frames += FramesUntilQuit(day.script, day.name);
    ScriptedRun::RunEmptyEngine(state, "week-empty", frames);
}
BENCHMARK(BM_EmptyEngine)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

int firstLevelsFrames = 0;
bool firstLevelsFailed = false;

// Levels 1 to 3 in one run, offline, in a fresh data folder: the earlier week benchmark's play.
void BM_FirstLevels(benchmark::State& state) {
    for (auto _ : state) {
        try {
            TemporaryFolder folder("week-bench-first-levels");
            const PlayedRun run =
                PlayInChild("first-levels", FirstLevelsScript(), folder.Path(), folder.Path() / "data", FirstLevelsArguments, {});
            ListSlowFrames("first-levels", run.log);
            firstLevelsFrames = run.figures.frames;
            state.SetIterationTime(run.figures.wallSeconds);
            run.log.Report(state, run.figures.allocations);
            ReportRun(state, run);
        } catch (const std::exception& error) {
            firstLevelsFailed = true;
            state.SkipWithError(error.what());
            return;
        }
    }
}
BENCHMARK(BM_FirstLevels)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_EmptyEngineFirstLevels(benchmark::State& state) {
    const int frames = firstLevelsFrames > 0 ? firstLevelsFrames : FramesUntilQuit(FirstLevelsScript(), "(first levels)");
    ScriptedRun::RunEmptyEngine(state, "first-levels-empty", frames);
}
BENCHMARK(BM_EmptyEngineFirstLevels)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--play") return PlayInThisProcess(argc, argv);
    const int status =
        RatioReporter::Main(argc, argv, {{"BM_Week", "BM_EmptyEngine"}, {"BM_FirstLevels", "BM_EmptyEngineFirstLevels"}});
    // A run that could not be played fails the program, not only its rows.
    return status != 0 || firstLevelsFailed || (playedWeek && !playedWeek->error.empty()) ? 1 : status;
}
