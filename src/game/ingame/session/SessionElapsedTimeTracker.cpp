/*
 * Computes play time by subtraction instead of ticking: the wall span since construction, less the
 * ended pauses and the running one, plus the time carried in. Screen and focus changes arrive as
 * events, are reduced to one flag per source, and feed a shared depth counter through EnterPause
 * and ExitPause. Only the counter's moves between 0 and 1 touch the clock fields and raise the
 * events.
 */
#include "game/ingame/session/SessionElapsedTimeTracker.h"

#include <fmt/format.h>

#include <typeinfo>

#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "kivo/core/tools/ApplicationFocusChangeHandler.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/loop/Time.h"
#include "platform/object/TypeName.h"

namespace ZuvodoRazidav::InGame::Session {

namespace {
using Kivo::Core::Tools::ApplicationFocusChangeHandler;
using Kivo::Systems::UISystem::UIAdmin;

float Now() { return static_cast<float>(Platform::Time::CurrentTime()); }

// Only exactly the gameplay screen leaves the clock running; a screen derived from it covers it.
bool IsGameplayScreen(const Kivo::Systems::UISystem::ViewControllerBase* top) {
    // The null test must come first, since typeid on a dereferenced null pointer throws
    // std::bad_typeid.
    return top && typeid(*top) == typeid(UI::ViewControllers::Gameplay::GameplayViewController);
}
}  // namespace

const Kivo::Core::Logging::DomainLogger& SessionElapsedTimeTracker::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("SessionElapsedTimeTracker",
                                                          Platform::Color{0.95f, 0.68f, 0.44f, 1.0f});
    return logger;
}

SessionElapsedTimeTracker::SessionElapsedTimeTracker(float previousElapsedTime)
    : _previousElapsedTime(previousElapsedTime), _sessionStartTime(Now()) {
    UIAdmin::TopViewControllerDidChange.Add(this, &SessionElapsedTimeTracker::OnTopViewControllerDidChange);
    ApplicationFocusChangeHandler::ApplicationFocusChanged.Add(this, &SessionElapsedTimeTracker::OnApplicationFocusChanged);
    Logger().Info(fmt::format("Started. previous={0:.1f}s sessionStart={1:.1f}s", _previousElapsedTime, _sessionStartTime));
}

SessionElapsedTimeTracker::~SessionElapsedTimeTracker() { Dispose(); }

// A start of -1 means no pause is running; 0 is a valid start time, hence the >= test.
float SessionElapsedTimeTracker::RunningPause(float now) const {
    return _currentPauseStart >= 0 ? now - _currentPauseStart : 0.0f;
}

float SessionElapsedTimeTracker::ElapsedTime() const {
    const float now = Now();
    // With 30 s carried in, a start at 100, 10 s of ended pauses and a pause running since 155, a
    // call at 160 gives 30 + (60 - 10 - 5) = 75.
    return _previousElapsedTime + (now - _sessionStartTime - _pausedDuration - RunningPause(now));
}

float SessionElapsedTimeTracker::TotalPausedDuration() const { return _pausedDuration + RunningPause(Now()); }

void SessionElapsedTimeTracker::Dispose() {
    if (_disposed) return;
    _disposed = true;
    UIAdmin::TopViewControllerDidChange.Remove(this, &SessionElapsedTimeTracker::OnTopViewControllerDidChange);
    ApplicationFocusChangeHandler::ApplicationFocusChanged.Remove(this,
                                                                  &SessionElapsedTimeTracker::OnApplicationFocusChanged);
    // The clock fields are left as they are, so a pause still open here stays open and keeps
    // ElapsedTime still.
    Logger().Info(fmt::format("Disposed. elapsed={0:.1f}s totalPaused={1:.1f}s depth={2}", ElapsedTime(),
                              TotalPausedDuration(), _pauseDepth));
    Paused.Clear();
    Resumed.Clear();
}

void SessionElapsedTimeTracker::OnTopViewControllerDidChange(Kivo::Systems::UISystem::ViewControllerBase* top) {
    const bool covered = !IsGameplayScreen(top);
    // One covering screen replacing another changes nothing, so this source adds at most one to
    // the depth.
    if (covered == _isPausedByPopup) return;
    _isPausedByPopup = covered;
    if (covered)
        EnterPause("popup", top ? Platform::RuntimeTypeName(typeid(*top)) : std::string("null"));
    else
        ExitPause("popup");
}

void SessionElapsedTimeTracker::OnApplicationFocusChanged(bool hasFocus) {
    if (_isPausedByFocus == !hasFocus) return;
    _isPausedByFocus = !hasFocus;
    if (hasFocus)
        ExitPause("focus");
    else
        EnterPause("focus", "lost");
}

void SessionElapsedTimeTracker::EnterPause(std::string_view source, std::string_view detail) {
    ++_pauseDepth;
    Logger().Info(fmt::format("EnterPause source={0} detail={1} depth={2} totalPaused={3:.1f}s", source, detail,
                              _pauseDepth, _pausedDuration));
    // A second source only deepens the pause. Popup at 10, focus lost at 12, popup closed at 15
    // and focus back at 20 count as one pause of 10 s, not 5 + 8.
    if (_pauseDepth != 1) return;
    _currentPauseStart = Now();
    Paused.Invoke();
}

void SessionElapsedTimeTracker::ExitPause(std::string_view source) {
    if (_pauseDepth == 0) {
        Logger().Error(fmt::format("ExitPause with depth=0 source={0} \u2014 mismatched enter/exit", source));
        return;
    }
    --_pauseDepth;
    if (_pauseDepth > 0) {
        Logger().Info(fmt::format("ExitPause source={0} depth={1} (still paused by other source)", source, _pauseDepth));
        return;
    }
    // The pause is added before its start is reset, and both happen before Resumed, so listeners
    // already read the final totals.
    _pausedDuration += Now() - _currentPauseStart;
    Logger().Info(fmt::format("ExitPause source={0} depth=0 totalPaused={1:.1f}s", source, _pausedDuration));
    _currentPauseStart = -1;
    Resumed.Invoke();
}

}  // namespace ZuvodoRazidav::InGame::Session
