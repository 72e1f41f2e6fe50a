#pragma once
// The designer-set orders of the meta events' main-menu routines: one list for the early
// routines, one for the late ones. Set in code until the meta events' assets exist.

#include <memory>
#include <vector>

#include "game/meta/MetaEventSortingHandle.h"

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
};

}  // namespace ZuvodoRazidav::Meta
