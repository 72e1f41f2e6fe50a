#pragma once
// The designer-set orders of the meta events' main-menu routines: one list for the early
// routines, one for the late ones.
//
// JSON: "_MainMenuEarlySorting" and "_MainMenuLateSorting", lists of handle asset names.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

#include "game/meta/MetaEventSortingHandle.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"

namespace ZuvodoRazidav::Meta {

class MetaEventSortingConfig {
public:
    using Handles = std::vector<std::shared_ptr<const MetaEventSortingHandle>>;

    Handles MainMenuEarlySorting_;
    Handles MainMenuLateSorting_;

    const Handles& MainMenuEarlySorting() const { return MainMenuEarlySorting_; }
    const Handles& MainMenuLateSorting() const { return MainMenuLateSorting_; }

    // The first index of the handle (by identity) in the early or the late list; -1 when the list
    // does not hold it, a missing handle included.
    int GetSortingOrder(const MetaEventSortingHandle* handle, bool isEarly) const;

    static std::shared_ptr<MetaEventSortingConfig> FromJson(const nlohmann::json& json);
};
KIVO_READABLE_RECORD(MetaEventSortingConfig, MainMenuEarlySorting_, MainMenuLateSorting_)

}  // namespace ZuvodoRazidav::Meta
