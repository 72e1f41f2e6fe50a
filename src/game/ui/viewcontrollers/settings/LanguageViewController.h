#pragma once
// The language popup of the settings screen: one language button per shipped language (each
// switches the language itself); select and close only hide the popup. Main thread.

#include <string_view>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"

namespace ZuvodoRazidav::UI::ViewControllers::Settings {

class LanguageViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    using SimpleButton = Kivo::Core::EngineUIReplacements::SimpleButton;

    static constexpr std::string_view TemplateName = "Language";

    static void RegisterTemplate();

    void Initialize() override;
    bool OnBackKey() override;

    Platform::Ref<SimpleButton> SelectButton_;
    Platform::Ref<SimpleButton> CloseButton_;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Settings
