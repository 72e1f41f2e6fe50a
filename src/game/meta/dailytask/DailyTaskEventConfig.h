#pragma once
// The daily tasks' settings: the kill switch and unlock level (both remote-driven by the daily-task
// feature parameter, resolved at every read), the day sets used in turn, and the event's place in
// the main-menu orders.
//
// JSON: "_IsDisabled", "_RequiredLevel", "_Sessions" (a list of {"Tasks": a list of tasks,
// "BonusTask": an item}, see DailyTaskItem.h), "_SortingHandle" (a sorting handle asset's name).

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

#include "game/meta/MetaEventSortingHandle.h"
#include "game/meta/dailytask/DailyTaskItem.h"
#include "game/remoteconfig/RemoteDrivenConfig.h"
#include "game/remoteconfig/parameters/DailyTaskEventFeatureRemoteConfig.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"

namespace ZuvodoRazidav::Meta::DailyTask {

// One day's set.
struct DailyTaskSessionConfig {
    std::vector<DailyTask> Tasks;
    DailyTaskItem BonusTask;
};
KIVO_READABLE_RECORD(DailyTaskSessionConfig, Tasks, BonusTask)

class DailyTaskEventConfig {
public:
    template <typename TValue>
    using Remote =
        RemoteConfig::RemoteDrivenConfig<RemoteConfig::Parameters::DailyTaskEventFeatureRemoteConfig, TValue>;

    static constexpr const char* EmptySessionsError = "DailyTaskEventConfig: Sessions array is null or empty.";

    bool IsDisabled_ = false;
    int RequiredLevel_ = 2;
    std::vector<DailyTaskSessionConfig> Sessions_;
    std::shared_ptr<const MetaEventSortingHandle> SortingHandle_;

    Remote<bool> IsDisabled() const;
    Remote<int> RequiredLevel() const;
    const std::shared_ptr<const MetaEventSortingHandle>& SortingHandle() const { return SortingHandle_; }

    // The set at sessionIndex modulo the number of sets. Without sets: InvalidOperationException
    // with EmptySessionsError.
    const DailyTaskSessionConfig& GetSession(int sessionIndex) const;
    int GetTasksLength(int sessionIndex) const;
    // The normal task at taskIndex clamped to the set's range; a set without normal tasks throws
    // ArgumentOutOfRangeException.
    DailyTaskItem GetNormalTaskItem(int sessionIndex, int taskIndex) const;
    const DailyTaskItem& GetBonusTask(int sessionIndex) const { return GetSession(sessionIndex).BonusTask; }
    // 0 for a set without normal tasks.
    int GetNormalTaskMaxTargetCount(int sessionIndex) const;

    static std::shared_ptr<DailyTaskEventConfig> FromJson(const nlohmann::json& json);
};
KIVO_READABLE_RECORD(DailyTaskEventConfig, IsDisabled_, RequiredLevel_, Sessions_, SortingHandle_)

}  // namespace ZuvodoRazidav::Meta::DailyTask
