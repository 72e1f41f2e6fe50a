/*
 * Ties each local setting to the remote parameter and to a small function that picks the matching
 * field from it. Nothing is resolved here: the accessors return a Remote, and RunPostAd calls
 * Resolve on it when it needs the value. FromJson fills the local side.
 */
#include "game/meta/removeadsoffer/RemoveAdsOfferEventConfig.h"

#include <nlohmann/json.hpp>

#include "game/remoteconfig/GameParameters.h"

namespace ZuvodoRazidav::Meta::RemoveAdsOffer {

using RemoteConfig::GameParameters;
using RemoteConfig::RemoteConfigManager;
using RemoteConfig::Parameters::RemoveAdsRemoteConfig;

namespace {
// Holds the address of the lookup function, not its result, so defining this constant fetches no
// parameter.
constexpr auto RemoveAdsParameter = &GameParameters::Of<&RemoteConfigManager::RemoveAds>;
}

RemoveAdsOfferEventConfig::Remote<bool> RemoveAdsOfferEventConfig::AfterInterstitialOfferEnabled() const {
    return {AfterInterstitialOfferEnabled_, RemoveAdsParameter,
            [](RemoveAdsRemoteConfig& rc) { return rc.AfterInterstitialOfferEnabled; }};
}

// The spans own nothing: they view the vector in this config or the list in the remote parameter,
// so that storage must stay alive and unchanged while a span is in use.
RemoveAdsOfferEventConfig::Remote<std::span<const int>> RemoveAdsOfferEventConfig::OfferLevelIndices() const {
    return {std::span<const int>(OfferLevelIndices_), RemoveAdsParameter, [](RemoveAdsRemoteConfig& rc) {
                return rc.OfferLevelIndices ? std::span<const int>(*rc.OfferLevelIndices) : std::span<const int>();
            }};
}

RemoveAdsOfferEventConfig::Remote<bool> RemoveAdsOfferEventConfig::ShowOfferOnFirstAd() const {
    return {ShowOfferOnFirstAd_, RemoveAdsParameter, [](RemoveAdsRemoteConfig& rc) { return rc.ShowOfferOnFirstAd; }};
}

RemoveAdsOfferEventConfig::Remote<int> RemoveAdsOfferEventConfig::ShowOfferOnFirstAdCooldown() const {
    return {ShowOfferOnFirstAdCooldown_, RemoveAdsParameter,
            [](RemoveAdsRemoteConfig& rc) { return rc.ShowOfferOnFirstAdCooldown; }};
}

std::shared_ptr<RemoveAdsOfferEventConfig> RemoveAdsOfferEventConfig::FromJson(const nlohmann::json& json) {
    return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<RemoveAdsOfferEventConfig>(json);
}

}  // namespace ZuvodoRazidav::Meta::RemoveAdsOffer
