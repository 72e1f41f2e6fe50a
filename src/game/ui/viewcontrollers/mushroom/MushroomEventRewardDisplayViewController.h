#pragma once
// The seasonal collection's reward popup: the coin and skill rewards of the claimed ladder steps,
// and after them one icon with the minutes of double time the claim won (summed over its double
// steps). Shown with a Data value, or with a plain reward list (no double-time icon).

#include <any>
#include <string_view>
#include <vector>

#include "game/meta/mushroom/MushroomEventRewardItem.h"
#include "game/ui/viewcontrollers/rewards/RewardDisplayViewController.h"

namespace ZuvodoRazidav::UI::ViewControllers::Mushroom {

// The ladder steps a claim completed.
struct MushroomEventRewardDisplayViewData {
    std::vector<Meta::Mushroom::MushroomEventRewardItem> AwardedItems;
};

class MushroomEventRewardDisplayViewController : public Rewards::RewardDisplayViewController {
public:
    using Data = MushroomEventRewardDisplayViewData;

    static constexpr std::string_view TemplateName = "MushroomEventRewardDisplay";
    static void RegisterTemplate();

    Kivo::Core::Types::Optional::OptionalValue<float> PopupBackgroundAlpha() const override { return 1.0f; }
    void OnHide() override;
    void Internal_Show(const std::any& data) override;
    using RewardDisplayViewController::Internal_Show;

    int DoubleMinutes() const { return _doubleMinutes; }

protected:
    int GetAdditionalIconCount() const override { return _doubleMinutes > 0 ? 1 : 0; }
    void SetupAdditionalIcon(Rewards::RewardIcon* icon) override;

private:
    int _doubleMinutes = 0;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Mushroom
