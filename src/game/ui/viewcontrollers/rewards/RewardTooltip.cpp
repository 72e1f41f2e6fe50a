/*
 * Rebuilds the tooltip's row of icons each time it is shown with rewards. Waking measures the
 * container and prepares the arranger; showing then replaces the icons, scales them alike and
 * arranges them. Hiding leaves the icons in place.
 */
#include "game/ui/viewcontrollers/rewards/RewardTooltip.h"

#include <algorithm>

#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers::Rewards {

// The width is measured once, and later fits use this value rather than the current one. Without a
// container nothing is prepared, and the width stays 0.
void RewardTooltip::Awake() {
    Platform::RectTransform* container = RewardContainer_.GetOrNull();
    if (!container) return;
    _originalContainerWidth = container->GetRect().width;
    _horizontalContentList.emplace(container, RewardSpacing_, true);
}

void RewardTooltip::ShowRewards(bool isVisible, bool animated, const std::vector<Meta::Reward>& rewards) {
    Common::ButtonTooltip* tooltip = ButtonTooltip_.GetOrNull();
    if (!tooltip)
        throw Platform::NullReferenceException("RewardTooltip '" + GetGameObject()->Name() + "' has no ButtonTooltip.");
    tooltip->SetIsVisible(isVisible, animated);
    if (isVisible) SetRewards(rewards);
}

// The needed width is that of the row at scale 1. Three icons of 100 with spacing 10 need 320, so
// a container of 288 gives 0.9, while one of 160 gives 0.5, raised to the default minimum of 0.7.
float RewardTooltip::FittingScale(int count, float iconWidth) const {
    if (count <= 0) return MaxScale_;
    const float needed = iconWidth * static_cast<float>(count) + RewardSpacing_ * static_cast<float>(count - 1);
    if (_originalContainerWidth >= needed) return MaxScale_;
    return std::clamp(_originalContainerWidth / needed, MinScale_, std::max(MinScale_, MaxScale_));
}

void RewardTooltip::DestroySpawned() {
    // Icons may have gone with their container meanwhile.
    for (const Platform::Ref<RewardIcon>& icon : _spawnedRewards)
        if (RewardIcon* alive = icon.GetOrNull()) alive->Destroy();
    _spawnedRewards.clear();
}

void RewardTooltip::SetRewards(const std::vector<Meta::Reward>& rewards) {
    DestroySpawned();
    // An empty list still clears the old icons, and needs no container.
    if (rewards.empty()) return;
    Platform::RectTransform* container = RewardContainer_.GetOrNull();
    if (!container)
        throw Platform::NullReferenceException("RewardTooltip '" + GetGameObject()->Name() + "' has no reward container.");
    // Every icon comes from one template: the first one's width is the template's.
    for (const Meta::Reward& reward : rewards) {
        RewardIcon* icon = TooltipRewardTemplate_.NewInstance(container);
        icon->SetReward(reward);
        _spawnedRewards.emplace_back(icon);
    }
    // Measured after the icons exist, as the width comes from a spawned instance. The list is not
    // empty here.
    auto* first = dynamic_cast<Platform::RectTransform*>(_spawnedRewards.front().GetOrNull()->GetTransform());
    const float scale = FittingScale(static_cast<int>(rewards.size()), first ? first->GetRect().width : 0);
    for (const Platform::Ref<RewardIcon>& icon : _spawnedRewards)
        icon.GetOrNull()->GetTransform()->SetLocalScale({scale, scale, scale});
    // Arranged after scaling, so that the arranger finds the icons at their final scale.
    if (_horizontalContentList) _horizontalContentList->CalculateAndArrangeContent();
    Platform::Vector2 position = container->AnchoredPosition();
    // Puts the row back to its horizontal start and keeps its vertical position.
    position.x = 0;
    container->SetAnchoredPosition(position);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Rewards
