#pragma once
// The badge of a skill button: what a press costs. Exactly one of these shows: the count of uses
// left, a coin price, a rewarded-advertisement sign or an add sign once nothing is left; the free
// sign shows during the first levels beside the rest. Main thread.

#include "kivo/core/tools/CompositeRichText.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

class SkillButtonBadge : public Platform::Component {
public:
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> SkillCountText_;
    Platform::Ref<Platform::GameObject> SkillCountContainer_;
    Platform::Ref<Platform::GameObject> RewardedBadge_;
    Platform::Ref<Platform::GameObject> AddBadge_;
    Platform::Ref<Platform::GameObject> FreeBadge_;
    Platform::Ref<Platform::GameObject> CoinBadge_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> CoinBadgePriceText_;

    // rewardedDisabled: the skill's rewarded advertisement is switched off. With the coin system
    // off (read from the economy) an empty badge shows the rewarded sign in any case.
    void SetText(int count, bool isFree, bool rewardedDisabled, bool showCoinBadge, int coinPrice);
    // Everything off: the badge of a skill bought and still running.
    void ClearBadges();
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
