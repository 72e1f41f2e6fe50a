/*
 * Runs the frames of the one engine a process may hold. RunFrame moves the clock on, derives the
 * frame's times from it and walks a tree of loop steps; the steps are plain functions that find
 * the engine again through Engine::Instance and drive input, audio, scenes, continuations and
 * rendering. The constructor claims the process-wide slot and resets the shared device state
 * before it builds its own parts, and the destructor waits for other threads before it takes them
 * down. Exceptions from loop steps, entry points and application events end in ReportEscaped, so
 * the frame or call goes on.
 */
#include "platform/app/Engine.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "platform/android/ActivityStarts.h"
#include "platform/android/AndroidPackageManager.h"
#include "platform/android/AndroidDialogs.h"
#include "platform/android/AndroidSettings.h"
#include "platform/android/AndroidWindow.h"
#include "platform/android/AndroidUiThread.h"
#include "platform/android/CoreLib.h"
#include "platform/android/JavaThread.h"
#include "platform/android/MusicChecker.h"
#include "platform/android/notifications/NotificationCenter.h"
#include "platform/app/Debug.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioTimeline.h"
#include "platform/imgui/GuiSystem.h"
#include "platform/input/Input.h"
#include "platform/input/InputDevice.h"
#include "platform/lang/PseudoRandom.h"
#include "platform/loop/LoopPhases.h"
#include "platform/net/WebRequestService.h"
#include "platform/object/Exceptions.h"
#include "platform/render/SceneRenderer.h"
#include "platform/profiling/FrameTimingManager.h"
#include "platform/profiling/ProfilerCounter.h"
#include "platform/render/Screen.h"
#include "platform/resources/ResourceCache.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/ThreadPool.h"
#include "platform/vendors/SimulatedVendor.h"

namespace Platform {

namespace {
std::atomic<Engine*> currentEngine{nullptr};

// Fixed steps run at most this often per frame, so a long stall cannot snowball.
constexpr int MaxFixedStepsPerFrame = 16;

// Each phase gets its own instantiation and so its own function: a step carries no data that could
// name its phase, and SetLoop and RunSystem tell steps apart by their function.
template <Loop::Phase P>
void RunContinuations() {
    Engine& engine = Engine::Instance();
    engine.Continuations().Run(P, engine.TimeData().frameCount);
}

void RunStart() { Engine::Instance().Scenes().RunStart(); }
void RunUpdate() { Engine::Instance().Scenes().RunUpdate(); }
void RunLateUpdate() { Engine::Instance().Scenes().RunLateUpdate(); }
void RunFixedUpdate() { Engine::Instance().Scenes().RunFixedUpdate(); }
void RunDestroy() { Engine::Instance().Scenes().FlushDeferredDestroys(); }
// Takes unscaled time, as the audio step does, so that both go on while a timeScale of 0 holds the
// game's time still.
void RunInput() { Detail::InputDevice::Current().BeginFrame(Engine::Instance().TimeData().unscaledTime); }
void RunAudio() { AudioDevice::Current().Advance(Engine::Instance().TimeData().unscaledDeltaTime); }
// The immediate-mode passes run in the render step, just before the frame they draw into.
void RunRender() {
    Imgui::GuiSystem::Current().RunFrame();
    SceneRenderer::Current().RenderFrame();
}

// The device's pointers, sounds and vendors, the resources loaded and a test's fixed random
// seeds belong to one engine's run: a new engine starts them afresh.
void ResetDevices() {
    PseudoRandom::SetSeedForTests(std::nullopt);
    Detail::InputDevice::Current().Reset();
    Vendors::SimulatedVendor::ResetAll();
    MusicChecker::Reset();
    ActivityStarts::Reset();
    AndroidPackageManager::Reset();
    AndroidDialogs::Reset();
    AndroidSettings::Reset();
    AndroidWindow::Reset();
    Notifications::NotificationCenter::Reset();
    CoreLib::Reset();
    AudioDevice::Current().Reset();
    AudioTimeline::Clear();
    SceneRenderer::Current().Reset();
    Imgui::GuiSystem::Current().Reset();
    Detail::ResourceCache::Current().Reset();
    ProfilerCounter::Reset();
    FrameTimingManager::Reset();
}

// T serves only as the step's type tag. The step gets no subSystemList, which makes it a leaf for
// RunSystem.
template <typename T>
PlayerLoopSystem Step(void (*function)()) {
    PlayerLoopSystem step;
    step.type = TypeId::Of<T>();
    step.updateDelegate = function;
    return step;
}

// A phase has no delegate of its own, so running it means running its steps in list order.
template <typename PhaseType>
PlayerLoopSystem PhaseEntry(std::vector<PlayerLoopSystem> steps) {
    PlayerLoopSystem phase;
    phase.type = TypeId::Of<PhaseType>();
    phase.subSystemList = std::move(steps);
    return phase;
}
}  // namespace

const char* Loop::PhaseName(Phase phase) {
    switch (phase) {
        case Phase::Initialization: return "Initialization";
        case Phase::EarlyUpdate: return "EarlyUpdate";
        case Phase::FixedUpdate: return "FixedUpdate";
        case Phase::PreUpdate: return "PreUpdate";
        case Phase::Update: return "Update";
        case Phase::PreLateUpdate: return "PreLateUpdate";
        case Phase::PostLateUpdate: return "PostLateUpdate";
        case Phase::EndOfFrame: return "EndOfFrame";
    }
    // Reached by a value that has no case above.
    return "Unknown";
}

// Members are initialised in the order of their declaration, so _options must stay declared ahead
// of _reachable and _absoluteURL: both read the member, as the parameter has been moved from by
// then.
Engine::Engine(EngineOptions options)
    : _options(std::move(options)), _mainThread(std::this_thread::get_id()), _reachable(_options.device.reachable),
      _absoluteURL(_options.launchURL) {
    Engine* expected = nullptr;
    if (!currentEngine.compare_exchange_strong(expected, this))
        throw InvalidOperationException("An engine already exists in this process.");
    // Comes after the claim, so that a second engine, which throws above, leaves the devices of
    // the running one untouched.
    ResetDevices();
    Screen::Reset(_options.screen, _options.device.autoRotate);
    // Needs Screen::Reset before it, since it starts from the orientation the screen settled on.
    // The cast relies on both enumerations using the same numbers.
    Input::ResetDeviceOrientation(static_cast<DeviceOrientation>(Screen::Orientation()));
    if (_options.realClock) {
        _clock = std::make_unique<RealClock>();
    } else {
        auto manual = std::make_unique<ManualClock>();
        // A view of the clock that _clock owns. RunFrame also takes a non-null pointer here as the
        // sign that the caller sets the pace.
        _manualClock = manual.get();
        _clock = std::move(manual);
    }
    if (!_options.persistentDataPath.empty()) std::filesystem::create_directories(_options.persistentDataPath);
    _scenes = std::make_unique<SceneManager>();
    _webRequests = std::make_unique<WebRequestService>();
    _loop = std::make_shared<const PlayerLoopSystem>(BuildDefaultLoop());
}

Engine::~Engine() {
    // Work on the thread pool may still read what the engine holds (a level read from its
    // resources, say), and so may the device's Java side answering a call or its UI thread
    // drawing a dialog: all end first, however the engine's owner came to end.
    ThreadPool::Shared().WaitIdle(30.0);
    JavaThread::WaitIdle(30.0);
    AndroidUiThread::WaitIdle(30.0);
    // Runs while the slot, the continuations and the web requests are still there, so whatever the
    // destruction calls can still reach the engine.
    _scenes->DestroyAll();
    // Requests waiting for completion end here (their completions never run); then their
    // transfers are joined.
    _continuations.Clear();
    _webRequests->Shutdown();
    _scenes.reset();
    // Instance answers until here, also while the scenes are torn down; from here on a new engine
    // can claim the slot.
    currentEngine.store(nullptr);
}

// For callers that cannot do without an engine; TryInstance returns null instead of throwing.
Engine& Engine::Instance() {
    Engine* engine = currentEngine.load(std::memory_order_acquire);
    if (!engine) throw InvalidOperationException("No engine is running.");
    return *engine;
}

Engine* Engine::TryInstance() { return currentEngine.load(std::memory_order_acquire); }

// List order is execution order. Input and audio come before the scene callbacks, fixed steps
// before Start and Update, and Start before Update. EndOfFrame continuations follow the rendering,
// and deferred destruction comes last, so objects marked during the frame are still there when it
// is drawn.
PlayerLoopSystem Engine::BuildDefaultLoop() {
    using namespace Loop;
    using P = Loop::Phase;
    PlayerLoopSystem root;
    root.subSystemList = std::vector<PlayerLoopSystem>{
        PhaseEntry<Initialization>({Step<Initialization::UpdateInput>(&RunInput),
                                    Step<Initialization::UpdateAudio>(&RunAudio),
                                    Step<ScheduledContinuations>(&RunContinuations<P::Initialization>)}),
        PhaseEntry<EarlyUpdate>({Step<ScheduledContinuations>(&RunContinuations<P::EarlyUpdate>)}),
        PhaseEntry<FixedUpdate>({Step<ScheduledContinuations>(&RunContinuations<P::FixedUpdate>),
                                 Step<FixedUpdate::ScriptRunBehaviourFixedUpdate>(&RunFixedUpdate)}),
        PhaseEntry<PreUpdate>({Step<ScheduledContinuations>(&RunContinuations<P::PreUpdate>)}),
        PhaseEntry<Update>({Step<Update::ScriptRunBehaviourStart>(&RunStart),
                            Step<Update::ScriptRunBehaviourUpdate>(&RunUpdate),
                            Step<ScheduledContinuations>(&RunContinuations<P::Update>)}),
        PhaseEntry<PreLateUpdate>({Step<PreLateUpdate::ScriptRunBehaviourLateUpdate>(&RunLateUpdate),
                                   Step<ScheduledContinuations>(&RunContinuations<P::PreLateUpdate>)}),
        PhaseEntry<PostLateUpdate>({Step<ScheduledContinuations>(&RunContinuations<P::PostLateUpdate>),
                                    Step<PostLateUpdate::RenderFrame>(&RunRender),
                                    Step<PostLateUpdate::EndOfFrame>(&RunContinuations<P::EndOfFrame>),
                                    Step<PostLateUpdate::DestroyDeferredObjects>(&RunDestroy)}),
    };
    return root;
}

std::shared_ptr<const PlayerLoopSystem> Engine::CurrentLoop() const { return _loop; }

namespace {
// Flattens the tree, parent before children; a system without a delegate adds only what its
// children hold.
void CollectSteps(const PlayerLoopSystem& system, std::vector<UpdateFunction>& steps) {
    if (system.updateDelegate) steps.push_back(system.updateDelegate);
    if (system.subSystemList)
        for (const PlayerLoopSystem& child : *system.subSystemList) CollectSteps(child, steps);
}
}  // namespace

void Engine::SetLoop(const PlayerLoopSystem& loop) {
    // The running frame keeps walking its old loop, so steps missing from the new one are listed
    // for RunSystem to skip. If a frame of A, B, C has A set the loop A, C, D, then B is skipped,
    // C still runs and D first runs in the next frame. A step put back by a second call stays
    // skipped until the frame ends.
    if (_inFrame) {
        std::vector<UpdateFunction> before, after;
        CollectSteps(*_loop, before);
        CollectSteps(loop, after);
        for (const UpdateFunction& step : before)
            if (std::find(after.begin(), after.end(), step) == after.end()) _removedThisFrame.push_back(step);
    }
    // Replaces the pointer and leaves the old tree as it is, so RunFrame's snapshot and callers of
    // CurrentLoop keep a valid loop.
    _loop = std::make_shared<const PlayerLoopSystem>(loop);
}

void Engine::ReportEscaped(std::exception_ptr error) { Debug::LogException(error); }

void Engine::RunEntryPoints(RuntimeInitializeLoadType phase) {
    for (const EntryPoint& entry : EntryPointRegistry::InPhase(phase)) {
        // The try sits inside the loop so that one failing entry point does not keep the later
        // ones from running.
        try {
            entry.function();
        } catch (...) {
            ReportEscaped(std::current_exception());
        }
    }
}

// The first three phases run before the first scene is loaded. The closing report calls
// ReportFocus directly because SetFocus returns early when the value has not changed.
void Engine::Start(const std::string& firstScene) {
    RunEntryPoints(RuntimeInitializeLoadType::AfterAssembliesLoaded);
    RunEntryPoints(RuntimeInitializeLoadType::BeforeSplashScreen);
    RunEntryPoints(RuntimeInitializeLoadType::BeforeSceneLoad);
    _scenes->LoadFirstScene(firstScene);
    RunEntryPoints(RuntimeInitializeLoadType::AfterSceneLoad);
    // A device reports the focus the app starts with, as it reports every later change.
    if (_focused) ReportFocus(true);
}

void Engine::BeginFrameTime(double unscaledDelta) {
    // Keeps unscaledTime from running backwards. With a delta of 0.02 and a timeScale of 0.5,
    // unscaledTime gains 0.02 and time 0.01.
    if (unscaledDelta < 0) unscaledDelta = 0;
    _time.frameCount += 1;
    _time.unscaledDeltaTime = unscaledDelta;
    _time.unscaledTime += unscaledDelta;
    _time.deltaTime = unscaledDelta * _time.timeScale;
    _time.time += _time.deltaTime;
}

// Counts the steps that fit and moves fixedTime on before the first of them runs. With a fixed
// step of 0.02, fixedTime at 0 and time at 0.05, it returns 2 and leaves fixedTime at 0.04; the
// remaining 0.01 counts towards a later frame.
int Engine::DueFixedSteps() {
    int steps = 0;
    // The small tolerance lets a step count as due when rounding leaves the sum of many deltas
    // just short of it.
    while (_time.fixedTime + _time.fixedDeltaTime <= _time.time + 1e-9 && steps < MaxFixedStepsPerFrame) {
        _time.fixedTime += _time.fixedDeltaTime;
        ++steps;
    }
    // At the limit the backlog is dropped. A stall of 1 second with steps of 0.02 owes 50: 16 run,
    // and the other 34 are never made up.
    if (steps == MaxFixedStepsPerFrame) _time.fixedTime = _time.time;
    return steps;
}

// Runs a system's own delegate, then its children in order. Skipping a removed delegate does not
// skip the children; each is checked by itself.
void Engine::RunSystem(const PlayerLoopSystem& system) {
    if (system.updateDelegate &&
        (_removedThisFrame.empty() ||
         std::find(_removedThisFrame.begin(), _removedThisFrame.end(), system.updateDelegate) == _removedThisFrame.end())) {
        try {
            system.updateDelegate();
        } catch (...) {
            // A failing hook ends its own call only; the frame goes on.
            ReportEscaped(std::current_exception());
        }
    }
    if (!system.subSystemList) return;
    static const TypeId fixedUpdate = TypeId::Of<Loop::FixedUpdate>();
    for (const PlayerLoopSystem& child : *system.subSystemList) {
        // The type tag decides the repetition, so a custom loop gets fixed steps only through a
        // child tagged FixedUpdate. The whole phase repeats, its continuations included, and a
        // frame with no step due leaves it out.
        int times = child.type == fixedUpdate ? DueFixedSteps() : 1;
        for (int i = 0; i < times; ++i) RunSystem(child);
    }
}

// deltaSeconds counts only with a manual clock; a real clock is read instead and the argument
// ignored.
void Engine::RunFrame(double deltaSeconds) {
    double now;
    if (_manualClock) {
        _manualClock->Advance(deltaSeconds);
        now = _manualClock->Now();
    } else {
        now = _clock->Now();
    }
    // A real clock's first frame has no earlier frame to measure from, so its delta is 0 and the
    // time spent starting up does not enter the game's time.
    double delta = _time.frameCount == 0 && !_manualClock ? 0.0 : now - _lastFrameRealtime;
    _lastFrameRealtime = now;
    BeginFrameTime(delta);
    std::shared_ptr<const PlayerLoopSystem> loop = _loop;  // the frame's snapshot
    _inFrame = true;
    // Times the loop's steps alone, on a steady clock, so the figure is real work even when a
    // manual clock sets the frame's length.
    const auto started = std::chrono::steady_clock::now();
    RunSystem(*loop);
    const auto took = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - started);
    _inFrame = false;
    _removedThisFrame.clear();
    ProfilerCounter::EndFrame(_time.frameCount, took.count());
    // Nanoseconds to milliseconds: 16,000,000 becomes 16.0.
    FrameTimingManager::EndFrame(static_cast<double>(took.count()) * 1e-6);
}

void Engine::RunFrames(int count, double deltaSeconds) {
    for (int i = 0; i < count; ++i) RunFrame(deltaSeconds);
}

void Engine::SetFocus(bool hasFocus) {
    if (_focused == hasFocus) return;
    // Stored before the report, so a handler that sets the same focus again returns at once.
    _focused = hasFocus;
    ReportFocus(hasFocus);
}

void Engine::ReportFocus(bool hasFocus) {
    _scenes->SendApplicationFocus(hasFocus);
    try {
        Application::FocusChanged.Invoke(hasFocus);
    } catch (...) {
        ReportEscaped(std::current_exception());
    }
}

// Repeated values are ignored, so the scenes hear of changes only. RunFrame does not read _paused:
// frames asked for during a pause still run.
void Engine::SetPause(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    _scenes->SendApplicationPause(paused);
}

// The stored URL changes before the event, so handlers already find the new one there. Opening the
// same link twice raises the event twice.
void Engine::OpenDeepLink(std::string url) {
    _absoluteURL = std::move(url);
    // A handler may open another link meanwhile.
    const std::string link = _absoluteURL;
    try {
        Application::DeepLinkActivated.Invoke(link);
    } catch (...) {
        ReportEscaped(std::current_exception());
    }
}

void Engine::Quit() {
    // The exchange lets exactly one call through, whichever thread it comes from, and a handler
    // that calls Quit again returns here.
    if (_quitting.exchange(true)) return;
    _scenes->SendApplicationQuit();
    try {
        Application::Quitting.Invoke();
    } catch (...) {
        ReportEscaped(std::current_exception());
    }
}

}  // namespace Platform
