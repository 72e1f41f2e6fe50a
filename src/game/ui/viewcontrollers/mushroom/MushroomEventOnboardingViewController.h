#pragma once
// The popup before the seasonal collection's very first season: what the season holds, a
// countdown of a whole season's length and a start button that closes it. Main thread.

#include <string_view>

#include "game/ui/common/Clock.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"

namespace ZuvodoRazidav::UI::ViewControllers::Mushroom::Onboarding {

class MushroomEventOnboardingViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    static constexpr std::string_view TemplateName = "MushroomEventOnboarding";
    static void RegisterTemplate();

    // The start button hides the popup.
    void Initialize() override;
    // The clock counts down the season's length.
    void OnShow() override;
    void OnHide() override;

    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> StartButton_;
    Platform::Ref<Common::Clock> Clock_;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Mushroom::Onboarding
