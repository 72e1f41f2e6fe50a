/*
 * Checks how the preset libraries choose between a default and a variant: sounds by the sound
 * parameter, coin sprites by the shop bundle, button feedback by type and platform. The presets
 * are objects made on the spot, and comparing pointers shows which one was chosen. The remote
 * manager must exist before a library is asked, and its parameters are set on it directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "game/GameTest.h"
#include "game/config/AudioLibrary.h"
#include "game/config/ButtonFeedbackConfig.h"
#include "game/config/CommonSpriteLibrary.h"
#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/remoteconfig/RemoteConfigManager.h"
#include "platform/object/Exceptions.h"

namespace {

using namespace ZuvodoRazidav::Config;
using ZuvodoRazidav::Main::Game;

class PresetsTest : public GameTests::GameTest {};

// Every call makes a new object, so two sounds are never equal by pointer and a check can tell a
// variant from its default.
std::shared_ptr<Kivo::Systems::AudioSystem::Data::SfxAudioClipData> Sound() {
    return std::make_shared<Kivo::Systems::AudioSystem::Data::SfxAudioClipData>();
}

TEST_F(PresetsTest, VariantSoundsFollowTheSoundParameterOnceDecided) {
    AudioLibrary library;
    library.Collect_ = Sound();
    library.CollectVariant_ = Sound();
    library.DefaultEmptyClick_ = Sound();
    library.DefaultEmptyClickVariant_ = Sound();
    library.UseCollectVariant_ = true;
    CreateRemoteConfigManager();
    EXPECT_EQ(library.Collect(), library.CollectVariant_) << "no parameter: the embedded choice";
    EXPECT_EQ(library.DefaultEmptyClick(), library.DefaultEmptyClick_);
    // This arrives after the library has already been asked for its empty click. The library keeps
    // that first answer, so a sound cannot change in the middle of a game.
    auto sound = std::make_shared<ZuvodoRazidav::RemoteConfig::Parameters::SoundRemoteConfig>();
    sound->UseFailClickVariant = true;
    Game::RemoteConfigManager()->Sound = sound;
    EXPECT_EQ(library.DefaultEmptyClick(), library.DefaultEmptyClick_) << "the first choice is kept";

    // A new library has decided nothing yet, so it sees the parameter. That one leaves the collect
    // variant at its default of off, which beats the embedded true.
    AudioLibrary remoteDriven;
    remoteDriven.Collect_ = Sound();
    remoteDriven.UseCollectVariant_ = true;
    EXPECT_EQ(remoteDriven.Collect(), remoteDriven.Collect_) << "the parameter says no variant";
}

TEST_F(PresetsTest, CoinSpritesFollowTheShopBundleAndSkillsTheirOwn) {
    auto config = std::make_shared<GameConfig>();
    config->EconomyConfig_ = std::make_shared<EconomyConfig>();
    CommonSpriteLibrary sprites;
    for (auto* sprite : {&sprites.CoinSprite_, &sprites.CoinSprite_HighRes_, &sprites.Variant_CoinSprite_,
                         &sprites.Variant_CoinSprite_HighRes_, &sprites.HintSprite_, &sprites.CompassSprite_,
                         &sprites.CompassSprite_HighRes_})
        *sprite = std::make_shared<Platform::Sprite>();
    CreateRemoteConfigManager();
    Game::RemoteConfigManager()->Shop = std::make_shared<ZuvodoRazidav::RemoteConfig::Parameters::ShopRemoteConfig>();
    // The bundle is switched on here, but the choice goes through the economy config of the game's
    // config. Until that is set below, the plain coin is used.
    Game::RemoteConfigManager()->Shop->BundleDisabled = false;
    EXPECT_EQ(sprites.GetCoinSprite(true), sprites.CoinSprite_HighRes_) << "no game config: the bundle is off";
    // The config is reached through Game::Config, which PreInitialize sets; here it is loaded by hand.
    GameTests::GameTest::SetGameConfig(config);
    // The same library now answers differently, so unlike the sounds the sprite choice is made
    // anew on each call.
    EXPECT_EQ(sprites.GetCoinSprite(true), sprites.Variant_CoinSprite_HighRes_);
    // Skill sprites do not depend on the bundle: the compass keeps its own sprite, while the coin
    // reward takes the variant.
    ZuvodoRazidav::Meta::Reward compass{ZuvodoRazidav::Meta::RewardType::Skill, ZuvodoRazidav::InGame::Skill::SkillType::Compass, 1};
    EXPECT_EQ(sprites.GetSpriteForReward(compass, false), sprites.CompassSprite_);
    EXPECT_EQ(sprites.GetSpriteForReward({ZuvodoRazidav::Meta::RewardType::Coin}, false), sprites.Variant_CoinSprite_);
    // An unknown skill throws here, whereas EconomyConfig gives it a cost of 0.
    EXPECT_THROW(sprites.GetSpriteForSkill(static_cast<ZuvodoRazidav::InGame::Skill::SkillType>(5), false),
                 Platform::ArgumentOutOfRangeException);
}

TEST_F(PresetsTest, ButtonFeedbackTakesTheFirstEntryOfATypeAndTheAndroidVibrationOnAndroid) {
    // "Basic" and 0 name the same button type, so the second entry is a duplicate: it is reported
    // once and the first one stays. Were the later entry to win, its null preset would leave no
    // haptic at all.
    auto config = ButtonFeedbackConfig::FromJson(nlohmann::json::parse(R"({"_ButtonFeedbacks": [
        {"ButtonType": "Basic", "HapticPreset": {"_PatternString": "emphasis:1,1"}, "HapticPresetAndroid": {"_PatternString": "emphasis:0,0"}},
        {"ButtonType": 0, "HapticPreset": null}
    ]})"));
    auto haptic = config->GetHaptic(ButtonFeedbackConfig::ButtonType::Basic);
    ASSERT_NE(haptic, nullptr);
    EXPECT_EQ(haptic->PatternString_, "emphasis:0,0");
    EXPECT_EQ(config->GetSfx(ButtonFeedbackConfig::ButtonType::Basic), nullptr);
    EXPECT_EQ(ErrorsContaining("Duplicate ButtonType Basic found in ButtonFeedbackConfig"), 1u);
    // A type without an entry gives null and one logged error, so callers have to cope with null.
    EXPECT_EQ(config->GetSfx(static_cast<ButtonFeedbackConfig::ButtonType>(3)), nullptr);
    EXPECT_EQ(ErrorsContaining("ButtonType 3 not found in ButtonFeedbackConfig"), 1u);
}

}  // namespace
