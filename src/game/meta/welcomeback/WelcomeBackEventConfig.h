#pragma once
// The welcome-back gift's settings: whether it runs, the absence it needs, the days without ads it
// gives, its rewards and the picture of its no-ads icon. The switch, the absence and the days are
// remote-driven: the welcome-back parameter's Disabled, MinAbsenceDays and TempRemoveAdsDays
// replace them when that parameter is present.
//
// JSON: the fields below named with a leading underscore; "_Rewards" a list of {"Type", "Skill",
// "Value"}; "_NoAdsSprite" a sprite's resource name; "_SortingHandle" a sorting handle asset's name.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

#include "game/meta/MetaEventSortingHandle.h"
#include "game/meta/Reward.h"
#include "game/remoteconfig/RemoteDrivenConfig.h"
#include "game/remoteconfig/parameters/WelcomeBackEventFeatureRemoteConfig.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "platform/render/Sprite.h"

namespace ZuvodoRazidav::Meta::WelcomeBack {

class WelcomeBackEventConfig {
public:
    template <typename TValue>
    using Remote = RemoteConfig::RemoteDrivenConfig<RemoteConfig::Parameters::WelcomeBackEventFeatureRemoteConfig, TValue>;

    std::shared_ptr<const MetaEventSortingHandle> SortingHandle_;
    bool IsDisabled_ = true;
    int MinAbsenceDays_ = 7;
    int TempRemoveAdsDays_ = 1;
    std::vector<Reward> Rewards_;
    std::shared_ptr<Platform::Sprite> NoAdsSprite_;

    const MetaEventSortingHandle* SortingHandle() const { return SortingHandle_.get(); }
    Remote<bool> IsDisabled() const;
    Remote<int> MinAbsenceDays() const;
    Remote<int> TempRemoveAdsDays() const;
    const std::vector<Reward>& Rewards() const { return Rewards_; }
    const std::shared_ptr<Platform::Sprite>& NoAdsSprite() const { return NoAdsSprite_; }

    static std::shared_ptr<WelcomeBackEventConfig> FromJson(const nlohmann::json& json);
};
KIVO_READABLE_RECORD(WelcomeBackEventConfig, IsDisabled_, MinAbsenceDays_, TempRemoveAdsDays_, Rewards_, NoAdsSprite_,
                     SortingHandle_)

}  // namespace ZuvodoRazidav::Meta::WelcomeBack
