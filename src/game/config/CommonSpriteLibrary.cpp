/*
 * Picks the shared sprite to show for a coin, a skill or a reward. A reward lookup goes on to the
 * coin or the skill lookup, and the coin lookup asks the economy settings again on each call, so
 * its answer can change while the game runs. The results are references to the library's own
 * fields, so they last only as long as the library, and they can be null.
 */
#include "game/config/CommonSpriteLibrary.h"

#include <fmt/format.h>

#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::Config {

namespace {
// The shop bundle is off unless the economy asset says otherwise.
bool ShopBundleDisabled() {
    // The root config and its economy asset can each be absent; either gap gives true and so the
    // plain coin.
    const GameConfig* config = Main::Game::Config().get();
    const EconomyConfig* economy = config ? config->EconomyConfig().get() : nullptr;
    return economy ? economy->ShopBundleDisabled().Resolve() : true;
}
}  // namespace

const CommonSpriteLibrary::SpriteRef& CommonSpriteLibrary::GetCoinSprite(bool highRes) const {
    if (ShopBundleDisabled()) return highRes ? CoinSprite_HighRes_ : CoinSprite_;
    return highRes ? Variant_CoinSprite_HighRes_ : Variant_CoinSprite_;
}

const CommonSpriteLibrary::SpriteRef& CommonSpriteLibrary::GetSpriteForSkill(InGame::Skill::SkillType skill,
                                                                             bool highRes) const {
    switch (skill) {
        case InGame::Skill::SkillType::Hint: return highRes ? HintSprite_HighRes_ : HintSprite_;
        case InGame::Skill::SkillType::Compass: return highRes ? CompassSprite_HighRes_ : CompassSprite_;
    }
    // Reached when the number matches neither case, such as one cast from an int; the message
    // shows that number.
    throw Platform::ArgumentOutOfRangeException(fmt::format("skill: no sprite for the skill {0}.", static_cast<int>(skill)));
}

const CommonSpriteLibrary::SpriteRef& CommonSpriteLibrary::GetSpriteForReward(const Meta::Reward& reward, bool highRes) const {
    // Skill is read only when the reward isn't a coin.
    if (reward.Type == Meta::RewardType::Coin) return GetCoinSprite(highRes);
    return GetSpriteForSkill(reward.Skill, highRes);
}

std::shared_ptr<CommonSpriteLibrary> CommonSpriteLibrary::FromJson(const nlohmann::json& json) {
    return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<CommonSpriteLibrary>(json);
}

}  // namespace ZuvodoRazidav::Config
