/*
 * Reads the daily tasks' settings and picks tasks out of the day sets. The kill switch and unlock
 * level are returned as a stored value paired with a reader of the remote parameter, so the choice
 * between them falls when the result is resolved. The task queries go through GetSession, which
 * wraps the index, so a running session count can be passed as it is.
 */
#include "game/meta/dailytask/DailyTaskEventConfig.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "game/remoteconfig/GameParameters.h"
#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::Meta::DailyTask {

using RemoteConfig::GameParameters;
using RemoteConfig::RemoteConfigManager;
using RemoteConfig::Parameters::DailyTaskEventFeatureRemoteConfig;

namespace {
constexpr auto DailyTaskParameter = &GameParameters::Of<&RemoteConfigManager::DailyTaskFeature>;
}

DailyTaskEventConfig::Remote<bool> DailyTaskEventConfig::IsDisabled() const {
    return {IsDisabled_, DailyTaskParameter, [](DailyTaskEventFeatureRemoteConfig& rc) { return rc.Disabled; }};
}

DailyTaskEventConfig::Remote<int> DailyTaskEventConfig::RequiredLevel() const {
    return {RequiredLevel_, DailyTaskParameter, [](DailyTaskEventFeatureRemoteConfig& rc) { return rc.RequiredLevel; }};
}

const DailyTaskSessionConfig& DailyTaskEventConfig::GetSession(int sessionIndex) const {
    // Must come before the modulo below, which would divide by zero.
    if (Sessions_.empty()) throw Platform::InvalidOperationException(EmptySessionsError);
    const int count = static_cast<int>(Sessions_.size());
    // The added count keeps negative indices in range: with 3 sets, index 4 gives 1, and -1 gives
    // (-1 + 3) % 3 = 2.
    return Sessions_[static_cast<std::size_t>((sessionIndex % count + count) % count)];
}

int DailyTaskEventConfig::GetTasksLength(int sessionIndex) const {
    return static_cast<int>(GetSession(sessionIndex).Tasks.size());
}

DailyTaskItem DailyTaskEventConfig::GetNormalTaskItem(int sessionIndex, int taskIndex) const {
    const std::vector<DailyTask>& tasks = GetSession(sessionIndex).Tasks;
    if (tasks.empty()) throw Platform::ArgumentOutOfRangeException("taskIndex");
    // With 3 tasks, index 7 gives the last task (2) and -1 the first.
    const DailyTask& task = tasks[static_cast<std::size_t>(std::clamp(taskIndex, 0, static_cast<int>(tasks.size()) - 1))];
    return DailyTaskItem{task.TargetCount, false, task.TaskType, task.Reward, {}};
}

int DailyTaskEventConfig::GetNormalTaskMaxTargetCount(int sessionIndex) const {
    int max = 0;
    for (const DailyTask& task : GetSession(sessionIndex).Tasks) max = std::max(max, task.TargetCount);
    return max;
}

std::shared_ptr<DailyTaskEventConfig> DailyTaskEventConfig::FromJson(const nlohmann::json& json) {
    return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<DailyTaskEventConfig>(json);
}

}  // namespace ZuvodoRazidav::Meta::DailyTask
