/*
 * Declares a screen that takes no view data and does its work on show and hide. The private Build
 * and the public RegisterTemplate belong together: registering hands over Build as the way to fill
 * a new screen.
 */
#pragma once
// The journey's one-time information screen: what the journey is; its continue button closes it.

#include <string_view>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers::Journey {

class JourneyInfoViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    static constexpr std::string_view TemplateName = "JourneyInfo";
    static void RegisterTemplate();

    void Initialize() override {}
    void OnShow() override;
    void OnHide() override;

    // Null until Build has run, or once the button is gone.
    Kivo::Core::EngineUIReplacements::SimpleButton* ContinueButton() const { return ContinueButton_.GetOrNull(); }

private:
    static void Build(Platform::GameObject& root, JourneyInfoViewController& screen);
    void OnContinue();

    // Set by Build; looked up again at each use instead of being held as a raw pointer.
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> ContinueButton_;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Journey
