#include "game/meta/eliterounds/EliteRoundsTimerView.h"

#include <fmt/format.h>

#include <cmath>

#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/SessionElapsedTimeTracker.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/core/tools/CompositeRichText.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

namespace {
bool TimerTutorialDone() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    return data && data->EliteRoundsState.Value().InGameEndOnboardingComplete;
}
}  // namespace

void EliteRoundsTimerView::Initialize(InGame::Session::SessionElapsedTimeTracker* elapsedTimeTracker,
                                      std::string levelName, int collectibleCount) {
    Dispose();
    _tracker = elapsedTimeTracker;
    _levelName = std::move(levelName);
    _collectibleCount = collectibleCount;
    _clockTime = 0;
    _shownSeconds = -1;
    ShowSeconds(0);
    if (TimerTutorialDone()) StartClockAndSubscribe();
}

void EliteRoundsTimerView::StartClockAndSubscribe() {
    if (!_tracker || _clockStarted || !TrackerIsLive()) return;
    _clockStarted = true;
    _clockTime = _tracker->ElapsedTime();
    _clockPaused = _tracker->IsPaused();
    _pausedToken = _tracker->Paused.Add([this] { _clockPaused = true; });
    _resumedToken = _tracker->Resumed.Add([this] { _clockPaused = false; });
    ShowSeconds(_clockTime);
}

void EliteRoundsTimerView::Dispose() {
    // A tracker that is no longer the active session's is gone or has dropped its listeners.
    if (_tracker && TrackerIsLive()) {
        _tracker->Paused.Remove(_pausedToken);
        _tracker->Resumed.Remove(_resumedToken);
    }
    _tracker = nullptr;
    _pausedToken = {};
    _resumedToken = {};
    _clockStarted = false;
    _clockPaused = false;
}

bool EliteRoundsTimerView::TrackerIsLive() const {
    const InGame::Session::GameSession* session = InGame::Session::GameSessionAdmin::ActiveGameSession();
    return session && session->ElapsedTimeTracker() == _tracker;
}

void EliteRoundsTimerView::Update() {
    if (!_tracker) return;
    if (!TrackerIsLive()) {
        Dispose();
        return;
    }
    if (!_clockStarted || _clockPaused) return;
    // Counting up while the tracker runs is reading its elapsed time: no drift between the two.
    _clockTime = _tracker->ElapsedTime();
    ShowSeconds(_clockTime);
}

void EliteRoundsTimerView::ShowSeconds(float time) {
    const int seconds = std::isfinite(time) && time > 0 && time < 2e9f ? static_cast<int>(time) : 0;
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    if (Kivo::Core::Tools::CompositeRichText* text = TimeText_.GetOrNull())
        text->SetText(fmt::format("{0}:{1:02}", seconds / 60, seconds % 60));
}

}  // namespace ZuvodoRazidav::Meta::EliteRounds
