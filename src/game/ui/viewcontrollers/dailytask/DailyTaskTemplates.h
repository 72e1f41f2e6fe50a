#pragma once
// The look of the daily task screen: its panel, the row template, the overview bar, the bonus
// panel and the coin counter.

#include <memory>

namespace Platform {
class GameObject;
class Prefab;
}  // namespace Platform

namespace ZuvodoRazidav::UI::ViewControllers::DailyTask {

class DailyTaskViewController;

class DailyTaskTemplates {
public:
    DailyTaskTemplates() = delete;

    static void BuildScreen(Platform::GameObject& root, DailyTaskViewController& screen);
    static std::shared_ptr<const Platform::Prefab> RowTemplate();
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::DailyTask
