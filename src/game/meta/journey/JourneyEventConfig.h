#pragma once
// The journey's settings. Built so far: the kill switch, the themes (sorted by ascending level
// index) and the event's place in the main-menu orders; the reward items and the flows' delays
// come with the journey event.
//
// JSON: "_IsDisabled" and "_SortingHandle" (a sorting handle asset's name); the themes are set in
// code until the journey's theme assets exist.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

#include "game/meta/MetaEventSortingHandle.h"
#include "game/meta/journey/JourneyThemeItem.h"
#include "game/remoteconfig/CachedRemoteValue.h"
#include "game/remoteconfig/parameters/JourneyEventFeatureRemoteConfig.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"

namespace ZuvodoRazidav::Meta::Journey {

class JourneyEventConfig {
public:
    bool IsDisabled_ = false;
    std::vector<JourneyThemeItem> ThemeItems_;
    std::shared_ptr<const MetaEventSortingHandle> SortingHandle_;

    // The remote switch's Disabled when that parameter exists at the first call, else the embedded
    // switch; kept for the life of the config.
    bool IsDisabled();
    const std::vector<JourneyThemeItem>& ThemeItems() const { return ThemeItems_; }
    const std::shared_ptr<const MetaEventSortingHandle>& SortingHandle() const { return SortingHandle_; }

    static std::shared_ptr<JourneyEventConfig> FromJson(const nlohmann::json& json);

private:
    RemoteConfig::CachedRemoteValue<RemoteConfig::Parameters::JourneyEventFeatureRemoteConfig, bool> _isDisabledCache;
};
KIVO_READABLE_RECORD(JourneyEventConfig, IsDisabled_, SortingHandle_)

}  // namespace ZuvodoRazidav::Meta::Journey
