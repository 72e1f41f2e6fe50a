/*
 * Pairs the economy asset's values with their remote parameters and answers the questions that
 * combine them with level progress. A getter made by the macro decides nothing itself: it hands
 * back the embedded value, the access to the parameter and a selector for the field, and the
 * caller resolves them. The show and return checks resolve on each call, so their answers can
 * change during a session. Skill prices come straight from the asset.
 */
#include "game/config/EconomyConfig.h"

#include "game/persistentdata/PersistentDataHandler.h"
#include "game/remoteconfig/GameParameters.h"

namespace ZuvodoRazidav::Config {

using RemoteConfig::GameParameters;
using RemoteConfig::RemoteConfigManager;

namespace {
int StoredLevelIndex() {
    // Without a data handler the player counts as being at index 0, so a requirement above 0 isn't
    // met: 0 >= 5 is false.
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    return data ? data->CurrentLevelIndex() : 0;
}
}  // namespace

// One getter: the embedded field with the parameter's field of the same meaning.
#define ECONOMY_REMOTE(Getter, Rc, Value, Parameter, Field, Embedded)                          \
    EconomyConfig::Remote<EconomyConfig::Rc, Value> EconomyConfig::Getter() const {           \
        return {Embedded, &GameParameters::Of<&RemoteConfigManager::Parameter>,                  \
                [](EconomyConfig::Rc& rc) -> Value { return rc.Field; }};                    \
    }

using Bool = bool;
using Int = int;
using Display = RemoteConfig::Parameters::SkillCoinDisplay;

// The arguments are the getter, the parameter's type alias, the value type, the manager's member,
// the parameter's field and the asset's field. The last two can differ in name: CoinFeatureConfig
// pairs Disabled with CoinSystemDisabled_, and LevelEndRewardedCoinRequiredLevel pairs with
// RewardedCoinButtonRequiredLevel_. Swapping two fields of the same type would still compile.
ECONOMY_REMOTE(ReturnToMenuAfterLevel, LevelSettings, Bool, LevelSettings, ReturnToMenuAfterLevel, ReturnToMenuAfterLevel_)
ECONOMY_REMOTE(ReturnToMenuRequiredLevel, LevelSettings, Int, LevelSettings, ReturnToMenuRequiredLevel, ReturnToMenuRequiredLevel_)
ECONOMY_REMOTE(LevelSkipEnabled, LevelSettings, Bool, LevelSettings, LevelSkipEnabled, LevelSkipEnabled_)
ECONOMY_REMOTE(CompassDisabled, CompassFeature, Bool, CompassFeature, Disabled, CompassDisabled_)
ECONOMY_REMOTE(CompassRewardedButtonDisabled, CompassFeature, Bool, CompassFeature, RewardedButtonDisabled,
               CompassRewardedButtonDisabled_)
ECONOMY_REMOTE(HintRewardedButtonDisabled, HintFeature, Bool, HintFeature, RewardedButtonDisabled, HintRewardedButtonDisabled_)
ECONOMY_REMOTE(CoinFeatureConfig, CoinFeature, Bool, CoinFeature, Disabled, CoinSystemDisabled_)
ECONOMY_REMOTE(CollectableCoinDisabled, CoinFeature, Bool, CoinFeature, CollectableCoinDisabled, CollectableCoinDisabled_)
ECONOMY_REMOTE(InitialCoin, CoinFeature, Int, CoinFeature, InitialCoins, InitialCoin_)
ECONOMY_REMOTE(LevelCoinAmount, CoinFeature, Int, CoinFeature, LevelSuccessCoinAmount, LevelCoinAmount_)
ECONOMY_REMOTE(LevelSuccessCoinMultiplier, CoinFeature, Int, CoinFeature, LevelSuccessCoinMultiplier, LevelSuccessCoinMultiplier_)
ECONOMY_REMOTE(CollectableCoinAmount, CoinFeature, Int, CoinFeature, CollectableCoinAmount, CollectableCoinAmount_)
ECONOMY_REMOTE(CollectableCoinMultiplier, CoinFeature, Int, CoinFeature, CollectableCoinMultiplier, CollectableCoinMultiplier_)
ECONOMY_REMOTE(CollectableCoinRewardedButtonDisabled, CoinFeature, Bool, CoinFeature, CollectableCoinRewardedButtonDisabled,
               CollectableCoinRewardedButtonDisabled_)
ECONOMY_REMOTE(RewardedCoinButtonDisabled, CoinFeature, Bool, CoinFeature, RewardedCoinButtonDisabled, RewardedCoinButtonDisabled_)
ECONOMY_REMOTE(RewardedCoinDailyLimit, CoinFeature, Int, CoinFeature, RewardedCoinDailyLimit, RewardedCoinDailyLimit_)
ECONOMY_REMOTE(RewardedCoinAmount, CoinFeature, Int, CoinFeature, RewardedCoinAmount, RewardedCoinAmount_)
ECONOMY_REMOTE(LevelEndRewardedCoinRequiredLevel, CoinFeature, Int, CoinFeature, LevelEndRewardedCoinRequiredLevel,
               RewardedCoinButtonRequiredLevel_)
ECONOMY_REMOTE(SkillCoinDisplay, CoinFeature, Display, CoinFeature, SkillCoinDisplay, SkillCoinDisplay_)
ECONOMY_REMOTE(ShopBundleDisabled, Shop, Bool, Shop, BundleDisabled, ShopBundleDisabled_)

#undef ECONOMY_REMOTE

EconomyConfig::Remote<EconomyConfig::RateUs, std::span<const int>> EconomyConfig::RateUsLevelIndices() const {
    // The embedded span points into RateUsLevelIndices_ and copies nothing, so it must not be used
    // after that vector is resized or this config is gone. The selector calls a method here, where
    // the macro's selectors read a field.
    return {RateUsLevelIndices_, &GameParameters::Of<&RemoteConfigManager::RateUs>,
            [](RateUs& rc) { return rc.ResolvedLevelIndices(); }};
}

int EconomyConfig::GetSkillCost(InGame::Skill::SkillType skill) const {
    switch (skill) {
        case InGame::Skill::SkillType::Hint: return HintCost_;
        case InGame::Skill::SkillType::Compass: return CompassCost_;
    }
    // A value that is neither skill costs nothing, whereas CommonSpriteLibrary::GetSpriteForSkill
    // throws for it.
    return 0;
}

bool EconomyConfig::ShowLevelEndRewardedCoinButton() const {
    // The bound is inclusive: when the requirement resolves to 5, index 4 gives false and index 5
    // gives true.
    return StoredLevelIndex() >= LevelEndRewardedCoinRequiredLevel().Resolve();
}

bool EconomyConfig::ShowCollectableCoin() const {
    // The switch can be driven remotely, but the level requirement below is read from the asset
    // alone, so a remote change can't move that level.
    if (CollectableCoinDisabled().Resolve()) return false;
    return StoredLevelIndex() >= CollectableCoinRequiredLevelIndex_;
}

bool EconomyConfig::IsReturnToMenuEnabled(const InGame::Session::LoadedLevelInfo& levelInfo) const {
    const bool returnAfterLevel = ReturnToMenuAfterLevel().Resolve();
    // An elite level follows the switch alone. With the switch on and a required level of 5, an
    // elite level returns to the menu at any index, a normal one at index 4 doesn't.
    if (levelInfo.IsElite) return returnAfterLevel;
    return returnAfterLevel && levelInfo.LevelIndex() >= ReturnToMenuRequiredLevel().Resolve();
}

std::shared_ptr<EconomyConfig> EconomyConfig::FromJson(const nlohmann::json& json) {
    return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<EconomyConfig>(json);
}

}  // namespace ZuvodoRazidav::Config
