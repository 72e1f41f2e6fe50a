#pragma once
// The arena's queries that the shell asks. Built so far: the arena never runs (it comes with the
// meta events), so every state test answers "not active" and the round number is the stored
// round index plus one.

namespace ZuvodoRazidav::Meta::EliteRounds {

class EliteRoundsEvent {
public:
    EliteRoundsEvent() = delete;

    static bool IsActive() { return false; }
    static bool IsActiveAndLeaderboardActive() { return false; }
    static bool NotActiveShouldStart() { return false; }
    // The stored arena round index plus one.
    static int RoundNumber();
};

}  // namespace ZuvodoRazidav::Meta::EliteRounds
