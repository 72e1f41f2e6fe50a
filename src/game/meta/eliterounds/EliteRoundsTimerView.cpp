#include "game/meta/eliterounds/EliteRoundsTimerView.h"

#include <fmt/format.h>

#include <cmath>

#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/SessionElapsedTimeTracker.h"
#include "kivo/core/tools/CompositeRichText.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

void EliteRoundsTimerView::Initialize(const InGame::Session::SessionElapsedTimeTracker* elapsedTimeTracker,
                                      std::string levelName, int collectibleCount) {
    _tracker = elapsedTimeTracker;
    _levelName = std::move(levelName);
    _collectibleCount = collectibleCount;
    _shownSeconds = -1;
    Update();
}

void EliteRoundsTimerView::Dispose() { _tracker = nullptr; }

void EliteRoundsTimerView::Update() {
    if (!_tracker) return;
    const InGame::Session::GameSession* session = InGame::Session::GameSessionAdmin::ActiveGameSession();
    if (!session || session->ElapsedTimeTracker() != _tracker) {
        Dispose();
        return;
    }
    const float elapsed = _tracker->ElapsedTime();
    const int seconds = std::isfinite(elapsed) && elapsed > 0 && elapsed < 2e9f ? static_cast<int>(elapsed) : 0;
    if (seconds != _shownSeconds) ShowSeconds(seconds);
}

void EliteRoundsTimerView::ShowSeconds(int seconds) {
    _shownSeconds = seconds;
    if (Kivo::Core::Tools::CompositeRichText* text = TimeText_.GetOrNull())
        text->SetText(fmt::format("{0}:{1:02}", seconds / 60, seconds % 60));
}

}  // namespace ZuvodoRazidav::Meta::EliteRounds
