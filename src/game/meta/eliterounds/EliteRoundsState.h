#pragma once
// The arena's stored record. Built so far: the arena running, its legacy round index, the three
// onboarding flags, the queue of levels to play (first = next) and the pass's pool, whether the
// pass plays mirrored (unset, false or true) and the weekly leaderboard's plain fields; the bots of
// a running leaderboard come with the simulated leaderboard.

#include <cstdint>
#include <string>
#include <vector>

#include "kivo/core/tools/persistentdata/PersistentRecord.h"
#include "kivo/core/types/optional/OptionalValue.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

struct EliteRoundsState {
    bool IsActive = false;
    int Round = 0;
    bool OnboardingComplete = false;
    bool ArenaEndOnboardingComplete = false;
    bool InGameEndOnboardingComplete = false;
    std::vector<std::string> LevelQueue;
    std::vector<std::string> LevelPool;
    Kivo::Core::Types::Optional::OptionalValue<bool> FlipLevel;
    bool LeaderboardIsActive = false;
    int LeaderboardProgress = 0;
    int LeaderboardCount = 0;
    bool LeaderboardCompletedThisPhase = false;
    std::int64_t LeaderboardEndTimestamp = 0;
    std::int64_t LeaderboardPausedAt = 0;

    // The all-zero record.
    static EliteRoundsState Default() { return {}; }
};
KIVO_PERSISTENT_RECORD(EliteRoundsState, IsActive, Round, OnboardingComplete, ArenaEndOnboardingComplete,
                       InGameEndOnboardingComplete, LevelQueue, LevelPool, FlipLevel, LeaderboardIsActive,
                       LeaderboardProgress, LeaderboardCount, LeaderboardCompletedThisPhase, LeaderboardEndTimestamp,
                       LeaderboardPausedAt)

}  // namespace ZuvodoRazidav::Meta::EliteRounds
