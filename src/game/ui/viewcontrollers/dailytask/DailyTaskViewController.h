#pragma once
// The daily task screen: the day's normal tasks as rows, the overview bar of claimed tasks that
// unlocks the bonus, the bonus panel, the countdown to the day's end and a coin counter for the
// claimed coins' flight. The rows are made once, for the first day's task count; each show hides
// the rows at or past the current day's count. Main thread.

#include <string_view>
#include <vector>

#include "game/meta/dailytask/DailyTaskItem.h"
#include "game/ui/common/Clock.h"
#include "game/ui/common/MaskedProgressBar.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "game/ui/viewcontrollers/dailytask/BonusTaskButton.h"
#include "game/ui/viewcontrollers/dailytask/DailyTaskButton.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/tools/components/VerticalContentListComponent.h"
#include "kivo/core/types/Template.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"
#include "platform/render/Animation.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/Task.h"


namespace ZuvodoRazidav::UI::ViewControllers::DailyTask {

class DailyTaskViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    static constexpr std::string_view TemplateName = "DailyTask";
    static void RegisterTemplate();

    void Initialize() override;
    void OnShow() override;
    void OnHide() override;

    void RefreshButtons();
    // Not awaited by its callers; animated, it stores the bonus unlock once every task is claimed.
    Platform::Task<> UpdateOverviewProgress(bool animated, bool delayed);
    void UpdateBonusTaskPanel();

    const std::vector<Platform::Ref<DailyTaskButton>>& Rows() const { return _dailyTaskButtons; }

    // --- Designer settings ---
    Platform::Ref<Platform::RectTransform> Content_;
    Kivo::Core::Types::Template<DailyTaskButton> DailyTaskButtonTemplate_;
    Platform::Ref<Kivo::Core::Tools::Components::VerticalContentListComponent> VerticalContentListComponent_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> CloseButton_;
    Platform::Ref<BonusTaskButton> BonusTaskButton_;
    Platform::Ref<Platform::Animation> ShowAnimation_;
    Platform::Ref<Common::Clock> Clock_;
    Platform::Ref<Coin::CoinCountView> CoinCountView_;
    float ProgressBarFillDelay_ = 0.5f;
    Platform::Ref<Common::MaskedProgressBar> LockedStateProgressBar_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> LockedStateProgressText_;

private:
    void OnTaskClaimed(const Meta::DailyTask::DailyTaskItem& task, int index);

    std::vector<Platform::Ref<DailyTaskButton>> _dailyTaskButtons;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::DailyTask
