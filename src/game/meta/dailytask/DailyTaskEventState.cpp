/*
 * Answers questions about the stored day and its claims and clears them when the day is over. The
 * time queries compare the stored end with the game clock at each call.
 */
#include "game/meta/dailytask/DailyTaskEventState.h"

#include <algorithm>

#include "kivo/core/tools/timetools/TimeProvider.h"

namespace ZuvodoRazidav::Meta::DailyTask {

using Kivo::Core::Tools::TimeTools::TimeProvider;

// Strict comparison: at the end second itself TimeLeft is 0 but the day has not yet passed.
bool DailyTaskEventState::PassedEndTime() const { return EndUnixTimestamp < TimeProvider::Now_UnixTimestampUtc(); }

std::int64_t DailyTaskEventState::TimeLeft() const {
    return std::max<std::int64_t>(0, EndUnixTimestamp - TimeProvider::Now_UnixTimestampUtc());
}

bool DailyTaskEventState::IsClaimed(int taskIndex) const {
    return std::find(ClaimedTaskIndices.begin(), ClaimedTaskIndices.end(), taskIndex) != ClaimedTaskIndices.end();
}

void DailyTaskEventState::AddClaimed(int taskIndex) {
    if (!IsClaimed(taskIndex)) ClaimedTaskIndices.push_back(taskIndex);
}

// SessionIndex is left out so the turn of the day sets survives. An end of 0 makes PassedEndTime
// true until a new end is stored.
void DailyTaskEventState::ResetOnEnd() {
    LevelPassedCount = 0;
    BonusLevelPassedCount = 0;
    BonusItemsCollectedCount = 0;
    BonusSkillsUsedCount = 0;
    ItemsCollectedCount = 0;
    SkillsUsedCount = 0;
    EndUnixTimestamp = 0;
    ClaimedTaskIndices = {};
    IsBonusTaskClaimed = false;
    IsBonusTaskUnlocked = false;
}

}  // namespace ZuvodoRazidav::Meta::DailyTask
