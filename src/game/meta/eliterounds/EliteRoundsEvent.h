#pragma once
// The arena's queries and the round advance that the shell and the level session ask. Built so far:
// whether the arena runs is the stored arena state's switch; its weekly leaderboard never runs
// (it comes with the meta events), so no round earns stars and the arena never asks to start;
// advancing a round moves the stored round index on.

#include <string>

namespace ZuvodoRazidav::Meta::EliteRounds {

class EliteRoundsEvent {
public:
    EliteRoundsEvent() = delete;

    // The stored arena state's IsActive.
    static bool IsActive();
    static bool IsActiveAndLeaderboardActive() { return false; }
    static bool NotActiveShouldStart() { return false; }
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
