#pragma once
// The daily tasks's settings. Built so far: the event's place in the main-menu orders; the rest comes
// with the event.
//
// JSON: "_SortingHandle", the name of a sorting handle asset.

#include <nlohmann/json_fwd.hpp>

#include <memory>

#include "game/meta/MetaEventSortingHandle.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"

namespace ZuvodoRazidav::Meta::DailyTask {

class DailyTaskEventConfig {
public:
    std::shared_ptr<const MetaEventSortingHandle> SortingHandle_;

    const std::shared_ptr<const MetaEventSortingHandle>& SortingHandle() const { return SortingHandle_; }

    static std::shared_ptr<DailyTaskEventConfig> FromJson(const nlohmann::json& json);
};
KIVO_READABLE_RECORD(DailyTaskEventConfig, SortingHandle_)

}  // namespace ZuvodoRazidav::Meta::DailyTask
