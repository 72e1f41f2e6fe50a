#pragma once
// A button's tooltip that lists rewards in a row, shrunk to fit the row's width (within a scale
// range). The icons stay until the next rewards are set. Main thread.

#include <optional>
#include <vector>

#include "game/meta/Reward.h"
#include "game/ui/common/ButtonTooltip.h"
#include "game/ui/viewcontrollers/rewards/RewardIcon.h"
#include "kivo/core/tools/components/HorizontalContentList.h"
#include "kivo/core/types/Template.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

namespace ZuvodoRazidav::UI::ViewControllers::Rewards {

class RewardTooltip : public Platform::Component {
public:
    // Shows or hides the tooltip; shown, it lists the rewards (in their order, not merged).
    void ShowRewards(bool isVisible, bool animated, const std::vector<Meta::Reward>& rewards);
    // The scale that fits count icons of the given width into the row, within the scale range.
    float FittingScale(int count, float iconWidth) const;
    const std::vector<Platform::Ref<RewardIcon>>& SpawnedRewards() const { return _spawnedRewards; }

    // --- Designer settings, set before the component wakes ---
    void SetButtonTooltip(Common::ButtonTooltip* tooltip) { ButtonTooltip_ = tooltip; }
    void SetTooltipRewardTemplate(Kivo::Core::Types::Template<RewardIcon> iconTemplate) {
        TooltipRewardTemplate_ = std::move(iconTemplate);
    }
    void SetRewardContainer(Platform::RectTransform* container) { RewardContainer_ = container; }
    void SetRewardSpacing(float spacing) { RewardSpacing_ = spacing; }
    void SetScaleRange(float minScale, float maxScale) {
        MinScale_ = minScale;
        MaxScale_ = maxScale;
    }

protected:
    void Awake() override;

private:
    void SetRewards(const std::vector<Meta::Reward>& rewards);
    void DestroySpawned();

    Platform::Ref<Common::ButtonTooltip> ButtonTooltip_;
    Kivo::Core::Types::Template<RewardIcon> TooltipRewardTemplate_;
    Platform::Ref<Platform::RectTransform> RewardContainer_;
    float RewardSpacing_ = 10;
    float MinScale_ = 0.7f;
    float MaxScale_ = 1.2f;

    std::vector<Platform::Ref<RewardIcon>> _spawnedRewards;
    std::optional<Kivo::Core::Tools::Components::HorizontalContentList> _horizontalContentList;
    float _originalContainerWidth = 0;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Rewards
