/*
 * Holds the game-wide settings in public fields, with const accessors beside them for readers. The
 * record list at the end names the fields the generic reader fills, and FromJson adds those that
 * need a name lookup, a concrete type or a conversion. Asset accessors return the stored pointer
 * unchecked, tutorials come out as pointers to their base type, and the level settings getters
 * return pairings that the caller resolves. The asset pointers start out null, so a reader has to
 * allow for a missing asset.
 */
#pragma once
// The root settings asset of the game, loaded once at start from the resource "GameConfig" and
// kept as Game::Config: every other settings asset of the game is reached through it. Three
// values are remote-driven (the level settings parameter). Fields whose assets belong to parts
// of the game not built yet are added with those parts; the shipped file names them already.
//
// JSON: the fields below named with a leading underscore ("_SplashDurationRange": {"Min", "Max"});
// assets by resource name or written in place; "_MainCanvasTemplate" a registered template name;
// "_SkillButtonIdleAnimationTween" a multi-property tween's settings; the templates
// ("_MainCanvasTemplate", "_SpriteItemTemplate", "_CollectParticle", "_FailTapParticle") registered
// template names; "_HighQualitySpriteMaterial" a material name; "_ItemLayerMask" the mask's bits;
// "_OnboardingBackgroundTemplate" a registered template name; the tutorials by resource name.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

#include "game/config/AssetBundleConfig.h"
#include "game/config/AudioLibrary.h"
#include "game/config/ButtonFeedbackConfig.h"
#include "game/config/CommonSpriteLibrary.h"
#include "game/config/EconomyConfig.h"
#include "game/config/HapticConfig.h"
#include "game/config/ItemCollectConfig.h"
#include "game/config/LevelConfig.h"
#include "game/iap/IAPConfig.h"
#include "game/ingame/data/CustomCollectBehaviourStore.h"
#include "game/ingame/ingamecamera/CameraControllerConfig.h"
#include "game/ingame/itembar/ItemBarConfig.h"
#include "game/meta/MetaEventSortingConfig.h"
#include "game/meta/cityrush/CityRushEventConfig.h"
#include "game/meta/coin/CoinEventConfig.h"
#include "game/meta/dailytask/DailyTaskEventConfig.h"
#include "game/meta/eliterounds/EliteRoundsConfig.h"
#include "game/meta/journey/JourneyEventConfig.h"
#include "game/meta/mushroom/MushroomEventConfig.h"
#include "game/meta/playbutton/PlayButtonIncrementConfig.h"
#include "game/meta/removeadsoffer/RemoveAdsOfferEventConfig.h"
#include "game/meta/welcomeback/WelcomeBackEventConfig.h"
#include "game/onboarding/CollectItemTutorial.h"
#include "game/onboarding/EliteRoundsTimerTutorial.h"
#include "game/onboarding/ItemBarTutorial.h"
#include "game/onboarding/MoveTutorial.h"
#include "game/onboarding/MushroomCollectTutorial.h"
#include "game/onboarding/ZoomTutorial.h"
#include "game/remoteconfig/RemoteDrivenConfig.h"
#include "game/remoteconfig/parameters/LevelSettingsRemoteConfig.h"
#include "kivo/core/types/Range.h"
#include "kivo/systems/localization/LocalizationConfig.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenSettings.h"
#include "kivo/systems/uisystem/UIAdminConfig.h"
#include "kivo/systems/uisystem/ViewControllerContainer.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/render/Material.h"
#include "kivo/core/devpanel/DevPanelConfig.h"
#include "platform/scene/Prefab.h"

namespace ZuvodoRazidav::Config {

// The fields are public so that loading code and tests can fill them directly. Assets are held by
// shared_ptr, so one can outlive this config when someone else keeps a copy of its pointer.
class GameConfig {
public:
    // Fixes the parameter to the level settings, so the getters below name only their value type.
    template <typename TValue>
    using LevelSettingsValue = RemoteConfig::RemoteDrivenConfig<RemoteConfig::Parameters::LevelSettingsRemoteConfig, TValue>;

    // A sprite renderer on its root: every sprite item of a level is one.
    std::shared_ptr<const Platform::Prefab> SpriteItemTemplate_;
    // Looked up by its registered name in FromJson and not by the record list. A name that isn't
    // registered makes the load throw; a missing or null one leaves this null.
    std::shared_ptr<const Platform::Prefab> MainCanvasTemplate_;
    // Filled by FromJson from a plain integer of bits; keeps LayerMask's own default when the file
    // has none.
    Platform::LayerMask ItemLayerMask_;
    // The bounds 3 and 6 hold unless the file gives its own Min and Max.
    Kivo::Core::Types::Range SplashDurationRange_{3, 6};
    int InitialLevelCount_ = 1;
    int RcLevelOrderApplyMargin_ = 3;
    float PostLevelInitialDelay_ = 0.3f;
    float MetaEventPostLaunchDelay_ = 1.2f;
    // The embedded half of LevelItemReductionCount. There is no plain accessor for it, and reading
    // the field directly leaves out the remote value.
    int LevelItemReduction_ = 0;
    // The embedded half of IsEliteRoundsItemReductionEnabled; as with the count above, go through
    // that getter to take the remote value into account.
    bool EliteRoundsItemReduction_ = true;
    // The embedded half of IsEliteRoundsFlipLevelEnabled.
    bool EliteRoundsFlipLevel_ = true;
    // Comes from the asset alone, unlike the reduction count, which has a remote counterpart.
    int MinItemsAfterReduction_ = 5;
    // Built from a material name in FromJson, so it isn't in the record list. A value that isn't a
    // string makes the load throw.
    Platform::Material HighQualitySpriteMaterial_;
    // A pointer to const: those who get the container through this config can't change it.
    std::shared_ptr<const Kivo::Systems::UISystem::ViewControllerContainer> ViewControllerContainer_;
    std::shared_ptr<const Kivo::Systems::UISystem::UIAdminConfig> UIAdminConfig_;
    // The Config:: prefix is needed here and on similar fields, because the accessor below has the
    // same name as the type and would clash with it inside the class.
    std::shared_ptr<Config::CommonSpriteLibrary> CommonSpriteLibrary_;
    // Not a pointer to const, because GetSfx and GetHaptic build their lookup map on first use and
    // so aren't const methods.
    std::shared_ptr<Config::ButtonFeedbackConfig> ButtonFeedbackConfig_;
    std::shared_ptr<Kivo::Core::DevPanel::DevPanelConfig> DevPanelConfig_;
    float LevelSuccessDelay_ = 1;
    // The game's store pages, appended to a shared level picture's text.
    std::string AppStoreLink_ = "https://apps.apple.com/app/spyglade";
    // Both store links are in the record list, so the file can replace these defaults.
    std::string GooglePlayLink_ = "https://play.google.com/store/apps/details?id=com.zuvodorazidav.spyglade";
    std::shared_ptr<InGame::InGameCamera::CameraControllerConfig> CameraControllerConfig_;
    // No accessor hands this out. The hit threshold and radius methods below read it and supply
    // the fallback when it is null.
    std::shared_ptr<Config::ItemCollectConfig> ItemCollectConfig_;
    // Read by registered name like the canvas template, with the same exception for an unknown
    // name; so are the fail-tap particle and the onboarding background.
    std::shared_ptr<const Platform::Prefab> CollectParticle_;
    std::shared_ptr<const Platform::Prefab> FailTapParticle_;
    std::shared_ptr<InGame::ItemBar::ItemBarConfig> ItemBar_;
    float SkillReminderDelay_ = 15;
    // Starts from Default() and keeps it when the file has no tween. FromJson reads it with the
    // tween's own reader, which is why the record list leaves it out.
    Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings SkillButtonIdleAnimationTween_ =
        Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings::Default();
    // Haptic() chooses between this set and the next by platform. When the chosen one is null it
    // returns that null and doesn't try the other.
    std::shared_ptr<HapticConfig> IosHaptic_;
    std::shared_ptr<HapticConfig> AndroidHaptic_;
    std::shared_ptr<Config::AudioLibrary> AudioLibrary_;
    std::shared_ptr<const Platform::Prefab> OnboardingBackgroundTemplate_;
    // The home screen's look when no event changes it: a play button template (a
    // PlayButtonComponent on its root) and a background.
    std::shared_ptr<const Platform::Prefab> DefaultPlayButton_;
    std::shared_ptr<const Platform::Prefab> DefaultBackground_;
    // The tutorial slots in the runner's order; the item bar, skill and arena tutorials
    // come with their own parts of the game.
    std::shared_ptr<Onboarding::CollectItemTutorial> ItemCollectTutorial_;
    // Held as its concrete type, which lets the record list read it directly; the accessor
    // converts it to the base type.
    std::shared_ptr<Onboarding::ZoomTutorial> ZoomTutorial_;
    // Has the same type as ItemCollectTutorial_ but is a slot of its own, so the two can carry
    // different settings.
    std::shared_ptr<Onboarding::CollectItemTutorial> ItemCollectSecondTutorial_;
    std::shared_ptr<Onboarding::ItemBarTutorial> ItemBarTutorial_;
    std::shared_ptr<Onboarding::MoveTutorial> MoveTutorial_;
    // Held as the base type, which doesn't say what to build from the JSON. FromJson therefore
    // reads it as a HintTutorial, and the record list leaves it out.
    std::shared_ptr<Onboarding::InGameTutorial> HintTutorial_;
    // Works like the hint slot: FromJson reads it as a CompassTutorial.
    std::shared_ptr<Onboarding::InGameTutorial> CompassTutorial_;
    std::shared_ptr<Onboarding::MushroomCollectTutorial> MushroomCollectTutorial_;
    std::shared_ptr<Onboarding::EliteRoundsTimerTutorial> EliteRoundsTimerTutorial_;
    std::shared_ptr<Config::LevelConfig> LevelConfig_;
    // Can be null: the coin sprite lookup in CommonSpriteLibrary checks for that and then treats
    // the shop bundle as disabled.
    std::shared_ptr<Config::EconomyConfig> EconomyConfig_;
    std::shared_ptr<IAP::IAPConfig> IAPConfig_;
    std::shared_ptr<const Kivo::Systems::Localization::LocalizationConfig> LocalizationConfig_;
    std::shared_ptr<Config::AssetBundleConfig> AssetBundleConfig_;
    // The meta events' settings: the sorting lists and each event's handle (one object per handle
    // name, as the lists compare by identity).
    std::shared_ptr<Meta::EliteRounds::EliteRoundsConfig> EliteRoundsConfig_;
    std::shared_ptr<Meta::MetaEventSortingConfig> MetaEventSortingConfig_;
    std::shared_ptr<Meta::Journey::JourneyEventConfig> JourneyEventConfig_;
    std::shared_ptr<Meta::Mushroom::MushroomEventConfig> MushroomEventConfig_;
    std::shared_ptr<Meta::PlayButton::PlayButtonIncrementConfig> PlayButtonIncrementConfig_;
    std::shared_ptr<Meta::DailyTask::DailyTaskEventConfig> DailyTaskEventConfig_;
    std::shared_ptr<Meta::CityRush::CityRushEventConfig> CityRushEventConfig_;
    // Set in code until their assets exist (the shipped file names none).
    std::shared_ptr<InGame::Data::CustomCollectBehaviourStore> CustomCollectBehaviourStore_;
    std::shared_ptr<Meta::Coin::CoinEventConfig> CoinEventConfig_;
    // This event config, like the coin and welcome-back ones beside it, is in the record list, so
    // a file that names one sets it with no code change.
    std::shared_ptr<Meta::RemoveAdsOffer::RemoveAdsOfferEventConfig> RemoveAdsOfferEventConfig_;
    std::shared_ptr<Meta::WelcomeBack::WelcomeBackEventConfig> WelcomeBackEventConfig_;

    // Returns a reference to the field, which spares a change of the reference count. It shows
    // later assignments to the field and ends with the config, so copy the pointer to keep the
    // asset.
    const std::shared_ptr<const Platform::Prefab>& SpriteItemTemplate() const { return SpriteItemTemplate_; }
    const std::shared_ptr<const Platform::Prefab>& MainCanvasTemplate() const { return MainCanvasTemplate_; }
    Platform::LayerMask ItemLayerMask() const { return ItemLayerMask_; }
    const Kivo::Core::Types::Range& SplashDurationRange() const { return SplashDurationRange_; }
    int InitialLevelCount() const { return InitialLevelCount_; }
    int RcLevelOrderApplyMargin() const { return RcLevelOrderApplyMargin_; }
    float PostLevelInitialDelay() const { return PostLevelInitialDelay_; }
    float MetaEventPostLaunchDelay() const { return MetaEventPostLaunchDelay_; }
    int MinItemsAfterReduction() const { return MinItemsAfterReduction_; }
    const Platform::Material& HighQualitySpriteMaterial() const { return HighQualitySpriteMaterial_; }
    // The reference matters: with plain auto each call would copy the shared pointer. The deduced
    // type follows the field, so changing the field's type changes what callers get.
    const auto& ViewControllerContainer() const { return ViewControllerContainer_; }
    const auto& UIAdminConfig() const { return UIAdminConfig_; }
    const auto& CommonSpriteLibrary() const { return CommonSpriteLibrary_; }
    const auto& ButtonFeedbackConfig() const { return ButtonFeedbackConfig_; }
    const auto& DevPanelConfig() const { return DevPanelConfig_; }
    float LevelSuccessDelay() const { return LevelSuccessDelay_; }
    const std::string& AppStoreLink() const { return AppStoreLink_; }
    const std::string& GooglePlayLink() const { return GooglePlayLink_; }
    const auto& CameraControllerConfig() const { return CameraControllerConfig_; }
    const std::shared_ptr<const Platform::Prefab>& CollectParticle() const { return CollectParticle_; }
    const std::shared_ptr<const Platform::Prefab>& FailTapParticle() const { return FailTapParticle_; }
    const auto& ItemBar() const { return ItemBar_; }
    float SkillReminderDelay() const { return SkillReminderDelay_; }
    // A copy: callers change theirs.
    Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings SkillButtonIdleAnimationTween() const {
        return SkillButtonIdleAnimationTween_;
    }
    const std::shared_ptr<const Platform::Prefab>& OnboardingBackgroundTemplate() const {
        return OnboardingBackgroundTemplate_;
    }
    const std::shared_ptr<const Platform::Prefab>& DefaultPlayButton() const { return DefaultPlayButton_; }
    const std::shared_ptr<const Platform::Prefab>& DefaultBackground() const { return DefaultBackground_; }
    // Returned by value because the conversion from the concrete type makes a new pointer; a
    // reference would refer to a temporary. The copy shares ownership of the same tutorial, and a
    // null slot gives a null pointer.
    std::shared_ptr<Onboarding::InGameTutorial> ItemCollectTutorial() const { return ItemCollectTutorial_; }
    std::shared_ptr<Onboarding::InGameTutorial> ZoomTutorial() const { return ZoomTutorial_; }
    std::shared_ptr<Onboarding::InGameTutorial> ItemCollectSecondTutorial() const { return ItemCollectSecondTutorial_; }
    std::shared_ptr<Onboarding::InGameTutorial> ItemBarTutorial() const { return ItemBarTutorial_; }
    std::shared_ptr<Onboarding::InGameTutorial> MoveTutorial() const { return MoveTutorial_; }
    // The slot already has the base type, so this is a plain copy that matches the other tutorial
    // accessors.
    std::shared_ptr<Onboarding::InGameTutorial> HintTutorial() const { return HintTutorial_; }
    std::shared_ptr<Onboarding::InGameTutorial> CompassTutorial() const { return CompassTutorial_; }
    std::shared_ptr<Onboarding::InGameTutorial> MushroomCollectTutorial() const { return MushroomCollectTutorial_; }
    std::shared_ptr<Onboarding::InGameTutorial> EliteRoundsTimerTutorial() const { return EliteRoundsTimerTutorial_; }
    const auto& AudioLibrary() const { return AudioLibrary_; }
    const auto& LevelConfig() const { return LevelConfig_; }
    const auto& EconomyConfig() const { return EconomyConfig_; }
    const auto& IAPConfig() const { return IAPConfig_; }
    const auto& LocalizationConfig() const { return LocalizationConfig_; }
    const auto& AssetBundleConfig() const { return AssetBundleConfig_; }
    // Null means that no store was set; a store whose JSON lists no entries is there but empty.
    const auto& CustomCollectBehaviourStore() const { return CustomCollectBehaviourStore_; }
    const auto& CoinEventConfig() const { return CoinEventConfig_; }
    const auto& EliteRoundsConfig() const { return EliteRoundsConfig_; }
    const auto& MetaEventSortingConfig() const { return MetaEventSortingConfig_; }
    const auto& JourneyEventConfig() const { return JourneyEventConfig_; }
    const auto& MushroomEventConfig() const { return MushroomEventConfig_; }
    const auto& PlayButtonIncrementConfig() const { return PlayButtonIncrementConfig_; }
    const auto& DailyTaskEventConfig() const { return DailyTaskEventConfig_; }
    const auto& CityRushEventConfig() const { return CityRushEventConfig_; }
    const auto& WelcomeBackEventConfig() const { return WelcomeBackEventConfig_; }
    const auto& RemoveAdsOfferEventConfig() const { return RemoveAdsOfferEventConfig_; }

    // The iPhone set on iPhone, the other set elsewhere.
    const std::shared_ptr<HapticConfig>& Haptic() const;
    // The item collect config's drag threshold and radii; 10 cm and 0 without one.
    float ItemHitDragThresholdCm() const;
    float GetItemHitRadiusInWorldUnits() const;
    float GetItemHitRadiusExtendedInWorldUnits() const;

    // Each call makes a new pairing of the asset's field with the level settings parameter.
    // Resolve it when the value is needed; a resolved number that is kept won't follow later
    // changes.
    LevelSettingsValue<int> LevelItemReductionCount() const;
    LevelSettingsValue<bool> IsEliteRoundsItemReductionEnabled() const;
    LevelSettingsValue<bool> IsEliteRoundsFlipLevelEnabled() const;

    // Throws a FormatException for an unregistered template name, a collect key without a
    // behaviour type or an entry without a behaviour. In those cases no partly filled config is
    // returned.
    static std::shared_ptr<GameConfig> FromJson(const nlohmann::json& json);
};
// A new field has to be listed here or read in FromJson, or the JSON has no effect on it. The
// templates, the hint and compass tutorials, the mask, the material, the tween and the collect
// store are left out because FromJson reads them.
KIVO_READABLE_RECORD(GameConfig, SplashDurationRange_, InitialLevelCount_, RcLevelOrderApplyMargin_,
                     PostLevelInitialDelay_, MetaEventPostLaunchDelay_, LevelItemReduction_, EliteRoundsItemReduction_,
                     EliteRoundsFlipLevel_, MinItemsAfterReduction_, ViewControllerContainer_, UIAdminConfig_,
                     CommonSpriteLibrary_, ButtonFeedbackConfig_, DevPanelConfig_, LevelSuccessDelay_, CameraControllerConfig_,
                     ItemCollectConfig_, ItemBar_, SkillReminderDelay_, IosHaptic_, AndroidHaptic_, ItemCollectTutorial_,
                     ZoomTutorial_, ItemCollectSecondTutorial_, ItemBarTutorial_, MoveTutorial_, MushroomCollectTutorial_,
                     EliteRoundsTimerTutorial_, AudioLibrary_, LevelConfig_,
                     EconomyConfig_, IAPConfig_, LocalizationConfig_, AssetBundleConfig_, AppStoreLink_, GooglePlayLink_,
                     EliteRoundsConfig_, MetaEventSortingConfig_, PlayButtonIncrementConfig_, DailyTaskEventConfig_,
                     CityRushEventConfig_, JourneyEventConfig_, MushroomEventConfig_,
                     CoinEventConfig_, RemoveAdsOfferEventConfig_, WelcomeBackEventConfig_)

}  // namespace ZuvodoRazidav::Config
