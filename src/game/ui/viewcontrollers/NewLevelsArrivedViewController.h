#pragma once
// The announcement that new levels have arrived, shown by the arena when it ends: play and close
// both hide it; its first hide shows the arena-end explanation, once for good. Main thread.

#include <string_view>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"

namespace ZuvodoRazidav::UI::ViewControllers {

class NewLevelsArrivedViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    static constexpr std::string_view TemplateName = "NewLevelsArrived";

    static void RegisterTemplate();
    static void ShowNewLevelsView();

    void Initialize() override;
    void OnHide() override;
    bool OnBackKey() override;

    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> PlayButton_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> CloseButton_;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers
