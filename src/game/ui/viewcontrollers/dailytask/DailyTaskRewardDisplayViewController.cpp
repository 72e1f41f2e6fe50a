/*
 * Registers the daily task reward popup with the UI system under TemplateName, with a callback
 * that hands the root object and the popup to Build.
 */
#include "game/ui/viewcontrollers/dailytask/DailyTaskRewardDisplayViewController.h"

#include <string>

#include "kivo/systems/uisystem/ViewControllerTemplate.h"

namespace ZuvodoRazidav::UI::ViewControllers::DailyTask {

void DailyTaskRewardDisplayViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<DailyTaskRewardDisplayViewController>(
        std::string(TemplateName),
        [](Platform::GameObject& root, DailyTaskRewardDisplayViewController& popup) { Build(root, popup); });
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::DailyTask
