/*
 * Tracks why the app is paused as a set of reason flags, and tells listeners when it changes.
 * NotifyPause and NotifyResume add and remove reasons, stamp the time and pass the change to
 * Notify. Pauses reported by the operating system enter through OnApplicationPause under the
 * reason Unknown. The state is shared by the whole program, and Init has to run before system
 * pauses are heard.
 */
#include "sdk/core/AppPauseTracker.h"

#include "platform/lang/FloatText.h"
#include "platform/loop/Time.h"
#include "platform/scene/SceneManager.h"
#include "sdk/core/BaseHostManager.h"
#include "sdk/core/Log.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Core {

namespace {
using Internal::Tag;
using Tools::Internal::ListenerControlExtensions;
}  // namespace

float AppPauseTracker::Now() { return static_cast<float>(Platform::Time::RealtimeSinceStartup()); }

// The stamp must come from Now(): with a stamp of 100 and a clock at 130 the result is 30.
float AppPauseTracker::Since(float stamp) { return Now() - stamp; }

void AppPauseTracker::Init() {
    _PauseReason = Core::PauseReason::None;
    const float now = Now();
    // Starting these at the present makes the times since the last pause or resume count from Init
    // until a first event replaces them.
    _LastUserPauseTime = _LastUserResumeTime = _LastInternalPauseTime = _LastInternalResumeTime = now;
    BaseHostManager::AddPauseListener({"AppPauseTracker.OnApplicationPause", &AppPauseTracker::OnApplicationPause});
    // The handler ignores which scene was unloaded, so unloading any scene drops the listeners
    // that aren't persistent.
    Platform::SceneManager::Current().SceneUnloaded.Add([](Platform::Scene&) { ClearSceneListeners(); });
}

void AppPauseTracker::ClearSceneListeners() {
    _OnPauseStateChanged.Clear();
    _OnPauseReasonChanged.Clear();
}

void AppPauseTracker::NotifyPause(Core::PauseReason reason) {
    if (reason == Core::PauseReason::None) {
        Log::Error(Tag::LIFECYCLE, "Trying to pause with reason None");
        return;
    }
    // One shared flag is enough to refuse the call, so a combined reason is rejected whole if part
    // of it is already in force.
    if (HasAny(_PauseReason, reason)) {
        Log::Error(Tag::LIFECYCLE,
                   "Trying to pause with a reason that was already paused with: " + PauseReasonText(reason));
        return;
    }
    // Keeps the whole earlier set, not just one reason, for the service log.
    _PreviousPauseReason = _PauseReason;
    _PauseReason = _PauseReason | reason;
    const float now = Now();
    (HasAny(reason, Core::PauseReason::Internal) ? _LastInternalPauseTime : _LastUserPauseTime) = now;
    _LastPauseTime = now;
    Log::Info(Tag::LIFECYCLE, "Pause notified with reason: " + PauseReasonText(reason) +
                                  ", final status: " + PauseReasonText(_PauseReason));
    // Comes last, so listeners already see the new set and time stamps.
    Notify(reason, true);
}

void AppPauseTracker::NotifyResume(Core::PauseReason reason) {
    if (!HasAny(_PauseReason, reason)) {
        Log::Error(Tag::LIFECYCLE,
                   "Trying to resume with a reason that was not paused with: " + PauseReasonText(reason));
        return;
    }
    _PreviousPauseReason = _PauseReason;
    // Clears only the given flags: Unknown with Internal, less Internal, leaves Unknown, and the
    // app still counts as paused.
    _PauseReason = _PauseReason & ~reason;
    const float now = Now();
    (HasAny(reason, Core::PauseReason::Internal) ? _LastInternalResumeTime : _LastUserResumeTime) = now;
    _LastResumeTime = now;
    Log::Info(Tag::LIFECYCLE, "Resume notified with reason: " + PauseReasonText(reason) +
                                  ", final status: " + PauseReasonText(_PauseReason));
    Notify(reason, false);
}

// Expects _PauseReason to be updated already. Pausing with Unknown and then Internal reports a
// state change only for the first, since the set then equals the reason passed. Resuming both
// reports it only once the set is empty.
void AppPauseTracker::Notify(Core::PauseReason reason, bool paused) {
    // State listeners hear only the first cause coming and the last one going, as it was before
    // any reason listener could change the set.
    const bool stateChanged = paused ? _PauseReason == reason : _PauseReason == Core::PauseReason::None;
    ListenerControlExtensions::SafeInvoke(_OnPauseReasonChanged, reason, paused);
    ListenerControlExtensions::SafeInvoke(_OnPauseReasonChangedPersistent, reason, paused);
    if (!stateChanged) return;
    ListenerControlExtensions::SafeInvoke(_OnPauseStateChanged, paused);
    ListenerControlExtensions::SafeInvoke(_OnPauseStateChangedPersistent, paused);
}

void AppPauseTracker::OnApplicationPause(bool paused) {
    if (paused) {
        // Counted even when no reason is added below, so that every new system pause cancels a
        // resume still waiting for its frame.
        ++_OsPauseCount;
        // While an SDK cause is in force, it explains the pause.
        if (_PauseReason == Core::PauseReason::None) NotifyPause(Core::PauseReason::Unknown);
        return;
    }
    if (!IsPausedByUser()) return;
    // A pause that comes back before the delayed resume keeps the app paused.
    RoutineManager::InvokeAfterFrames(
        [pauses = _OsPauseCount] {
            // If a resume captured count 1 and another pause has since raised it to 2, this does
            // nothing and the later resume takes over. IsPausedByUser() is asked again because the
            // state may have changed during the wait.
            if (pauses == _OsPauseCount && IsPausedByUser()) NotifyResume(Core::PauseReason::Unknown);
        },
        1);
}

// Starts with a line break, so the text can be appended directly to another log.
std::string AppPauseTracker::GetServiceLog() {
    return "\npause reason: " + PauseReasonText(_PauseReason) +
           "\nprevious pause reason: " + PauseReasonText(_PreviousPauseReason) +
           "\ntime since last user pause: " + Platform::FloatText::ToString(TimeSinceLastUserPause()) +
           "\ntime since last user resume: " + Platform::FloatText::ToString(TimeSinceLastUserResume()) +
           "\ntime since last internal pause: " + Platform::FloatText::ToString(TimeSinceLastInternalPause()) +
           "\ntime since last internal resume: " + Platform::FloatText::ToString(TimeSinceLastInternalResume());
}

// Clears the persistent listeners too, which a scene unload leaves in place, and sets the stamps
// to 0 where Init uses the current time.
void AppPauseTracker::ResetForTests() {
    _PauseReason = _PreviousPauseReason = Core::PauseReason::None;
    _LastUserPauseTime = _LastUserResumeTime = _LastInternalPauseTime = _LastInternalResumeTime = 0;
    _LastPauseTime = _LastResumeTime = 0;
    _OsPauseCount = 0;
    _OnPauseStateChanged.Clear();
    _OnPauseStateChangedPersistent.Clear();
    _OnPauseReasonChanged.Clear();
    _OnPauseReasonChangedPersistent.Clear();
}

}  // namespace Velmo::Ostrel::Core
