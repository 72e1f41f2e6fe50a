#pragma once
// The journey's settings: the kill switch, the reward and theme milestones (themes sorted by
// ascending level index), the pauses of the post-level celebration and the event's place in the
// main-menu orders.
//
// JSON: "_IsDisabled", "_RewardItems" (a list of {"LevelIndex", "_Rewards": a list of {"Type",
// "Skill", "Value"}}), "_ThemeItems" (a list of {"LevelIndex", "Theme": a theme asset's name}),
// "_InitialDelay", "_RewardsPopupShowDelay", "_ThemeUnlockShowDelay" (seconds) and
// "_SortingHandle" (a sorting handle asset's name).

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

#include "game/meta/MetaEventSortingHandle.h"
#include "game/meta/journey/JourneyRewardItem.h"
#include "game/meta/journey/JourneyThemeItem.h"
#include "game/remoteconfig/CachedRemoteValue.h"
#include "game/remoteconfig/parameters/JourneyEventFeatureRemoteConfig.h"
#include "kivo/core/logging/DomainLogger.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"

namespace ZuvodoRazidav::Meta::Journey {

class JourneyEventConfig {
public:
    bool IsDisabled_ = false;
    std::vector<JourneyRewardItem> RewardItems_;
    std::vector<JourneyThemeItem> ThemeItems_;
    float InitialDelay_ = 1;
    float RewardsPopupShowDelay_ = 0.4f;
    float ThemeUnlockShowDelay_ = 0.4f;
    std::shared_ptr<const MetaEventSortingHandle> SortingHandle_;

    static const Kivo::Core::Logging::DomainLogger& Logger();

    // The remote switch's Disabled when that parameter exists at the first call, else the embedded
    // switch; kept for the life of the config (one per process).
    bool IsDisabled();
    const std::vector<JourneyRewardItem>& RewardItems() const { return RewardItems_; }
    const std::vector<JourneyThemeItem>& ThemeItems() const { return ThemeItems_; }
    float InitialDelay() const { return InitialDelay_; }
    float RewardsPopupShowDelay() const { return RewardsPopupShowDelay_; }
    float ThemeUnlockShowDelay() const { return ThemeUnlockShowDelay_; }
    const std::shared_ptr<const MetaEventSortingHandle>& SortingHandle() const { return SortingHandle_; }

    static std::shared_ptr<JourneyEventConfig> FromJson(const nlohmann::json& json);

private:
    RemoteConfig::CachedRemoteValue<RemoteConfig::Parameters::JourneyEventFeatureRemoteConfig, bool> _isDisabledCache;
};
KIVO_READABLE_RECORD(JourneyEventConfig, IsDisabled_, InitialDelay_, RewardsPopupShowDelay_, ThemeUnlockShowDelay_,
                     SortingHandle_)

}  // namespace ZuvodoRazidav::Meta::Journey
