#pragma once
// One cell of the seasonal collection's ladder column: the step's reward picture and text, its
// one-based number (twice: locked and claimed looks), the lock, the claimed mark, the glow of the
// next step, the grand prize's background and the double-time badge. A tap on a locked cell
// shakes its lock. Main thread.

#include <memory>

#include "game/meta/mushroom/MushroomEventRewardItem.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/audiosystem/session/SessionSfxData.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenField.h"
#include "platform/object/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Image.h"
#include "platform/vendors/uiparticles/UIParticle.h"

namespace ZuvodoRazidav::UI::ViewControllers::Mushroom {

class MushroomEventPrizeView : public Platform::Component {
public:
    using ParticleEffect = Platform::Vendors::UIParticles::UIParticle;

    void Initialize(const Meta::Mushroom::MushroomEventRewardItem& item, int rewardIndex,
                    const Platform::Sprite* doubleRewardSprite, bool isGrandPrize);
    void SetState(bool isClaimed, bool isNext, bool isAnimated);
    // A locked cell shakes its lock with a haptic and a sound; a claimed one does nothing.
    void OnClick();

    bool IsLocked() const { return _isLocked; }

    // A cell of the default look.
    static std::shared_ptr<const Platform::Prefab> MakeTemplate();

    Platform::Ref<Platform::UI::Image> RewardImage_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> CountText_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> IndexText_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> ClaimedIndexText_;
    Platform::Ref<Platform::GameObject> LockIcon_;
    Platform::Ref<Platform::GameObject> ClaimedIcon_;
    Platform::Ref<ParticleEffect> LockParticle_;
    Platform::Ref<ParticleEffect> ClaimedParticle_;
    Platform::Ref<Platform::GameObject> Glow_;
    Platform::Ref<Platform::GameObject> ClaimedLevelIcon_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> Button_;
    std::shared_ptr<Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenField> LockTween_;
    Platform::Ref<Platform::GameObject> GrandPrizeBg_;
    Kivo::Systems::AudioSystem::Session::SessionSfxData LockStateSfxData_;
    Kivo::Systems::AudioSystem::Session::SessionSfxData UnlockStateSfxData_;
    Platform::Ref<Platform::GameObject> BonusIcon_;

protected:
    void Awake() override;

private:
    static void SetText(const Platform::Ref<Kivo::Core::Tools::CompositeRichText>& text, const std::string& value);
    static void Play(const Platform::Ref<ParticleEffect>& effect);

    bool _isLocked = true;
    float _lockImageScale = 1;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Mushroom
