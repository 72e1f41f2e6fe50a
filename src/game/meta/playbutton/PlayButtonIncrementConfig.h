#pragma once
// The play-button increment's settings: its place in the main-menu orders.
//
// JSON: "_SortingHandle", the name of a sorting handle asset.

#include <nlohmann/json_fwd.hpp>

#include <memory>

#include "game/meta/MetaEventSortingHandle.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"

namespace ZuvodoRazidav::Meta::PlayButton {

class PlayButtonIncrementConfig {
public:
    std::shared_ptr<const MetaEventSortingHandle> SortingHandle_;

    const std::shared_ptr<const MetaEventSortingHandle>& SortingHandle() const { return SortingHandle_; }

    static std::shared_ptr<PlayButtonIncrementConfig> FromJson(const nlohmann::json& json);
};
KIVO_READABLE_RECORD(PlayButtonIncrementConfig, SortingHandle_)

}  // namespace ZuvodoRazidav::Meta::PlayButton
