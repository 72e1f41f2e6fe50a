#pragma once
// The explanation shown once after the arena ends, following the first new-levels announcement:
// a first box explains the arena's end; the first tap anywhere swaps it for a box about the play
// button, which is lifted above the dim; the second tap closes it all. Main thread.

#include <string_view>

#include "game/ui/common/OverlayView.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/IPointerClickHandler.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

class EliteRoundsEndOnboardingViewController : public Kivo::Systems::UISystem::ViewController<>,
                                               public Platform::UI::IPointerClickHandler {
public:
    static constexpr int TOTAL_STATES = 1;
    static constexpr std::string_view TemplateName = "EliteRoundsEndOnboarding";
    static void RegisterTemplate();

    void Initialize() override;
    void OnShow() override;
    void OnHide() override;
    void OnPointerClick(Platform::UI::PointerEventData& eventData) override;

    int Step() const { return _step; }

    Platform::Ref<Platform::GameObject> InfoBox_, PlayButtonInfoBox_;
    Platform::Ref<UI::Common::OverlayView> OverlayView_;

private:
    void LiftPlayButton();

    int _step = 0;
};

}  // namespace ZuvodoRazidav::Meta::EliteRounds
