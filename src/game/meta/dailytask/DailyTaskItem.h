#pragma once
// The daily tasks' designer data: a task's kind, a normal task as the settings hold it, and the
// form in which the event hands out a task (normal or bonus).
//
// JSON: a task {"TaskType", "TargetCount", "Reward"}; an item {"TargetCount", "IsBonusTask",
// "TaskType", "Reward", "BonusRewards"}; a reward {"Type", "Skill", "Value"}; enums as numbers or
// names.

#include <vector>

#include "game/meta/Reward.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"

namespace ZuvodoRazidav::Meta::DailyTask {

enum class DailyTaskType { LevelComplete = 0, ItemCollect = 1, SkillUse = 2 };
KIVO_ENUM_NAMES(DailyTaskType, {DailyTaskType::LevelComplete, "LevelComplete"},
                {DailyTaskType::ItemCollect, "ItemCollect"}, {DailyTaskType::SkillUse, "SkillUse"})

struct DailyTask {
    DailyTaskType TaskType = DailyTaskType::LevelComplete;
    int TargetCount = 0;
    Meta::Reward Reward;
};
KIVO_READABLE_RECORD(DailyTask, TaskType, TargetCount, Reward)

struct DailyTaskItem {
    int TargetCount = 0;
    bool IsBonusTask = false;
    DailyTaskType TaskType = DailyTaskType::LevelComplete;
    // A normal task's reward.
    Meta::Reward Reward;
    // The bonus task's rewards; empty for a normal task.
    std::vector<Meta::Reward> BonusRewards;
};
KIVO_READABLE_RECORD(DailyTaskItem, TargetCount, IsBonusTask, TaskType, Reward, BonusRewards)

}  // namespace ZuvodoRazidav::Meta::DailyTask
