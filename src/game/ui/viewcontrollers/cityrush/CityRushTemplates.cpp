/*
 * Registers by name the prefabs and screen templates that the race's user interface is built from.
 * The three chests share one builder, which differs only by the size and colour given to it, while
 * each screen supplies its own template through its static RegisterTemplate.
 */
#include "game/ui/viewcontrollers/cityrush/CityRushTemplates.h"

#include <string>

#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/cityrush/CityRushEventRewardDisplayViewController.h"
#include "game/ui/viewcontrollers/cityrush/CityRushFailViewController.h"
#include "game/ui/viewcontrollers/cityrush/CityRushInfoViewController.h"
#include "game/ui/viewcontrollers/cityrush/CityRushMatchmakingViewController.h"
#include "game/ui/viewcontrollers/cityrush/CityRushOnboardingViewController.h"
#include "game/ui/viewcontrollers/cityrush/CityRushStartViewController.h"
#include "game/ui/viewcontrollers/cityrush/CityRushViewController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::CityRush {

namespace {

// A chest: a box with a lid, bigger and brighter for later stages.
Platform::Prefab::Builder Chest(float size, Platform::Color color) {
    // Size and colour are captured by value because the builder outlives this call, whose
    // parameters are gone by the time it runs.
    return [size, color](Platform::GameObject& root) {
        // Every part scales with size: 300 gives a box of 300 by 240, a lid of 315 by 75 and a
        // lock of 54 by 66.
        Common::TemplateParts::RectOf(root)->SetSizeDelta({size, size * 0.8f});
        root.AddComponent<Platform::UI::Image>()->SetColor(color);
        Platform::GameObject* lid = Common::TemplateParts::AnchoredChild(root, "Lid", {0.5f, 1}, {size * 1.05f, size * 0.25f});
        // The lid is the box colour darkened to 70 percent with alpha fixed at 1, so red 0.6
        // becomes 0.42.
        lid->AddComponent<Platform::UI::Image>()->SetColor({color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, 1});
        Platform::GameObject* lock = Common::TemplateParts::AnchoredChild(root, "Lock", {0.5f, 0.5f}, {size * 0.18f, size * 0.22f});
        lock->AddComponent<Platform::UI::Image>()->SetColor({1, 0.85f, 0.3f, 1});
    };
}

}  // namespace

void CityRushTemplates::Register() {
    // The chests take a UI root since their builder sizes the root's rect.
    Platform::PrefabLibrary::Register("CityRush/Chest1", Chest(300, {0.6f, 0.4f, 0.2f, 1}), Platform::Prefab::Root::UI);
    Platform::PrefabLibrary::Register("CityRush/Chest2", Chest(340, {0.55f, 0.55f, 0.6f, 1}), Platform::Prefab::Root::UI);
    Platform::PrefabLibrary::Register("CityRush/Chest3", Chest(380, {0.85f, 0.65f, 0.15f, 1}), Platform::Prefab::Root::UI);
    CityRushViewController::RegisterTemplate();
    CityRushStartViewController::RegisterTemplate();
    CityRushMatchmakingViewController::RegisterTemplate();
    CityRushOnboardingViewController::RegisterTemplate();
    CityRushEventRewardDisplayViewController::RegisterTemplate();
    CityRushFailViewController::RegisterTemplate();
    CityRushInfoViewController::RegisterTemplate();
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::CityRush
