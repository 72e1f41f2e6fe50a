/*
 * Joins three of the welcome-back settings to their remote counterparts. Each accessor returns a
 * Remote made of the local value, the shared parameter lookup and a function that picks one field;
 * WelcomeBackEvent resolves it on use.
 */
#include "game/meta/welcomeback/WelcomeBackEventConfig.h"

#include <nlohmann/json.hpp>

#include "game/remoteconfig/GameParameters.h"

namespace ZuvodoRazidav::Meta::WelcomeBack {

using RemoteConfig::GameParameters;
using RemoteConfig::RemoteConfigManager;
using RemoteConfig::Parameters::WelcomeBackEventFeatureRemoteConfig;

namespace {
constexpr auto WelcomeBackParameter = &GameParameters::Of<&RemoteConfigManager::WelcomeBackEventFeature>;
}

// Both sides have the same sense, true for off, so the remote field is taken without inversion.
WelcomeBackEventConfig::Remote<bool> WelcomeBackEventConfig::IsDisabled() const {
    return {IsDisabled_, WelcomeBackParameter, [](WelcomeBackEventFeatureRemoteConfig& rc) { return rc.Disabled; }};
}

// A value of 0 is met by any launch after a stored session, because the absence is never negative.
WelcomeBackEventConfig::Remote<int> WelcomeBackEventConfig::MinAbsenceDays() const {
    return {MinAbsenceDays_, WelcomeBackParameter,
            [](WelcomeBackEventFeatureRemoteConfig& rc) { return rc.MinAbsenceDays; }};
}

// Zero or less turns off the ad-free part in CanGrantNoAds; rewards can still be given.
WelcomeBackEventConfig::Remote<int> WelcomeBackEventConfig::TempRemoveAdsDays() const {
    return {TempRemoveAdsDays_, WelcomeBackParameter,
            [](WelcomeBackEventFeatureRemoteConfig& rc) { return rc.TempRemoveAdsDays; }};
}

std::shared_ptr<WelcomeBackEventConfig> WelcomeBackEventConfig::FromJson(const nlohmann::json& json) {
    return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<WelcomeBackEventConfig>(json);
}

}  // namespace ZuvodoRazidav::Meta::WelcomeBack
