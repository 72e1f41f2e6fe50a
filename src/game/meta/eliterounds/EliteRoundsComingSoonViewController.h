#pragma once
// The arena's coming-soon popup, behind the home screen's coming-soon activator while the arena
// does not run: the round the player will come back to; ok and close hide it.

#include <string_view>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

class EliteRoundsComingSoonViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    static constexpr std::string_view TemplateName = "EliteRoundsComingSoon";
    static void RegisterTemplate();

    // The buttons, and the round number written once.
    void Initialize() override;
    bool OnBackKey() override;

    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> OkButton_, CloseButton_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> RoundText_;
};

}  // namespace ZuvodoRazidav::Meta::EliteRounds
