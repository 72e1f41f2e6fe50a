#include "game/main/GameTemplates.h"
#include "game/meta/eliterounds/EliteRoundsInGameOnboardingViewController.h"
#include "game/onboarding/OnboardingTemplates.h"

#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "game/ingame/itembar/FakeItemObject.h"
#include "game/ingame/itembar/ItemBar.h"
#include "game/ui/viewcontrollers/BundleDownloadProgressViewController.h"
#include "game/ui/viewcontrollers/ConnectionErrorViewController.h"
#include "game/ui/viewcontrollers/LoadingProgressView.h"
#include "game/ui/viewcontrollers/RateUsViewController.h"
#include "game/ui/viewcontrollers/RemoveAdsOfferViewController.h"
#include "game/ui/viewcontrollers/coin/CoinCollectViewController.h"
#include "game/ui/viewcontrollers/gameplay/CompassView.h"
#include "game/ui/viewcontrollers/gameplay/HintView.h"
#include "game/ui/viewcontrollers/levelsuccess/LevelSuccessViewController.h"
#include "game/ui/viewcontrollers/rewards/RewardDisplayViewController.h"
#include "game/ui/viewcontrollers/rewards/WelcomeBackRewardDisplayViewController.h"
#include "game/ui/viewcontrollers/tutorial/CompassTutorialViewController.h"
#include "game/ui/viewcontrollers/tutorial/HintTutorialViewController.h"
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"
#include "kivo/systems/uisystem/LoadingTemplates.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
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

// On the item layer, where the item hit test looks for its colliders.
void GameTemplates::BuildSpriteItem(Platform::GameObject& root) {
    root.SetLayer(Platform::LayerMask::NameToLayer("Item"));
    root.AddComponent<Platform::SpriteRenderer>();
}

namespace {

// A burst that plays once, on the foreground above the items.
Platform::Prefab::Builder LevelBurst(Platform::Color color, int count, float speed) {
    return [=](Platform::GameObject& root) {
        auto* particles = root.AddComponent<Platform::ParticleSystem>();
        particles->SetLoop(false);
        particles->SetDuration(0.5f);
        particles->SetStartLifetime(0.4f);
        particles->SetStartSpeed(speed);
        particles->SetStartSize(0.25f);
        particles->SetStartColor(color);
        particles->SetRateOverTime(0);
        particles->SetBurstCount(count);
        particles->SetSortingLayerName("Level_Foreground");
        particles->SetSortingOrder(Platform::SortingPlace::MaxSortingOrder);
    };
}

}  // namespace

void GameTemplates::Register() {
    Platform::PrefabLibrary::Register("Level/SpriteItem", BuildSpriteItem);
    Platform::PrefabLibrary::Register("Level/CollectParticle", LevelBurst({1.0f, 0.9f, 0.3f, 1.0f}, 16, 1.5f));
    Platform::PrefabLibrary::Register("Level/FailTapParticle", LevelBurst({1.0f, 1.0f, 1.0f, 0.8f}, 6, 0.8f));
    Platform::PrefabLibrary::Register(
        "UI/MainCanvas",
        BuildMainCanvas,
        Platform::Prefab::Root::UI);
    Kivo::Systems::UISystem::LoadingTemplates::RegisterDefaultLoadingTemplates();
    UI::ViewControllers::LoadingProgressView::RegisterTemplate();
    UI::ViewControllers::MainMenu::MainMenuViewController::RegisterTemplate();
    // The skills' views first: the gameplay screen's skill assets name them.
    UI::ViewControllers::Gameplay::CompassView::RegisterTemplate();
    UI::ViewControllers::Gameplay::HintView::RegisterTemplate();
    UI::ViewControllers::Gameplay::GameplayViewController::RegisterTemplate();
    UI::ViewControllers::LevelSuccess::LevelSuccessViewController::RegisterTemplate();
    UI::ViewControllers::RateUsViewController::RegisterTemplate();
    UI::ViewControllers::RemoveAdsOfferViewController::RegisterTemplate();
    UI::ViewControllers::BundleDownloadProgressViewController::RegisterTemplate();
    UI::ViewControllers::ConnectionErrorViewController::RegisterTemplate();
    UI::ViewControllers::Tutorial::HintTutorialViewController::RegisterTemplate();
    UI::ViewControllers::Tutorial::CompassTutorialViewController::RegisterTemplate();
    UI::ViewControllers::Coin::CoinCollectViewController::RegisterTemplate();
    UI::ViewControllers::Rewards::RewardDisplayViewController::RegisterTemplate();
    UI::ViewControllers::Rewards::WelcomeBackRewardDisplayViewController::RegisterTemplate();
    InGame::ItemBar::ItemBar::RegisterTemplate();
    InGame::ItemBar::FakeItemObject::RegisterTemplate();
    Meta::EliteRounds::EliteRoundsInGameOnboardingViewController::RegisterTemplate();
    Onboarding::OnboardingTemplates::Register();
}

}  // namespace ZuvodoRazidav::Main
