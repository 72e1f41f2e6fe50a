#pragma once
// The engine: one per process at a time (tests make a fresh one per test). It owns the scenes, the
// frame loop, time and the work queued for frame phases, runs the load-time entry points and runs
// frames on its clock: the manual clock by default, the real clock when asked.
//
// A frame: time is taken (frame count + 1, deltas fixed for the frame), then the phases of the
// loop run in order (Loop::Phase); FixedUpdate runs once per fixed step that became due.

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/DeviceProfile.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EntryPoints.h"
#include "platform/loop/PhaseQueue.h"
#include "platform/loop/PlayerLoopSystem.h"
#include "platform/loop/Time.h"
#include "platform/render/ScreenSettings.h"

namespace Platform {

class SceneManager;
class WebRequestService;

struct EngineOptions {
    std::filesystem::path persistentDataPath;
    std::filesystem::path readOnlyDataPath;
    bool realClock = false;
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string version = "1.0.0";
    // The build's identifier (Application::BuildGUID): 32 hexadecimal digits.
    std::string buildGuid = "0f8b3c5d2e7a41c69b1d4e6f8a2c3b5d";
    // The text resources the build writes (version-control texts; see cmake/GitInfo.cmake).
    std::filesystem::path generatedResourcesPath = SPYGLADE_GENERATED_RESOURCES_DIR;
    // A deployment's own resources, looked up before the others: its untracked keys files
    // ("OstrelData.keys.json", "Config/PeerEndpoints.keys.json"); empty: none.
    std::filesystem::path deploymentResourcesPath;
    // The simulated screen at start.
    ScreenSettings screen;
    // What the simulated device reports about itself.
    DeviceProfile device;
    // A development build (Debug::IsDebugBuild); the program makes a release build unless asked.
    bool developmentBuild = false;
};

class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws InvalidOperationException when no engine exists.
    static Engine& Instance();
    static Engine* TryInstance();

    const EngineOptions& Options() const { return _options; }

    // Start-up: the entry points after the assemblies load, before the splash screen and before
    // the first scene, then the first scene loads, then the entry points after it; last, the
    // focus the app starts with is reported (a focus gain, unless SetFocus(false) came first).
    void Start(const std::string& firstScene = "Main");
    void RunEntryPoints(RuntimeInitializeLoadType phase);

    // Runs one frame. On the manual clock the clock first moves by deltaSeconds; on the real clock
    // the delta is the time since the last frame started and the argument is ignored.
    void RunFrame(double deltaSeconds);
    void RunFrames(int count, double deltaSeconds);

    // Application state changes, as the device reports them.
    void SetFocus(bool hasFocus);
    void SetPause(bool paused);
    // The network as the device reports it; it starts as the device profile says.
    void SetReachable(bool reachable) { _reachable.store(reachable, std::memory_order_release); }
    // Sets the quitting flag and tells components and subscribers; frames may still be run.
    void Quit();

    // Application::TargetFrameRate; -1 until set.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    bool IsFocused() const { return _focused; }
    bool IsPaused() const { return _paused; }
    bool IsReachable() const { return _reachable.load(std::memory_order_acquire); }
    bool IsQuitting() const { return _quitting.load(std::memory_order_acquire); }
    bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }

    SceneManager& Scenes() { return *_scenes; }
    PhaseQueue& Continuations() { return _continuations; }
    // Where web requests are served (net/WebRequestService.h).
    WebRequestService& WebRequests() { return *_webRequests; }
    TimeState& TimeData() { return _time; }
    IClock& Clock() { return *_clock; }
    // The manual clock, or nullptr on the real clock.
    ManualClock* Manual() { return _manualClock; }

    std::shared_ptr<const PlayerLoopSystem> CurrentLoop() const;
    void SetLoop(const PlayerLoopSystem& loop);
    static PlayerLoopSystem BuildDefaultLoop();

private:
    void BeginFrameTime(double unscaledDelta);
    void RunSystem(const PlayerLoopSystem& system);
    int DueFixedSteps();
    void ReportEscaped(std::exception_ptr error);
    void ReportFocus(bool hasFocus);

    EngineOptions _options;
    std::unique_ptr<IClock> _clock;
    ManualClock* _manualClock = nullptr;
    std::unique_ptr<SceneManager> _scenes;
    PhaseQueue _continuations;
    std::unique_ptr<WebRequestService> _webRequests;
    TimeState _time;
    double _lastFrameRealtime = 0;
    std::shared_ptr<const PlayerLoopSystem> _loop;
    // The steps taken out of the loop while a frame runs on its snapshot: they are not run again in
    // that frame, as what they call may be gone.
    std::vector<UpdateFunction> _removedThisFrame;
    bool _inFrame = false;
    std::thread::id _mainThread;
    bool _focused = true;
    bool _paused = false;
    int _targetFrameRate = -1;
    std::atomic<bool> _quitting{false};
    std::atomic<bool> _reachable{true};
};

}  // namespace Platform
