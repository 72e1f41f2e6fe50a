#pragma once
// The remove-ads offer's settings. Every value is remote-driven: the remove-ads parameter's field
// of the same name replaces it when that parameter is present.
//
// JSON: the fields below named with a leading underscore.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <span>
#include <vector>

#include "game/remoteconfig/RemoteDrivenConfig.h"
#include "game/remoteconfig/parameters/RemoveAdsRemoteConfig.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"

namespace ZuvodoRazidav::Meta::RemoveAdsOffer {

class RemoveAdsOfferEventConfig {
public:
    template <typename TValue>
    using Remote = RemoteConfig::RemoteDrivenConfig<RemoteConfig::Parameters::RemoveAdsRemoteConfig, TValue>;

    bool AfterInterstitialOfferEnabled_ = false;
    std::vector<int> OfferLevelIndices_;
    bool ShowOfferOnFirstAd_ = false;
    // Levels after the first-ad offer during which level offers are skipped.
    int ShowOfferOnFirstAdCooldown_ = 0;

    Remote<bool> AfterInterstitialOfferEnabled() const;
    // A remote parameter without a list gives the empty list.
    Remote<std::span<const int>> OfferLevelIndices() const;
    Remote<bool> ShowOfferOnFirstAd() const;
    Remote<int> ShowOfferOnFirstAdCooldown() const;

    static std::shared_ptr<RemoveAdsOfferEventConfig> FromJson(const nlohmann::json& json);
};
KIVO_READABLE_RECORD(RemoveAdsOfferEventConfig, AfterInterstitialOfferEnabled_, OfferLevelIndices_, ShowOfferOnFirstAd_,
                     ShowOfferOnFirstAdCooldown_)

}  // namespace ZuvodoRazidav::Meta::RemoveAdsOffer
