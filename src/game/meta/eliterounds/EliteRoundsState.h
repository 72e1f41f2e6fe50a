#pragma once
// The arena's stored record: the arena running, its legacy round index, the three onboarding
// flags, the queue of levels to play (first = next) and the pass's pool, whether the pass plays
// mirrored (unset, false or true), and the weekly leaderboard with its bots. A record stored
// before the bots were kept reads with no bots. The leaderboard's rules read "now" from the
// game clock (TimeProvider, UTC).

#include <cstdint>
#include <string>
#include <vector>

#include "game/meta/leaderboardbot/BotLeaderboardContext.h"
#include "kivo/core/tools/persistentdata/PersistentRecord.h"
#include "kivo/core/types/optional/OptionalValue.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

class EliteRoundsConfig;

struct EliteRoundsState {
    static constexpr std::int64_t SecondsPerHour = 3600;
    static constexpr std::int64_t SecondsPerDay = 86400;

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
    LeaderboardBot::BotLeaderboardContext LeaderboardContext;
    std::int64_t LeaderboardEndTimestamp = 0;
    std::int64_t LeaderboardPausedAt = 0;

    // The all-zero record.
    static EliteRoundsState Default() { return {}; }

    // The first instant strictly after from (Unix seconds) on that weekday (0 Sunday) at that UTC
    // hour.
    static std::int64_t CalculateNextLeaderboardEnd(std::int64_t from, int dayOfWeek, int hour);
    // Whether a leaderboard may start now: none runs or finished in this phase, the interval
    // after the last end has passed and enough hours remain until the next end (nextEnd, 0 when
    // refused before it is computed).
    bool CanStartNewLeaderboard(const EliteRoundsConfig& config, std::int64_t& nextEnd) const;
    // Starts one with new bots when allowed.
    void TryStartNewLeaderboard(const EliteRoundsConfig& config);
    // After an early exit: the bots' clock moves on by the paused time; the end stays.
    void ResumeLeaderboard();
    // A finished leaderboard: over for this phase, its bots gone, its end kept for the interval.
    void ResetLeaderboard();
    // The arena's end: inactive, no leaderboard, a new phase may start one.
    void ResetOnEnd();
    // Seconds until the end (0 without a leaderboard or past it).
    std::int64_t LeaderboardTimeLeft() const;
    bool LeaderboardPassedEndTime() const;
};
KIVO_PERSISTENT_RECORD(EliteRoundsState, IsActive, Round, OnboardingComplete, ArenaEndOnboardingComplete,
                       InGameEndOnboardingComplete, LevelQueue, LevelPool, FlipLevel, LeaderboardIsActive,
                       LeaderboardProgress, LeaderboardCount, LeaderboardCompletedThisPhase, LeaderboardContext,
                       LeaderboardEndTimestamp, LeaderboardPausedAt)

}  // namespace ZuvodoRazidav::Meta::EliteRounds
