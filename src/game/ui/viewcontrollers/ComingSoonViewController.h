#pragma once
// The coming-soon popup behind the coming-soon activator while the arena runs: play and close
// both hide it. Main thread.

#include <string_view>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"

namespace ZuvodoRazidav::UI::ViewControllers {

class ComingSoonViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    static constexpr std::string_view TemplateName = "ComingSoon";

    static void RegisterTemplate();

    void Initialize() override;
    bool OnBackKey() override;

    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> PlayButton_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> CloseButton_;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers
