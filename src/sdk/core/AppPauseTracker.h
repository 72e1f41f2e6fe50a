#pragma once
// The SDK's one record of why the app is paused: the set of causes in force (PauseReason), the set
// before the last change, time stamps of the last pauses and resumes on the engine's realtime, and
// two kinds of listeners, each in a scene-scoped list (emptied at every scene unload, called first)
// and a lasting one: state listeners hear the set become non-empty (true) or empty (false), reason
// listeners hear every accepted change with its cause. Every call goes through SafeInvoke.
//
// NotifyPause refuses None and a cause with any bit already in force; NotifyResume refuses a
// cause with no bit in force. Refusals change nothing and are logged as errors under "LCYCLE".
//
// Init makes the tracker follow the operating system's pause as the host object relays it: a
// pause with nothing in force adds Unknown; one while an SDK cause is in force is absorbed by it.
// A resume removes Unknown one frame later (so code of the resuming frame still sees the pause),
// unless the app was paused again meanwhile. Adding a listener twice registers it twice.
//
// Main thread only.

#include <string>

#include "sdk/core/PauseReason.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"

namespace Velmo::Ostrel::Core {

class AppPauseTracker {
public:
    using StateListener = Tools::Internal::Listener<bool>;
    using ReasonListener = Tools::Internal::Listener<Core::PauseReason, bool>;

    AppPauseTracker() = delete;

    // The early start-up step: clears the set, stamps the user and internal times with now,
    // follows the host's pause relay and empties the scene-scoped lists at every scene unload.
    static void Init();

    static void NotifyPause(Core::PauseReason reason);
    static void NotifyResume(Core::PauseReason reason);

    static bool IsPaused() { return _PauseReason != Core::PauseReason::None; }
    static Core::PauseReason PauseReason() { return _PauseReason; }
    static Core::PauseReason PreviousPauseReason() { return _PreviousPauseReason; }
    static bool IsPausedByUser() { return HasAny(_PauseReason, Core::PauseReason::Unknown); }
    static bool IsPausedInternally() { return HasAny(_PauseReason, Core::PauseReason::Internal); }

    // Realtime seconds since the matching stamp; the any-cause stamps are 0 until the first one.
    static float TimeSinceLastUserPause() { return Since(_LastUserPauseTime); }
    static float TimeSinceLastUserResume() { return Since(_LastUserResumeTime); }
    static float TimeSinceLastInternalPause() { return Since(_LastInternalPauseTime); }
    static float TimeSinceLastInternalResume() { return Since(_LastInternalResumeTime); }
    static float TimeSinceLastPause() { return Since(_LastPauseTime); }
    static float TimeSinceLastResume() { return Since(_LastResumeTime); }

    static void AddPauseStateChangedListener(const StateListener& listener) { _OnPauseStateChanged.Add(listener); }
    static void RemovePauseStateChangedListener(const StateListener& listener) {
        _OnPauseStateChanged.Remove(listener);
    }
    static void AddPersistentPauseStateChangedListener(const StateListener& listener) {
        _OnPauseStateChangedPersistent.Add(listener);
    }
    static void RemovePersistentPauseStateChangedListener(const StateListener& listener) {
        _OnPauseStateChangedPersistent.Remove(listener);
    }
    static void AddPauseReasonChangedListener(const ReasonListener& listener) { _OnPauseReasonChanged.Add(listener); }
    static void RemovePauseReasonChangedListener(const ReasonListener& listener) {
        _OnPauseReasonChanged.Remove(listener);
    }
    static void AddPersistentPauseReasonChangedListener(const ReasonListener& listener) {
        _OnPauseReasonChangedPersistent.Add(listener);
    }
    static void RemovePersistentPauseReasonChangedListener(const ReasonListener& listener) {
        _OnPauseReasonChangedPersistent.Remove(listener);
    }

    // "\npause reason: " ..., "\nprevious pause reason: " ..., then the seconds since the last
    // user and internal pauses and resumes.
    static std::string GetServiceLog();

    // Back to the state of a fresh process, listeners gone (tests that share one process).
    static void ResetForTests();

private:
    static float Since(float stamp);
    static float Now();
    // The host's relay of the operating system's pause.
    static void OnApplicationPause(bool paused);
    static void ClearSceneListeners();
    static void Notify(Core::PauseReason reason, bool paused);

    static inline Core::PauseReason _PauseReason = Core::PauseReason::None;
    static inline Core::PauseReason _PreviousPauseReason = Core::PauseReason::None;
    static inline float _LastUserPauseTime = 0;
    static inline float _LastUserResumeTime = 0;
    static inline float _LastInternalPauseTime = 0;
    static inline float _LastInternalResumeTime = 0;
    static inline float _LastPauseTime = 0;
    static inline float _LastResumeTime = 0;
    // Counts the operating system's pauses, so a delayed resume knows whether one came after it.
    static inline unsigned _OsPauseCount = 0;
    static inline Tools::Internal::ListenerList<bool> _OnPauseStateChanged;
    static inline Tools::Internal::ListenerList<bool> _OnPauseStateChangedPersistent;
    static inline Tools::Internal::ListenerList<Core::PauseReason, bool> _OnPauseReasonChanged;
    static inline Tools::Internal::ListenerList<Core::PauseReason, bool> _OnPauseReasonChangedPersistent;
};

}  // namespace Velmo::Ostrel::Core
