#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"

#include "game/ui/common/TemplateParts.h"
#include "kivo/core/utilities/engine/RectTransformUtilities.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

namespace {
using Common::TemplateParts;

// A band along the bottom edge of the screen, BottomMarginHeight high.
Platform::RectTransform* BottomBand(Platform::GameObject& root) {
    Platform::RectTransform* band = TemplateParts::RectOf(*TemplateParts::StretchedChild(root, "BottomMargin"));
    band->SetAnchorMin({0, 0});
    band->SetAnchorMax({1, 0});
    band->SetPivot({0.5f, 0});
    band->SetSizeDelta({0, GameplayViewController::BottomMarginHeight});
    band->SetAnchoredPosition({0, 0});
    return band;
}
}  // namespace

void GameplayViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<GameplayViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, GameplayViewController& controller) {
            TemplateParts::ScreenRoot(root);
            controller._bottomMargin = BottomBand(root);
        });
}

void GameplayViewController::OnShow() {}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
