#pragma once
// The welcome-back gift's reward popup: the rewards, and with the no-ads gift one more icon that
// reads the ad-free hours. Shown with a Data value, or with a plain reward list (no no-ads icon).

#include <any>
#include <string_view>
#include <vector>

#include "game/meta/Reward.h"
#include "game/ui/viewcontrollers/rewards/RewardDisplayViewController.h"

namespace ZuvodoRazidav::UI::ViewControllers::Rewards {

class WelcomeBackRewardDisplayViewController : public RewardDisplayViewController {
public:
    struct Data {
        std::vector<Meta::Reward> Rewards;
        bool ShowNoAdsIcon = false;
        int NoAdsDays = 0;
    };

    static constexpr int HOURS_PER_DAY = 24;
    static constexpr std::string_view TemplateName = "WelcomeBackRewardDisplay";
    static void RegisterTemplate();

    void Internal_Show(const std::any& data) override;
    using RewardDisplayViewController::Internal_Show;
    void OnHide() override;

protected:
    int GetAdditionalIconCount() const override { return _showNoAds ? 1 : 0; }
    void SetupAdditionalIcon(RewardIcon* icon) override;

private:
    bool _showNoAds = false;
    int _noAdsDays = 0;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Rewards
