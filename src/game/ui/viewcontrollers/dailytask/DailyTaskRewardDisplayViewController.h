#pragma once
// The popup of the rewards granted when a day ended with finished but unclaimed tasks.

#include <string_view>

#include "game/ui/viewcontrollers/rewards/RewardDisplayViewController.h"

namespace ZuvodoRazidav::UI::ViewControllers::DailyTask {

class DailyTaskRewardDisplayViewController : public Rewards::RewardDisplayViewController {
public:
    static constexpr std::string_view TemplateName = "DailyTaskRewardDisplay";
    static void RegisterTemplate();
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::DailyTask
