#pragma once
// The help popup of the settings screen: questions and answers, each item grown to fit its texts
// when the popup shows and the list stacked again. Main thread.

#include <string_view>
#include <vector>

#include "game/ui/viewcontrollers/support/HelpItemHeightFitter.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/components/VerticalContentListComponent.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"

namespace ZuvodoRazidav::UI::ViewControllers::Support {

class HelpViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    static constexpr std::string_view TemplateName = "Help";
    // The questions' and answers' text keys: "help_question_N" and "help_answer_N", N from 1.
    static constexpr int ItemCount = 4;

    static void RegisterTemplate();

    void Initialize() override;
    void OnShow() override;
    bool OnBackKey() override;
    void RefreshLayout();

    const std::vector<Platform::Ref<HelpItemHeightFitter>>& HelpItems() const { return _helpItems; }

    // --- Designer settings ---
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> CloseButton_;
    Platform::Ref<Kivo::Core::Tools::Components::VerticalContentListComponent> VerticalContentListComponent_;

private:
    std::vector<Platform::Ref<HelpItemHeightFitter>> _helpItems;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Support
