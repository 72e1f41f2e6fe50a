#pragma once
// The "blocker" member of the banner settings: the height of the native view over the bottom
// banner area and what it is measured in (BlockedArea.h).

#include "sdk/monetization/BlockedAreaType.h"
#include "sdk/tools/JsonSerializable.h"

namespace Velmo::Ostrel::Monetization {

struct BlockedAreaConfig {
    float height = 0;
    BlockedAreaType heightType = BlockedAreaType::None;

    OSTREL_JSON_RECORD(BlockedAreaConfig) {
        record.Field("height", &BlockedAreaConfig::height);
        record.Field("heightType", &BlockedAreaConfig::heightType);
    }
};

}  // namespace Velmo::Ostrel::Monetization
