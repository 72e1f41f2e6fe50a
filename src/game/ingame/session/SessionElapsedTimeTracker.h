#pragma once
// The play clock of one level session: the time the player actually spends in the level, in
// seconds of scaled game time, continued from the time stored for an interrupted play. It stops
// while any screen but the gameplay screen is on top of the screen stack (an empty stack counts
// as covered) and while the application has lost focus. The two sources overlap into one pause:
// Paused is raised when the first begins, Resumed when the last ends.
//
// It does not look at the screen on top when it is made: the next change of the top screen
// decides. The session makes it after subscribing its own focus handler, so the elapsed time the
// session stores at a focus loss is read just before the focus pause begins. Main thread.

#include <string>
#include <string_view>

#include "kivo/core/logging/DomainLogger.h"
#include "platform/object/Event.h"

namespace Kivo::Systems::UISystem {
class ViewControllerBase;
}

namespace ZuvodoRazidav::InGame::Session {

class SessionElapsedTimeTracker {
public:
    static const Kivo::Core::Logging::DomainLogger& Logger();

    explicit SessionElapsedTimeTracker(float previousElapsedTime);
    // Disposes when Dispose has not run, so no handler outlives the tracker.
    ~SessionElapsedTimeTracker();
    SessionElapsedTimeTracker(const SessionElapsedTimeTracker&) = delete;
    SessionElapsedTimeTracker& operator=(const SessionElapsedTimeTracker&) = delete;

    // Does not advance during a pause.
    float ElapsedTime() const;
    // The ended pauses and the running one.
    float TotalPausedDuration() const;
    bool IsPaused() const { return _pauseDepth > 0; }
    int PauseDepth() const { return _pauseDepth; }

    // Raised when the depth goes from 0 to 1, and back to 0.
    Platform::Event<> Paused;
    Platform::Event<> Resumed;

    // The first call unsubscribes, logs the totals and drops every Paused and Resumed listener;
    // later calls do nothing. The properties still answer afterwards.
    void Dispose();

    // The subscribed handlers.
    void OnTopViewControllerDidChange(Kivo::Systems::UISystem::ViewControllerBase* top);
    void OnApplicationFocusChanged(bool hasFocus);

    // The depth counter of the two sources. An exit without an enter is logged and changes nothing.
    void EnterPause(std::string_view source, std::string_view detail);
    void ExitPause(std::string_view source);

private:
    float RunningPause(float now) const;

    float _previousElapsedTime;
    float _sessionStartTime;
    float _pausedDuration = 0;
    float _currentPauseStart = -1;
    int _pauseDepth = 0;
    bool _isPausedByPopup = false;
    bool _isPausedByFocus = false;
    bool _disposed = false;
};

}  // namespace ZuvodoRazidav::InGame::Session
