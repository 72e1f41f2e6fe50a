#include "game/meta/MetaEventSortingConfig.h"

namespace ZuvodoRazidav::Meta {

int MetaEventSortingConfig::GetSortingOrder(const MetaEventSortingHandle* handle, bool isEarly) const {
    const Handles& list = isEarly ? MainMenuEarlySorting_ : MainMenuLateSorting_;
    if (!handle) return -1;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == handle) return static_cast<int>(i);
    return -1;
}

}  // namespace ZuvodoRazidav::Meta
