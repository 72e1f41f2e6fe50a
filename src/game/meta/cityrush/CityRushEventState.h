#pragma once
// The race's stored record: the running instance and its stage, the player's points, the claimed
// chests, the stage's rivals with what the race screen last showed, the try count, the analytics
// already sent (so each is sent once) and the onboarding latches. Changed only through edits of
// the stored value and stored whole. The derived members read the game clock.

#include <cstdint>
#include <vector>

#include "game/meta/cityrush/CityRushBot.h"
#include "kivo/core/tools/persistentdata/PersistentRecord.h"

namespace ZuvodoRazidav::Meta::CityRush {

class CityRushEventConfig;

struct CityRushEventState {
    bool ActivatorOnboardingComplete = false;
    bool InfoOnboardingComplete = false;
    bool MatchmakingComplete = false;
    // 0, 1 or 2 while racing; 3 once every stage is complete.
    int CurrentStageIndex = 0;
    // 0 when no instance runs.
    std::int64_t EventStartTimestamp = 0;
    std::int64_t EventEndTimestamp = 0;
    // When the current stage's matchmaking ended.
    std::int64_t StageStartTimestamp = 0;
    int PlayerProgress = 0;
    std::vector<bool> StageChestClaimed;
    // Empty when no rivals were generated.
    std::vector<CityRushBot> Bots;
    // As long as Bots.
    std::vector<int> LastShownBotProgress;
    int LastShownPlayerProgress = 0;
    // Instances started so far; the first is 1.
    int EventInstanceIndex = 0;
    int CurrentStageTryCount = 0;
    int LastTrackedCompletedStageIndex = 0;
    int LastTrackedFailedStageIndex = 0;
    int LastTrackedFailedTryCount = 0;
    int LastTrackedCompletedEventInstance = 0;
    bool EverClearedAllStagesThisCycle = false;
    bool StartViewForceConsumed = false;

    static constexpr int StageCount = 3;

    // Three unclaimed chests, nothing tracked yet (-1), everything else zero.
    static CityRushEventState Default();

    bool IsActive() const { return EventStartTimestamp > 0; }
    bool HasCompletedAllStages() const { return CurrentStageIndex > StageCount - 1; }
    bool HasPassedEventEndTime() const;
    std::int64_t EventTimeLeft() const;
    // The current stage's end (not capped at the instance's); the instance's end past the
    // configured stages.
    std::int64_t GetStageEndTimestamp(const CityRushEventConfig& config) const;
    bool HasPassedCurrentStageEndTime(const CityRushEventConfig& config) const;
    std::int64_t GetStageTimeLeft(const CityRushEventConfig& config) const;
    // 0 past the configured stages.
    int GetStageGoal(const CityRushEventConfig& config) const;
    // Whether the chest of the current stage was claimed; false past the chest flags.
    bool IsCurrentChestClaimed() const;

    // Back to no instance: keeps the onboarding latches, the instance count and the last
    // instance reported.
    void ResetOnEnd();
};
KIVO_PERSISTENT_RECORD(CityRushEventState, ActivatorOnboardingComplete, InfoOnboardingComplete, MatchmakingComplete,
                       CurrentStageIndex, EventStartTimestamp, EventEndTimestamp, StageStartTimestamp, PlayerProgress,
                       StageChestClaimed, Bots, LastShownBotProgress, LastShownPlayerProgress, EventInstanceIndex,
                       CurrentStageTryCount, LastTrackedCompletedStageIndex, LastTrackedFailedStageIndex,
                       LastTrackedFailedTryCount, LastTrackedCompletedEventInstance, EverClearedAllStagesThisCycle,
                       StartViewForceConsumed)

}  // namespace ZuvodoRazidav::Meta::CityRush
