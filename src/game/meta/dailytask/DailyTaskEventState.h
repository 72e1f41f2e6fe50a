#pragma once
// The daily tasks' stored record: the current day set, today's counters (the bonus counters count
// only after the bonus unlocked), the day's end, the claims and the bonus flags. Changed only
// through edits of the stored value and stored whole. The derived members read the game clock.

#include <cstdint>
#include <vector>

#include "kivo/core/tools/persistentdata/PersistentRecord.h"

namespace ZuvodoRazidav::Meta::DailyTask {

struct DailyTaskEventState {
    int SessionIndex = 0;
    int LevelPassedCount = 0;
    int BonusLevelPassedCount = 0;
    int BonusItemsCollectedCount = 0;
    int BonusSkillsUsedCount = 0;
    int ItemsCollectedCount = 0;
    int SkillsUsedCount = 0;
    // Unix seconds (UTC) of the current day's end; 0 before the first day.
    std::int64_t EndUnixTimestamp = 0;
    // Each normal task claimed today, at most once.
    std::vector<int> ClaimedTaskIndices;
    bool IsBonusTaskClaimed = false;
    bool IsBonusTaskUnlocked = false;

    // The initial record.
    static DailyTaskEventState Default() { return {}; }

    bool PassedEndTime() const;
    // Seconds to the day's end, never below 0.
    std::int64_t TimeLeft() const;
    bool IsCompletedForToday() const { return IsBonusTaskClaimed; }
    bool IsClaimed(int taskIndex) const;
    // Adds the index unless it is there already.
    void AddClaimed(int taskIndex);

    // Today's progress and claims cleared; the day set stays.
    void ResetOnEnd();
};
KIVO_PERSISTENT_RECORD(DailyTaskEventState, SessionIndex, LevelPassedCount, BonusLevelPassedCount,
                       BonusItemsCollectedCount, BonusSkillsUsedCount, ItemsCollectedCount, SkillsUsedCount,
                       EndUnixTimestamp, ClaimedTaskIndices, IsBonusTaskClaimed, IsBonusTaskUnlocked)

}  // namespace ZuvodoRazidav::Meta::DailyTask
