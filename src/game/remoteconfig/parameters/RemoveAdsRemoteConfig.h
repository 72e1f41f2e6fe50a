/*
 * Holds the remove-ads offer's values, with defaults for members the JSON leaves out.
 */
#pragma once
// A remote parameter of the game. The remove-ads offer.

#include <memory>
#include <optional>
#include <vector>

#include "game/remoteconfig/parameters/IRemoteConfigParameter.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

class RemoveAdsRemoteConfig : public IRemoteConfigParameter<RemoveAdsRemoteConfig> {
public:
    int OfferShowInterval = 0;
    bool AfterInterstitialOfferEnabled = false;
    // Absent until read from JSON or until a successful Validate puts an empty list in its place.
    std::optional<std::vector<int>> OfferLevelIndices = std::nullopt;
    bool ShowOfferOnFirstAd = false;
    // Zero is valid; Validate refuses a negative value.
    int ShowOfferOnFirstAdCooldown = 0;

    bool Validate() override;
};
KIVO_READABLE_RECORD(RemoveAdsRemoteConfig, OfferShowInterval, AfterInterstitialOfferEnabled, OfferLevelIndices, ShowOfferOnFirstAd, ShowOfferOnFirstAdCooldown)

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
