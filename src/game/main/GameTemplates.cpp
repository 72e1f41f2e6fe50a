#include "game/main/GameTemplates.h"

#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "game/ui/viewcontrollers/LoadingProgressView.h"
#include "game/ui/viewcontrollers/RateUsViewController.h"
#include "game/ui/viewcontrollers/levelsuccess/LevelSuccessViewController.h"
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"
#include "kivo/systems/uisystem/LoadingTemplates.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace ZuvodoRazidav::Main {

void GameTemplates::BuildMainCanvas(Platform::GameObject& root) {
    root.AddComponent<Platform::UI::Canvas>();
    auto* scaler = root.AddComponent<Platform::UI::CanvasScaler>();
    scaler->SetUiScaleMode(Platform::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
}

void GameTemplates::Register() {
    Platform::PrefabLibrary::Register(
        "UI/MainCanvas",
        BuildMainCanvas,
        Platform::Prefab::Root::UI);
    Kivo::Systems::UISystem::LoadingTemplates::RegisterDefaultLoadingTemplates();
    UI::ViewControllers::LoadingProgressView::RegisterTemplate();
    UI::ViewControllers::MainMenu::MainMenuViewController::RegisterTemplate();
    UI::ViewControllers::Gameplay::GameplayViewController::RegisterTemplate();
    UI::ViewControllers::LevelSuccess::LevelSuccessViewController::RegisterTemplate();
    UI::ViewControllers::RateUsViewController::RegisterTemplate();
}

}  // namespace ZuvodoRazidav::Main
