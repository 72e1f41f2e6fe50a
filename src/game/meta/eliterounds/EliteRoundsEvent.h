#pragma once
// The arena's queries and the round advance that the shell and the level session ask. Built so far:
// the status queries, plain reads of the stored arena state, the level index and the active level
// order at the moment of the call; stars, the leaderboard's bots and the arena's flows come with
// the arena itself, so no round earns stars yet and advancing a round moves the stored round index
// on.

#include <string>

namespace ZuvodoRazidav::Meta::EliteRounds {

class EliteRoundsEvent {
public:
    EliteRoundsEvent() = delete;

    // The stored arena state's IsActive.
    static bool IsActive();
    // Active with its weekly leaderboard running (the end time is not tested).
    static bool IsActiveAndLeaderboardActive();
    // Not active, and the stored level index is at or past the end of a non-empty active level
    // order (an empty or missing order has no last level to have finished).
    static bool NotActiveShouldStart();
    // Active, new levels exist (the level index is below the active order's length) and either
    // the arena's DirectlyExit resolves true, or no leaderboard runs and the saved arena level has
    // no collected item. Without an arena config only the remote parameter can set DirectlyExit.
    static bool ShouldEndElite();
    // The play button's action once every level is finished. Built so far: it traces; the
    // arena's entry comes with the meta events.
    static void StartEliteRounds();
    // The stored arena round index plus one.
    static int RoundNumber();
    // 0 unless the weekly leaderboard runs.
    static int CalculateStarsIfLeaderboardActive(float elapsedSeconds, const std::string& levelName, int itemCount);
    // The next round (the stars go to the leaderboard, which does not run yet).
    static void IncrementEliteLevel(int stars);
};

}  // namespace ZuvodoRazidav::Meta::EliteRounds
