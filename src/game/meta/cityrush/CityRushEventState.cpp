/*
 * Derives the race's deadlines, time left and stage goal from the stored record, the stage
 * settings and the game clock, and sets the record up for its first use and after an instance
 * ends. Timestamps are Unix seconds in UTC, and a start of 0 means that no instance runs.
 */
#include "game/meta/cityrush/CityRushEventState.h"

#include <algorithm>

#include "game/meta/cityrush/CityRushEventConfig.h"
#include "kivo/core/tools/timetools/TimeProvider.h"

namespace ZuvodoRazidav::Meta::CityRush {

using Kivo::Core::Tools::TimeTools::TimeProvider;

namespace {
constexpr std::int64_t SecondsPerHour = 3600;
}

CityRushEventState CityRushEventState::Default() {
    CityRushEventState state;
    state.StageChestClaimed.assign(StageCount, false);
    // Stage index 0 and try count 0 are real values, so "nothing tracked" needs -1.
    state.LastTrackedCompletedStageIndex = -1;
    state.LastTrackedFailedStageIndex = -1;
    state.LastTrackedFailedTryCount = -1;
    state.LastTrackedCompletedEventInstance = -1;
    return state;
}

bool CityRushEventState::HasPassedEventEndTime() const {
    // Without the start check an idle record, whose end is 0, would count as passed. The end
    // second itself already counts as passed.
    return EventStartTimestamp >= 1 && TimeProvider::Now_UnixTimestampUtc() >= EventEndTimestamp;
}

std::int64_t CityRushEventState::EventTimeLeft() const {
    return std::max<std::int64_t>(0, EventEndTimestamp - TimeProvider::Now_UnixTimestampUtc());
}

std::int64_t CityRushEventState::GetStageEndTimestamp(const CityRushEventConfig& config) const {
    const CityRushStageConfig* stage = config.Stage(CurrentStageIndex);
    // Widened before multiplying, so the product is 64-bit. A 24-hour stage started at 1000 ends
    // at 1000 + 86400 = 87400.
    return stage ? StageStartTimestamp + static_cast<std::int64_t>(stage->DurationHours) * SecondsPerHour
                 : EventEndTimestamp;
}

bool CityRushEventState::HasPassedCurrentStageEndTime(const CityRushEventConfig& config) const {
    // Checks the instance's start, not the stage's: while StageStartTimestamp is 0 the end is
    // counted from the epoch, so the answer means something only once the stage's start is stored.
    return EventStartTimestamp >= 1 && TimeProvider::Now_UnixTimestampUtc() >= GetStageEndTimestamp(config);
}

std::int64_t CityRushEventState::GetStageTimeLeft(const CityRushEventConfig& config) const {
    return std::max<std::int64_t>(0, GetStageEndTimestamp(config) - TimeProvider::Now_UnixTimestampUtc());
}

int CityRushEventState::GetStageGoal(const CityRushEventConfig& config) const {
    const CityRushStageConfig* stage = config.Stage(CurrentStageIndex);
    return stage ? stage->GoalDistance : 0;
}

bool CityRushEventState::IsCurrentChestClaimed() const {
    // Index 3, reached when all stages are complete, lies past the three flags and gives false.
    return CurrentStageIndex >= 0 && CurrentStageIndex < static_cast<int>(StageChestClaimed.size()) &&
           StageChestClaimed[static_cast<std::size_t>(CurrentStageIndex)];
}

void CityRushEventState::ResetOnEnd() {
    MatchmakingComplete = false;
    CurrentStageIndex = 0;
    EventStartTimestamp = 0;
    EventEndTimestamp = 0;
    StageStartTimestamp = 0;
    PlayerProgress = 0;
    StageChestClaimed.assign(StageCount, false);
    // Cleared together with LastShownBotProgress, which must stay as long as Bots.
    Bots.clear();
    LastShownBotProgress.clear();
    LastShownPlayerProgress = 0;
    EverClearedAllStagesThisCycle = false;
    StartViewForceConsumed = false;
    CurrentStageTryCount = 0;
    // Stage indices start again at 0 in the next instance, so old marks would match its stages.
    // LastTrackedCompletedEventInstance can stay, since the instance count is kept too.
    LastTrackedCompletedStageIndex = -1;
    LastTrackedFailedStageIndex = -1;
    LastTrackedFailedTryCount = -1;
}

}  // namespace ZuvodoRazidav::Meta::CityRush
