#pragma once
// Starts the whole SDK. The engine runs three phases at its load-time entry points: the splash
// phase (before the splash screen), the early phase (before the first scene loads) and the late
// phase (after it); the privacy part runs the post-privacy phase once the first consent request
// ends (the late phase runs it on platforms other than Android and iPhone). Each step runs through
// Try, so a broken service is logged and reported and never stops the steps after it.
//
// The loader hold keeps the game on its loading screen. Its task (LoadingProcess, a routine on the
// routine manager) starts once, when the privacy part asks (StartLoadingProcess), or at the end of
// the late phase if it has not started by then. It counts unpaused realtime in LoadingTime and
// ends on the first tested frame at which LoadingTime exceeds MaxInitialWaitTime, or the device is
// offline and more than 1 s is counted, or privacy no longer holds, the remote configuration has a
// fetch result and no identity or cloud-data request runs. It then calls the completion listeners
// in order, each isolated, while LoaderHoldRequired() is still true, and clears the hold; a
// listener added after that runs inside its add. The hold is cleared even when a listener's
// failure is rethrown (development builds); the failure still reaches the engine's console.
//
// Main thread only, apart from IsDebug, which any thread may read.

#include <atomic>
#include <span>

#include "platform/task/Routine.h"
#include "platform/task/RoutineHandle.h"
#include "sdk/core/internal/StartupStep.h"
#include "sdk/core/tools/internal/ListenerList.h"

namespace Velmo::Ostrel::Core::Internal {

class Initializer {
public:
    Initializer() = delete;

    static void SplashInitializeSystems();
    static void EarlyInitializeSystems();
    static void LateInitializeSystems();
    static void PostPrivacyInitializeSystems();

    // Runs the step; an exception is logged under "DATA" as "<declaring type>.<method> method is
    // broken:", a line break and the exception text, reported to analytics, and not passed on.
    static void Try(const StartupStep& step);

    static void StartLoadingProcess();
    static Platform::Routine LoadingProcess();
    static bool LoaderHoldRequired() { return _LoaderHoldRequired; }
    // A null listener after the hold is ignored.
    static void AddLoaderHoldCompletedListener(const Tools::Internal::Action& listener);
    static void RemoveLoaderHoldCompletedListener(const Tools::Internal::Action& listener);

    static bool IsDebug() { return _IsDebug.load(std::memory_order_acquire); }
    static bool PostPrivacySystemsInitialized() { return _PostPrivacySystemsInitialized; }
    static float MaxInitialWaitTime() { return _MaxInitialWaitTime; }
    // Stores the larger of the value and 5 seconds.
    static void SetMaxInitialWaitTime(float seconds);
    static float LoadingTime() { return _LoadingTime; }

    // The steps of each phase, in the order they run.
    static std::span<const StartupStep> SplashSteps();
    static std::span<const StartupStep> EarlySteps();
    static std::span<const StartupStep> LateSteps();
    static std::span<const StartupStep> PostPrivacySteps();
    // The late phase's first step, run in admin mode only.
    static const StartupStep& DebugConsoleStep();

    // Back to a fresh process's state, the SDK's services included (tests run many in one process).
    static void ResetForTests();
    // The part of it that the lifecycle and the device bridge hold (a test of those alone).
    static void ResetLifecycleForTests();
    // The device bridge's part alone (a test's restart of the engine as a new process).
    static void ResetDeviceBridgeForTests();
    // Remote configuration, analytics with its sampling, attribution, the social network and the
    // data services over them, with the revenue tracking they listen to.
    static void ResetDataServicesForTests();
    // The native services: alerts, notifications, push messaging, the tracking prompt, shortcuts.
    static void ResetNativeServicesForTests();
    // Revenue tracking, the offline ad penalty, the banner settings and the bottom area.
    static void ResetMonetizationForTests();
private:
    static bool LoaderHoldEnds(bool privacyHoldRequired);
    static void CompleteLoaderHold();

    static inline bool _PostPrivacySystemsInitialized = false;
    static inline std::atomic<bool> _IsDebug{false};
    static inline float _MaxInitialWaitTime = 6.0f;
    static inline bool _LoaderHoldRequired = true;
    static inline float _LoadingTime = 0.0f;
    static inline Platform::RoutineHandle _LoadingProcessRoutine;
    static inline Tools::Internal::ListenerList<> _OnLoaderHoldCompleted;
};

}  // namespace Velmo::Ostrel::Core::Internal
