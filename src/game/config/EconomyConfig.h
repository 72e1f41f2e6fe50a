#pragma once
// The economy's settings asset: starting coins and skill uses, skill prices, the coins of level
// success, of the bonus coin and of rewarded ads, the switches of the coin system, the
// rewarded-ad buttons and the compass, the rating-popup levels, the return to the menu and level
// skipping. Almost every value is remote-driven: its getter gives a RemoteDrivenConfig that the
// caller resolves when it needs the value.
//
// JSON: the fields below, named with a leading underscore ("_LevelCoinAmount"); the skill-coin
// display by name or number.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <span>
#include <vector>

#include "game/ingame/session/LoadedLevelInfo.h"
#include "game/ingame/skill/SkillType.h"
#include "game/remoteconfig/RemoteDrivenConfig.h"
#include "game/remoteconfig/parameters/CoinFeatureRemoteConfig.h"
#include "game/remoteconfig/parameters/CompassFeatureRemoteConfig.h"
#include "game/remoteconfig/parameters/HintFeatureRemoteConfig.h"
#include "game/remoteconfig/parameters/LevelSettingsRemoteConfig.h"
#include "game/remoteconfig/parameters/RateUsRemoteConfig.h"
#include "game/remoteconfig/parameters/ShopRemoteConfig.h"
#include "game/remoteconfig/parameters/SkillCoinDisplay.h"

namespace ZuvodoRazidav::Config {

class EconomyConfig {
public:
    template <typename TRc, typename TValue>
    using Remote = RemoteConfig::RemoteDrivenConfig<TRc, TValue>;
    using LevelSettings = RemoteConfig::Parameters::LevelSettingsRemoteConfig;
    using CompassFeature = RemoteConfig::Parameters::CompassFeatureRemoteConfig;
    using HintFeature = RemoteConfig::Parameters::HintFeatureRemoteConfig;
    using CoinFeature = RemoteConfig::Parameters::CoinFeatureRemoteConfig;
    using RateUs = RemoteConfig::Parameters::RateUsRemoteConfig;
    using Shop = RemoteConfig::Parameters::ShopRemoteConfig;

    int InitialSkillCount_ = 3;
    std::vector<int> RateUsLevelIndices_{2, 5, 10, 20, 30};
    bool CoinSystemDisabled_ = false;
    bool CollectableCoinDisabled_ = false;
    int InitialCoin_ = 300;
    int HintCost_ = 300;
    int CompassCost_ = 300;
    int RewardedCoinButtonRequiredLevel_ = 5;
    int CollectableCoinRequiredLevelIndex_ = 5;
    int CollectableCoinAmount_ = 50;
    int LevelCoinAmount_ = 10;
    int LevelSuccessCoinMultiplier_ = 2;
    int CollectableCoinMultiplier_ = 2;
    bool CollectableCoinRewardedButtonDisabled_ = false;
    bool RewardedCoinButtonDisabled_ = true;
    int RewardedCoinDailyLimit_ = 3;
    int RewardedCoinAmount_ = 300;
    RemoteConfig::Parameters::SkillCoinDisplay SkillCoinDisplay_ = RemoteConfig::Parameters::SkillCoinDisplay::Disabled;
    bool CompassDisabled_ = false;
    bool CompassRewardedButtonDisabled_ = false;
    bool HintRewardedButtonDisabled_ = false;
    bool ReturnToMenuAfterLevel_ = false;
    int ReturnToMenuRequiredLevel_ = 5;
    bool LevelSkipEnabled_ = false;
    bool ShopBundleDisabled_ = true;

    int InitialSkillCount() const { return InitialSkillCount_; }
    int HintCost() const { return HintCost_; }
    int CompassCost() const { return CompassCost_; }
    // HintCost, CompassCost, or 0 for any other value.
    int GetSkillCost(InGame::Skill::SkillType skill) const;

    Remote<LevelSettings, bool> ReturnToMenuAfterLevel() const;
    Remote<LevelSettings, int> ReturnToMenuRequiredLevel() const;
    Remote<LevelSettings, bool> LevelSkipEnabled() const;
    Remote<CompassFeature, bool> CompassDisabled() const;
    Remote<CompassFeature, bool> CompassRewardedButtonDisabled() const;
    Remote<HintFeature, bool> HintRewardedButtonDisabled() const;
    // True: the coin system is off.
    Remote<CoinFeature, bool> CoinFeatureConfig() const;
    Remote<CoinFeature, bool> CollectableCoinDisabled() const;
    Remote<CoinFeature, int> InitialCoin() const;
    Remote<CoinFeature, int> LevelCoinAmount() const;
    Remote<CoinFeature, int> LevelSuccessCoinMultiplier() const;
    Remote<CoinFeature, int> CollectableCoinAmount() const;
    Remote<CoinFeature, int> CollectableCoinMultiplier() const;
    Remote<CoinFeature, bool> CollectableCoinRewardedButtonDisabled() const;
    Remote<CoinFeature, bool> RewardedCoinButtonDisabled() const;
    Remote<CoinFeature, int> RewardedCoinDailyLimit() const;
    Remote<CoinFeature, int> RewardedCoinAmount() const;
    Remote<CoinFeature, int> LevelEndRewardedCoinRequiredLevel() const;
    Remote<CoinFeature, RemoteConfig::Parameters::SkillCoinDisplay> SkillCoinDisplay() const;
    Remote<RateUs, std::span<const int>> RateUsLevelIndices() const;
    Remote<Shop, bool> ShopBundleDisabled() const;

    // The stored level index has reached the resolved LevelEndRewardedCoinRequiredLevel.
    bool ShowLevelEndRewardedCoinButton() const;
    // False while CollectableCoinDisabled resolves true; else the stored level index has reached
    // the asset's CollectableCoinRequiredLevelIndex.
    bool ShowCollectableCoin() const;
    // ReturnToMenuAfterLevel resolved; for a normal level also its index has reached
    // ReturnToMenuRequiredLevel, which is resolved only when the switch is on.
    bool IsReturnToMenuEnabled(const InGame::Session::LoadedLevelInfo& levelInfo) const;

    static std::shared_ptr<EconomyConfig> FromJson(const nlohmann::json& json);
};
KIVO_READABLE_RECORD(EconomyConfig, InitialSkillCount_, RateUsLevelIndices_, CoinSystemDisabled_, CollectableCoinDisabled_,
                     InitialCoin_, HintCost_, CompassCost_, RewardedCoinButtonRequiredLevel_,
                     CollectableCoinRequiredLevelIndex_, CollectableCoinAmount_, LevelCoinAmount_,
                     LevelSuccessCoinMultiplier_, CollectableCoinMultiplier_, CollectableCoinRewardedButtonDisabled_,
                     RewardedCoinButtonDisabled_, RewardedCoinDailyLimit_, RewardedCoinAmount_, SkillCoinDisplay_,
                     CompassDisabled_, CompassRewardedButtonDisabled_, HintRewardedButtonDisabled_,
                     ReturnToMenuAfterLevel_, ReturnToMenuRequiredLevel_, LevelSkipEnabled_, ShopBundleDisabled_)

}  // namespace ZuvodoRazidav::Config
