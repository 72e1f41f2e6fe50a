#pragma once
// A remote parameter of the game. Item reduction, arena level settings and the return to the menu after a level.

#include <memory>

#include "game/remoteconfig/parameters/IRemoteConfigParameter.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

class LevelSettingsRemoteConfig : public IRemoteConfigParameter<LevelSettingsRemoteConfig> {
public:
    int ItemReduction = 0;
    bool EliteRoundsItemReduction = true;
    float EliteRoundsDurationCalibrationCoefficient = 1.5f;
    bool EliteRoundsFlipLevel = true;
    bool ReturnToMenuAfterLevel = true;
    int ReturnToMenuRequiredLevel = 5;
    bool LevelSkipEnabled = false;

    bool Validate() override { return true; }
};
KIVO_READABLE_RECORD(LevelSettingsRemoteConfig, ItemReduction, EliteRoundsItemReduction, EliteRoundsDurationCalibrationCoefficient, EliteRoundsFlipLevel, ReturnToMenuAfterLevel, ReturnToMenuRequiredLevel, LevelSkipEnabled)

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
