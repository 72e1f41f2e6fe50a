/*
 * Polls the session's elapsed time each frame and writes it as text only when the whole second
 * changes. Initialize disposes what an earlier level left, then wires the button and the two
 * global input events; the clock itself may start then or later, through StartClockAndSubscribe.
 * The tracker is held as a raw pointer, so its address is compared with the active session's
 * tracker before it is used. Dispose undoes the subscriptions and cancels the pending hide,
 * whether it is reached from Initialize, Update or OnDestroy.
 */
#include "game/meta/eliterounds/EliteRoundsTimerView.h"

#include <fmt/format.h>

#include <cmath>

#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/SessionElapsedTimeTracker.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/utilities/AsyncUtilities.h"
#include "kivo/systems/inputsystem/InputAdmin.h"
#include "kivo/systems/tweensystem/components/GenericTweenComponentParentExtensions.h"
#include "platform/task/DelayAwaiter.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

namespace {
bool TimerTutorialDone() {
    // Without stored values the tutorial counts as not done, so the clock waits for a tap or an
    // outside start.
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    return data && data->EliteRoundsState.Value().InGameEndOnboardingComplete;
}
}  // namespace

void EliteRoundsTimerView::Initialize(InGame::Session::SessionElapsedTimeTracker* elapsedTimeTracker,
                                      std::string levelName, int collectibleCount) {
    // Must come first: it removes the handlers of an earlier Initialize while the old tracker and
    // tokens are still known.
    Dispose();
    _tracker = elapsedTimeTracker;
    _levelName = std::move(levelName);
    _collectibleCount = collectibleCount;
    _clockTime = 0;
    // No real second equals -1, so the ShowSeconds(0) below writes the text even if the view last
    // showed zero.
    _shownSeconds = -1;
    ShowSeconds(0);
    WriteStarTimes();
    SetActive(InfoPanel_, false);
    if (auto* button = Button_.GetOrNull()) {
        _subscribedButton = button;
        _buttonToken = button->Clicked.Add([this] { ShowInfoPanel(); });
    }
    using Kivo::Systems::InputSystem::InputAdmin;
    _clickToken = InputAdmin::DidClick.Add([this] { HideInfoPanel(); });
    _refusedToken = InputAdmin::AnyInteraction.Add([this] { HideInfoPanel(); });
    if (TimerTutorialDone()) StartClockAndSubscribe();
}

std::string EliteRoundsTimerView::FormatStarTime(float seconds) {
    // Casting NaN or a float beyond int's range is undefined, so those and negative times become
    // 0. The fraction is cut, not rounded: 330.9 gives 330, shown as "05:30".
    const int whole = std::isfinite(seconds) && seconds > 0 && seconds < 2e9f ? static_cast<int>(seconds) : 0;
    return fmt::format("{0:02}:{1:02}", whole / 60, whole % 60);
}

void EliteRoundsTimerView::WriteStarTimes() {
    const auto [three, two] = EliteRoundsEvent::GetStarThresholdTimes(_levelName, _collectibleCount);
    if (auto* text = ThreeStarTimeText_.GetOrNull()) text->SetText(FormatStarTime(three));
    if (auto* text = TwoStarTimeText_.GetOrNull()) text->SetText(FormatStarTime(two));
    // One star has no limit of its own: it is any time past the two-star limit, hence the plus
    // sign.
    if (auto* text = OneStarTimeText_.GetOrNull()) text->SetText("+" + FormatStarTime(two));
}

void EliteRoundsTimerView::ShowInfoPanel() {
    Platform::GameObject* panel = InfoPanel_.GetOrNull();
    if (!panel) return;
    // A tap while it shows keeps it up: the pending hide goes with the old source.
    Kivo::Core::Utilities::AsyncUtilities::CancelDisposeNew(_autoHide);
    if (panel->ActiveSelf()) return;
    Kivo::Systems::TweenSystem::Components::GenericTweenComponentParentExtensions::TryTweenSetActive(panel, true, true);
    // Runs detached; the source in _autoHide is the only handle for stopping it.
    AutoHide(_autoHide->Token()).Forget();
    StartClockAndSubscribe();
}

Platform::Task<> EliteRoundsTimerView::AutoHide(Platform::CancellationToken token) {
    // A cancelled delay never reaches the hide below, which also keeps the coroutine off the
    // members after Dispose.
    co_await Platform::Delay(InfoPanelDisplayDuration_, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, token);
    if (Platform::GameObject* panel = InfoPanel_.GetOrNull())
        Kivo::Systems::TweenSystem::Components::GenericTweenComponentParentExtensions::TryTweenSetActive(panel, false, true);
}

void EliteRoundsTimerView::HideInfoPanel() {
    // This runs on every click anywhere, mostly with the panel already hidden; the active check
    // avoids tweening it again.
    if (Platform::GameObject* panel = InfoPanel_.GetOrNull(); panel && panel->ActiveSelf())
        Kivo::Systems::TweenSystem::Components::GenericTweenComponentParentExtensions::TryTweenSetActive(panel, false, true);
    Kivo::Core::Utilities::AsyncUtilities::CancelDisposeNull(_autoHide);
}

void EliteRoundsTimerView::Unsubscribe() {
    // SetButton may have replaced Button_ since Initialize, and the token belongs to the button
    // that was subscribed.
    if (auto* button = _subscribedButton.GetOrNull()) button->Clicked.Remove(_buttonToken);
    _subscribedButton = {};
    _buttonToken = {};
    using Kivo::Systems::InputSystem::InputAdmin;
    // These events are static and outlive the view, and their handlers capture this.
    InputAdmin::DidClick.Remove(_clickToken);
    InputAdmin::AnyInteraction.Remove(_refusedToken);
    _clickToken = {};
    _refusedToken = {};
}

void EliteRoundsTimerView::StartClockAndSubscribe() {
    // The _clockStarted check makes repeated calls harmless: a second subscription would overwrite
    // the tokens needed to remove the first.
    if (!_tracker || _clockStarted || !TrackerIsLive()) return;
    _clockStarted = true;
    _clockTime = _tracker->ElapsedTime();
    // The events report only later changes, so a pause already in force has to be read here.
    _clockPaused = _tracker->IsPaused();
    _pausedToken = _tracker->Paused.Add([this] { _clockPaused = true; });
    _resumedToken = _tracker->Resumed.Add([this] { _clockPaused = false; });
    // Update writes nothing while paused, so a clock that starts paused gets its time from this
    // call.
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
    Unsubscribe();
    Kivo::Core::Utilities::AsyncUtilities::CancelDisposeNull(_autoHide);
}

bool EliteRoundsTimerView::TrackerIsLive() const {
    const InGame::Session::GameSession* session = InGame::Session::GameSessionAdmin::ActiveGameSession();
    // Compares addresses only and never dereferences _tracker, which may already be dangling.
    return session && session->ElapsedTimeTracker() == _tracker;
}

void EliteRoundsTimerView::Update() {
    if (!_tracker) return;
    // Checked before the elapsed time is read, as the session can end between two frames.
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
    // Minutes are not wrapped into hours: 3725 seconds shows as "62:05".
    if (Kivo::Core::Tools::CompositeRichText* text = TimeText_.GetOrNull())
        text->SetText(fmt::format("{0}:{1:02}", seconds / 60, seconds % 60));
}

}  // namespace ZuvodoRazidav::Meta::EliteRounds
