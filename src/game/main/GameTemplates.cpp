/*
 * Pairs template names with builder functions in the prefab library; a builder composes its object
 * in code, adding components and children to the root it is handed. The templates private to this
 * area are built here, while Register calls the views and feature areas to add their own. Two
 * builders extend one that belongs to a lower layer, the SDK's header strip and the engine's
 * loading view: they run it first on the same root and then add to the result. Registration order
 * matters for the header strip and for the skill views. The decoded splash picture is the one
 * thing kept between builds.
 */
#include "game/development/GameAdminTab.h"
#include "game/development/devpanel/DevPanelLevelSelector.h"
#include "game/main/GameTemplates.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "game/meta/eliterounds/EliteRoundsTemplates.h"
#include "game/ui/viewcontrollers/cityrush/CityRushTemplates.h"
#include "game/meta/mushroom/MushroomLevelTemplates.h"
#include "game/ui/viewcontrollers/mushroom/MushroomTemplates.h"
#include "game/ui/viewcontrollers/journey/JourneyTemplates.h"
#include "game/onboarding/OnboardingTemplates.h"

#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "game/ingame/itembar/FakeItemObject.h"
#include "game/ingame/itembar/ItemBar.h"
#include "game/main/Game.h"
#include "game/ui/viewcontrollers/BundleDownloadProgressViewController.h"
#include "game/ui/viewcontrollers/ConnectionErrorViewController.h"
#include "game/ui/viewcontrollers/LoadingProgressView.h"
#include "game/ui/viewcontrollers/RateUsViewController.h"
#include "game/ui/viewcontrollers/ComingSoonViewController.h"
#include "game/ui/viewcontrollers/NewLevelsArrivedViewController.h"
#include "game/ui/viewcontrollers/RemoveAdsOfferViewController.h"
#include "game/ui/viewcontrollers/profile/EditNameViewController.h"
#include "game/ui/viewcontrollers/profile/EditProfileViewController.h"
#include "game/ui/viewcontrollers/profile/ProfileStatsViewController.h"
#include "game/ui/viewcontrollers/settings/LanguageViewController.h"
#include "game/ui/viewcontrollers/settings/SettingsViewController.h"
#include "game/ui/viewcontrollers/support/DislikeViewController.h"
#include "game/ui/viewcontrollers/support/HelpViewController.h"
#include "game/ui/viewcontrollers/support/SupportViewController.h"
#include "game/ui/viewcontrollers/coin/CoinCollectViewController.h"
#include "game/ui/viewcontrollers/gameplay/CompassView.h"
#include "game/ui/viewcontrollers/gameplay/HintView.h"
#include "game/ui/viewcontrollers/gameplay/LevelSkipViewController.h"
#include "game/ui/viewcontrollers/gameplay/SkillOfferViewController.h"
#include "game/ui/viewcontrollers/levelsuccess/LevelSuccessViewController.h"
#include "game/ui/viewcontrollers/rewards/RewardDisplayViewController.h"
#include "game/ui/viewcontrollers/rewards/WelcomeBackRewardDisplayViewController.h"
#include "game/ui/viewcontrollers/tutorial/CompassTutorialViewController.h"
#include "game/ui/viewcontrollers/tutorial/HintTutorialViewController.h"
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"
#include "game/ui/viewcontrollers/shop/ShopTemplates.h"
#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/localization/components/LocalizedRichText.h"
#include "kivo/systems/uisystem/LoadingTemplates.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/Texture2D.h"
#include "platform/resources/Resources.h"
#include "platform/ui/RawImage.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingPlace.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "game/ui/viewcontrollers/dailytask/DailyTaskRewardDisplayViewController.h"
#include "game/ui/viewcontrollers/dailytask/DailyTaskViewController.h"
#include "kivo/core/devpanel/DevPanelOstrelTrigger.h"
#include "kivo/core/devpanel/DevPanelTemplates.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "sdk/admin/AdminTemplates.h"
#include "sdk/core/internal/SdkTemplates.h"

namespace ZuvodoRazidav::Main {

void GameTemplates::BuildMainCanvas(Platform::GameObject& root) {
    root.AddComponent<Platform::UI::Canvas>();
    auto* scaler = root.AddComponent<Platform::UI::CanvasScaler>();
    // Children are laid out in reference units, not pixels. On a 2160 × 3840 screen both axes are
    // twice the reference, so a child 100 units wide covers 200 pixels.
    scaler->SetUiScaleMode(Platform::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(MainCanvasReferenceResolution);
}

void GameTemplates::BuildAdminHeaderArea(Platform::GameObject& root) {
    // The SDK fills the root first; the trigger then joins whatever that builder put there.
    Velmo::Ostrel::Admin::AdminTemplates::BuildHeaderArea(root);
    // The root goes inactive before the trigger is attached. With an active root the trigger
    // component would wake while the template is still being built.
    root.SetActive(false);
    Platform::GameObject* trigger = Platform::GameObject::CreateUI("DevPanelOstrelTrigger");
    trigger->GetTransform()->SetParent(root.GetTransform(), false);
    // Added only after SetParent: a new object is active on its own, so a component added before
    // it sits under the inactive root would wake at once.
    trigger->AddComponent<Kivo::Core::DevPanel::DevPanelOstrelTrigger>();
}

// On the item layer, where the item hit test looks for its colliders.
void GameTemplates::BuildSpriteItem(Platform::GameObject& root) {
    // Looked up by name on each build and not taken from Game::ItemLayer, which is -1 until
    // PreInitializeSceneReferences has run. The renderer below starts without a sprite or sorting;
    // whoever places the item supplies them.
    root.SetLayer(Platform::LayerMask::NameToLayer("Item"));
    root.AddComponent<Platform::SpriteRenderer>();
}

namespace {

// The splash's picture, read once for the process: each level-loading view shows it.
Platform::Texture2D* LoadingPictureTexture() {
    // The lambda runs on the first call only, and its result is kept even when it is null: a
    // picture that could not be read or decoded is not tried again in this process. The static
    // pointer owns the texture, so callers borrow it and must not destroy it.
    static const std::shared_ptr<Platform::Texture2D> texture = []() -> std::shared_ptr<Platform::Texture2D> {
        // The string serves as a plain byte buffer. Image data contains zero bytes, so the span
        // below takes its length from size() and not from a terminator.
        const std::optional<std::string> bytes = Platform::Resources::LoadText(GameTemplates::LoadingPicture);
        if (!bytes) return nullptr;
        // The 1 × 1 size is only a starting value; decoding gives the texture the picture's own
        // size.
        auto picture = std::make_shared<Platform::Texture2D>(1, 1);
        const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
        if (!Platform::ImageConversion::LoadImage(*picture, data)) return nullptr;
        return picture;
    }();
    return texture.get();
}

// The bonus coin's picture above every item. Its item holds it as its first child, the visual
// the pick-up puts its effect on.
void BuildBonusCoin(Platform::GameObject& root) {
    auto* renderer = root.AddComponent<Platform::SpriteRenderer>();
    renderer->SetSprite(Kivo::Core::Tools::PersistentData::RecordReader::LoadSprite("Level/BonusCoin.png"));
    // Read when the coin is built. Before PreInitializeSceneReferences has run this is still 0, so
    // a coin built earlier would not land on the items' layer.
    renderer->SetSortingLayerID(Main::Game::ItemSortingLayer());
    // The highest order inside the items' own layer puts the coin over the items, while whatever
    // is on a higher sorting layer still covers it.
    renderer->SetSortingOrder(Platform::SortingPlace::MaxSortingOrder);
}

// A burst that plays once, on the foreground above the items.
Platform::Prefab::Builder LevelBurst(Platform::Color color, int count, float speed) {
    // Captured by value, because the builder outlives this call and its parameters; each
    // registration keeps its own colour, count and speed.
    return [=](Platform::GameObject& root) {
        auto* particles = root.AddComponent<Platform::ParticleSystem>();
        particles->SetLoop(false);
        particles->SetDuration(0.5f);
        // Shorter than the 0.5 s duration, so particles emitted at the start are gone before the
        // system's single run ends.
        particles->SetStartLifetime(0.4f);
        particles->SetStartSpeed(speed);
        particles->SetStartSize(0.25f);
        particles->SetStartColor(color);
        // With no continuous emission the burst is the only source, so exactly count particles
        // appear; a rate above zero would add a stream to them.
        particles->SetRateOverTime(0);
        particles->SetBurstCount(count);
        // Set by name, so unlike the coin's layer this does not depend on Game's scene references
        // being ready.
        particles->SetSortingLayerName("Level_Foreground");
        particles->SetSortingOrder(Platform::SortingPlace::MaxSortingOrder);
    };
}

}  // namespace

void GameTemplates::BuildLevelLoadingView(Platform::GameObject& root) {
    // Has to come first: it creates the RawImage looked up below, and the title and label are then
    // added to the finished view.
    Kivo::Systems::UISystem::LoadingTemplates::BuildLevelLoadingView(root);
    // Without a picture the engine's view keeps its own look, and the title and loading line are
    // still added.
    if (Platform::Texture2D* texture = LoadingPictureTexture()) {
        // The true argument includes inactive children, as parts of a template may be switched off
        // while it is built. The engine's view has to contain a RawImage.
        auto* picture = root.GetComponentInChildren<Platform::UI::RawImage>(true);
        // The image's colour multiplies the texture, so white shows the picture in its own
        // colours; a tint left by the engine's view would darken it.
        picture->SetColor(Platform::UI::Graphic::White);
        picture->SetTexture(texture);
    }
    // The title is placed at 0.6 of the height and the loading line at 0.45. On a canvas 1920
    // units high those points are 0.15 × 1920 = 288 units apart, which keeps the 240-unit title
    // clear of the 90-unit line.
    UI::Common::TemplateParts::GameTitle(root, {0.5f, 0.6f}, {1000, 240}, 170);
    Platform::GameObject* loading = UI::Common::TemplateParts::Label(
        *UI::Common::TemplateParts::AnchoredChild(root, "Loading", {0.5f, 0.45f}, {900, 90}), "Label", "", 56);
    // The label is created empty because this component supplies its text from the key; a text
    // written there would not follow the language.
    loading->AddComponent<Kivo::Systems::Localization::Components::LocalizedRichText>()->SetKey("common.loading");
}

void GameTemplates::Register() {
    Platform::PrefabLibrary::Register("Level/SpriteItem", BuildSpriteItem);
    // With a lifetime of 0.4 s, these sixteen particles travel about 1.5 × 0.4 = 0.6 units. The
    // six of the failed tap below travel 0.8 × 0.4 = 0.32, a smaller and paler effect.
    Platform::PrefabLibrary::Register("Level/CollectParticle", LevelBurst({1.0f, 0.9f, 0.3f, 1.0f}, 16, 1.5f));
    Platform::PrefabLibrary::Register("Level/FailTapParticle", LevelBurst({1.0f, 1.0f, 1.0f, 0.8f}, 6, 0.8f));
    Platform::PrefabLibrary::Register("Level/BonusCoin", BuildBonusCoin);
    // Root::UI asks for a root that can carry UI layout, which the canvas needs; the level
    // templates above use the default root for world objects.
    Platform::PrefabLibrary::Register(
        "UI/MainCanvas",
        BuildMainCanvas,
        Platform::Prefab::Root::UI);
    // The game's level-loading view is registered further down under a name of its own, so it
    // stands beside these defaults.
    Kivo::Systems::UISystem::LoadingTemplates::RegisterDefaultLoadingTemplates();
    Kivo::Core::DevPanel::DevPanelTemplates::Register();
    Development::DevPanel::DevPanelLevelSelector::RegisterTemplates();
    // Before the SDK registers its own plain strip.
    Platform::PrefabLibrary::Register(std::string(Velmo::Ostrel::Core::Internal::SdkTemplates::HeaderAreaName),
                                      BuildAdminHeaderArea, Platform::Prefab::Root::UI);
    Platform::PrefabLibrary::Register(std::string(LevelLoadingViewName), BuildLevelLoadingView,
                                      Platform::Prefab::Root::UI);
    // From here on the views register themselves, which keeps a template's name and its builder
    // together in the view's own code.
    UI::ViewControllers::LoadingProgressView::RegisterTemplate();
    Development::GameAdminTab::RegisterTemplate();
    UI::ViewControllers::MainMenu::MainMenuViewController::RegisterTemplate();
    // The skills' views first: the gameplay screen's skill assets name them.
    UI::ViewControllers::Gameplay::CompassView::RegisterTemplate();
    UI::ViewControllers::Gameplay::HintView::RegisterTemplate();
    // The view of a new skill belongs above this call, with the other two.
    UI::ViewControllers::Gameplay::GameplayViewController::RegisterTemplate();
    UI::ViewControllers::LevelSuccess::LevelSuccessViewController::RegisterTemplate();
    UI::ViewControllers::RateUsViewController::RegisterTemplate();
    UI::ViewControllers::RemoveAdsOfferViewController::RegisterTemplate();
    UI::ViewControllers::Settings::SettingsViewController::RegisterTemplate();
    UI::ViewControllers::Settings::LanguageViewController::RegisterTemplate();
    UI::ViewControllers::Support::SupportViewController::RegisterTemplate();
    UI::ViewControllers::Support::HelpViewController::RegisterTemplate();
    UI::ViewControllers::Support::DislikeViewController::RegisterTemplate();
    UI::ViewControllers::Profile::ProfileStatsViewController::RegisterTemplate();
    UI::ViewControllers::Profile::EditProfileViewController::RegisterTemplate();
    UI::ViewControllers::Profile::EditNameViewController::RegisterTemplate();
    UI::ViewControllers::NewLevelsArrivedViewController::RegisterTemplate();
    UI::ViewControllers::ComingSoonViewController::RegisterTemplate();
    UI::ViewControllers::BundleDownloadProgressViewController::RegisterTemplate();
    UI::ViewControllers::ConnectionErrorViewController::RegisterTemplate();
    UI::ViewControllers::Tutorial::HintTutorialViewController::RegisterTemplate();
    UI::ViewControllers::Tutorial::CompassTutorialViewController::RegisterTemplate();
    UI::ViewControllers::Coin::CoinCollectViewController::RegisterTemplate();
    UI::ViewControllers::Gameplay::SkillOfferViewController::RegisterTemplate();
    UI::ViewControllers::Gameplay::LevelSkipViewController::RegisterTemplate();
    UI::ViewControllers::Rewards::RewardDisplayViewController::RegisterTemplate();
    UI::ViewControllers::Rewards::WelcomeBackRewardDisplayViewController::RegisterTemplate();
    // Areas with several templates gather them behind one Register. A new template has to be
    // reached from this method, directly or through such a group, before anything asks for it by
    // name.
    UI::ViewControllers::Shop::ShopTemplates::Register();
    InGame::ItemBar::ItemBar::RegisterTemplate();
    InGame::ItemBar::FakeItemObject::RegisterTemplate();
    Meta::EliteRounds::EliteRoundsTemplates::Register();
    UI::ViewControllers::CityRush::CityRushTemplates::Register();
    UI::ViewControllers::Mushroom::MushroomTemplates::Register();
    UI::ViewControllers::Journey::JourneyTemplates::Register();
    Onboarding::OnboardingTemplates::Register();
    UI::ViewControllers::DailyTask::DailyTaskViewController::RegisterTemplate();
    UI::ViewControllers::DailyTask::DailyTaskRewardDisplayViewController::RegisterTemplate();
    Meta::Mushroom::MushroomLevelTemplates::Register();
}

}  // namespace ZuvodoRazidav::Main
