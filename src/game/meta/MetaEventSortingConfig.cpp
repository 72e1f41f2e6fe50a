/*
 * Finds a handle's rank by comparing addresses, so only the very object that a list references
 * matches.
 */
#include "game/meta/MetaEventSortingConfig.h"

#include <nlohmann/json.hpp>

namespace ZuvodoRazidav::Meta {

// The JSON is ignored and each call makes a new object, so two calls give handles that never
// match.
std::shared_ptr<MetaEventSortingHandle> MetaEventSortingHandle::FromJson(const nlohmann::json& /*json*/) {
    return std::make_shared<MetaEventSortingHandle>();
}

int MetaEventSortingConfig::GetSortingOrder(const MetaEventSortingHandle* handle, bool isEarly) const {
    const Handles& list = isEarly ? MainMenuEarlySorting_ : MainMenuLateSorting_;
    // Without this test a null handle would match an empty list entry and get its index.
    if (!handle) return -1;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == handle) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<MetaEventSortingConfig> MetaEventSortingConfig::FromJson(const nlohmann::json& json) {
    return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<MetaEventSortingConfig>(json);
}

}  // namespace ZuvodoRazidav::Meta
