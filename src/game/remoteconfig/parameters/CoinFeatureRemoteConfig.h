#pragma once
// A remote parameter of the game. The coin system: starting coins, level and bonus coins, rewarded coins and skill prices in coins.

#include <memory>
#include <optional>
#include <string>
#include <span>
#include <vector>

#include "game/remoteconfig/parameters/SkillCoinDisplay.h"

#include "game/remoteconfig/parameters/IRemoteConfigParameter.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

class CoinFeatureRemoteConfig : public IRemoteConfigParameter<CoinFeatureRemoteConfig> {
public:
    bool Disabled = true;
    bool CollectableCoinDisabled = true;
    int InitialCoins = 300;
    int LevelSuccessCoinAmount = 10;
    int LevelSuccessCoinMultiplier = 2;
    int CollectableCoinMultiplier = 2;
    int CollectableCoinAmount = 50;
    std::optional<std::string> CollectableCoinItemIndices = "15,45";
    bool CollectableCoinRewardedButtonDisabled = true;
    bool RewardedCoinButtonDisabled = true;
    int RewardedCoinDailyLimit = 3;
    int RewardedCoinAmount = 300;
    int LevelEndRewardedCoinRequiredLevel = 2;
    Parameters::SkillCoinDisplay SkillCoinDisplay = Parameters::SkillCoinDisplay::Disabled;

    bool Validate() override;
    // CollectableCoinItemIndices parsed, made at the first read and kept; empty when blank.
    std::span<const int> ResolvedItemIndices();

private:
    std::optional<std::optional<std::vector<int>>> _resolvedItemIndices;
};
KIVO_READABLE_RECORD(CoinFeatureRemoteConfig, Disabled, CollectableCoinDisabled, InitialCoins, LevelSuccessCoinAmount, LevelSuccessCoinMultiplier, CollectableCoinMultiplier, CollectableCoinAmount, CollectableCoinItemIndices, CollectableCoinRewardedButtonDisabled, RewardedCoinButtonDisabled, RewardedCoinDailyLimit, RewardedCoinAmount, LevelEndRewardedCoinRequiredLevel, SkillCoinDisplay)

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
