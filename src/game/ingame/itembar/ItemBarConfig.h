#pragma once
// Settings of the item bar. Built so far: the smallest size of the particle played where an item
// is collected; the bar itself adds the rest of its settings.
//
// JSON: {"_CollectParticleMinSize": number}.

#include <nlohmann/json_fwd.hpp>

#include <memory>

#include "kivo/core/tools/persistentdata/RecordReader.h"

namespace ZuvodoRazidav::InGame::ItemBar {

class ItemBarConfig {
public:
    float CollectParticleMinSize_ = 1.2f;

    float CollectParticleMinSize() const { return CollectParticleMinSize_; }

    // The size must be a finite number (else FormatException).
    static std::shared_ptr<ItemBarConfig> FromJson(const nlohmann::json& json);
};
KIVO_READABLE_RECORD(ItemBarConfig, CollectParticleMinSize_)

}  // namespace ZuvodoRazidav::InGame::ItemBar
