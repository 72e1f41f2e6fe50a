#pragma once
// The claim popup of a first-use skill tutorial: the tutorial shows it and waits until it is
// hidden before unlocking the skill; the claim button hides it. Main thread.

#include <string>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/object/Ref.h"

namespace ZuvodoRazidav::UI::ViewControllers::Tutorial {

class TutorialClaimPopup : public Kivo::Systems::UISystem::ViewController<> {
public:
    void Initialize() override;

    Kivo::Core::EngineUIReplacements::SimpleButton* ClaimButton() const { return ClaimButton_.GetOrNull(); }
    void SetClaimButton(Kivo::Core::EngineUIReplacements::SimpleButton* button) { ClaimButton_ = button; }

protected:
    TutorialClaimPopup() = default;

    // A popup panel with the title and a claim button, for a popup of type VC.
    template <typename VC>
    static void RegisterTemplate(const std::string& name, const std::string& title) {
        Kivo::Systems::UISystem::ViewControllerTemplate::Register<VC>(
            name, [title](Platform::GameObject& root, VC& popup) { Build(root, popup, title); });
    }

private:
    static void Build(Platform::GameObject& root, TutorialClaimPopup& popup, const std::string& title);

    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> ClaimButton_;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Tutorial
