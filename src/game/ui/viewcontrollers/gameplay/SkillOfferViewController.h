#pragma once
// The popup a skill button opens when its skill has no use left; its view data is the offered
// skill. It sells one use for coins or for a rewarded advertisement, gives coins for an
// advertisement within the day's claims, or opens the in-level coin shop when the coins do not
// reach the price (the popup stays under it). A use got here is only stored, not run: the popup
// hides at once while a copy of the skill's icon bounces and flies on an arc into the gameplay
// screen's skill button, which bounces when it lands. With no gameplay screen shown by the end of
// the bounce the flight ends there and its copy is destroyed. Main thread.

#include <string_view>

#include "game/ingame/skill/SkillType.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/tools/pool/ParticlePool.h"
#include "kivo/core/types/Template.h"
#include "kivo/systems/tweensystem/tweens/custom/ArcTweenSettings.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenSettings.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

class SkillOfferViewController : public Kivo::Systems::UISystem::ViewController<InGame::Skill::SkillType> {
public:
    using SimpleButton = Kivo::Core::EngineUIReplacements::SimpleButton;
    using RichText = Kivo::Core::Tools::CompositeRichText;

    static constexpr std::string_view TemplateName = "SkillOffer";
    static constexpr std::string_view ScreenName = "SkillOfferViewController";
    static constexpr std::string_view ReasonClaimWithRewarded = "claim_with_rewarded";

    static void RegisterTemplate();

    void Initialize() override;
    void OnShow() override;
    void OnHide() override;

    // Shows the claims of rewarded coins left today, hiding their button at none; the shop screens
    // call it after a rewarded coin claim while this popup is shown.
    void UpdateRewardedButton();
    // The offered skill's price in coins.
    int Price() const;

    // The button actions.
    void UseForAdvertisement();
    void UseForCoins();
    void CoinsForAdvertisement();

    // The flight of a copy of the skill's icon from the world position into the gameplay screen's
    // skill button; started without waiting, bound to the active session's cancellation.
    Platform::Task<> PlayIconFlight(Platform::Vector3 startPosition, InGame::Skill::SkillType skill);

    // --- Designer settings ---
    Platform::Ref<SimpleButton> RewardedButton_;
    Platform::Ref<SimpleButton> CoinsButton_;
    Platform::Ref<SimpleButton> CoinPurchaseButton_;
    Platform::Ref<SimpleButton> CloseButton_;
    Platform::Ref<SimpleButton> CoinRewardedButton_;
    Platform::Ref<Coin::CoinCountView> CoinCountView_;
    Platform::Ref<Platform::GameObject> IapButton_;
    Platform::Ref<Platform::GameObject> HintTitle_;
    Platform::Ref<Platform::GameObject> HintIcon_;
    Platform::Ref<Platform::GameObject> HintText_;
    Platform::Ref<Platform::GameObject> CompassTitle_;
    Platform::Ref<Platform::GameObject> CompassIcon_;
    Platform::Ref<Platform::GameObject> CompassText_;
    Platform::Ref<Platform::GameObject> DefaultButtonLayout_;
    Platform::Ref<Platform::GameObject> RewardedButtonLayout_;
    Platform::Ref<Platform::GameObject> CoinRewardedButtonParent_;
    Kivo::Core::Types::Template<Platform::RectTransform> HintIconTemplate_;
    Kivo::Core::Types::Template<Platform::RectTransform> CompassIconTemplate_;
    Kivo::Systems::TweenSystem::Tweens::Custom::ArcTweenSettings ArcTweenSettings_ =
        Kivo::Systems::TweenSystem::Tweens::Custom::ArcTweenSettings::Default();
    Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings BounceTweenSettings_ =
        Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings::Default();
    Kivo::Core::Tools::ParticlePool::UIParticleTemplate ClaimParticle_;
    float ClaimParticleStartDelay_ = 0;
    Platform::Ref<RichText> SkillCostText_;
    Platform::Ref<RichText> SkillCostText2_;
    Platform::Ref<RichText> RewardedCountText_;
    Platform::Ref<RichText> RewardedCoinCountText_;

private:
    // The offered skill's icon in the popup (the compass's for the compass, else the hint's).
    Platform::GameObject* OfferedIcon() const;
    // Stores the use, starts the flight from the popup's icon and hides the popup.
    void GrantUse(const char* reasonSuffix);
    static Platform::Task<> ReplayParticle(Kivo::Core::Tools::ParticlePool::ParticleInstance particle, float delay,
                                           Platform::CancellationToken token);

    Kivo::Core::Tools::ParticlePool _particlePool;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
