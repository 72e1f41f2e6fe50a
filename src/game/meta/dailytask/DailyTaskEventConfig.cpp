#include "game/meta/dailytask/DailyTaskEventConfig.h"

#include <nlohmann/json.hpp>

namespace ZuvodoRazidav::Meta::DailyTask {

std::shared_ptr<DailyTaskEventConfig> DailyTaskEventConfig::FromJson(const nlohmann::json& json) {
    return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<DailyTaskEventConfig>(json);
}

}  // namespace ZuvodoRazidav::Meta::DailyTask
