#include "game/ui/viewcontrollers/home/HomeViewController.h"

#include <algorithm>
#include <cmath>

#include "game/config/AudioLibrary.h"
#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/main/postlevel/PostLevelOrchestrator.h"
#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "game/meta/journey/JourneyEvent.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/settings/SettingsViewController.h"
#include "kivo/core/utilities/engine/AnimationCurveUtilities.h"
#include "kivo/systems/audiosystem/session/AudioSession.h"
#include "kivo/systems/ostrel/interfaces/IOstrelUserData.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTween.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenExtensions.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerAdmin.h"
#include "platform/math/Mathf.h"
#include "platform/scene/SceneManager.h"
#include "platform/math/AnimationCurve.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::Home {

namespace {
using Kivo::Systems::UISystem::ViewControllerAdmin;
using Meta::EliteRounds::EliteRoundsEvent;
namespace Tweens = Kivo::Systems::TweenSystem::Tweens;

void PlayMenuMusic() {
    const auto& config = Main::Game::Config();
    const auto& session = Main::Game::AudioSession();
    if (!config || !config->AudioLibrary() || !session) return;
    if (const auto& music = config->AudioLibrary()->MainMenuBackgroundMusic()) session->NewMusic(music, true);
}

// The coin feature is switched off (by the economy's remote-driven switch).
bool IsCoinFeatureOff() {
    const auto& config = Main::Game::Config();
    return config && config->EconomyConfig() && config->EconomyConfig()->CoinFeatureConfig().Resolve();
}

// The canvas groups below the screen's active children.
void CollectActiveCanvasGroups(const Platform::Transform& parent, std::vector<Platform::UI::CanvasGroup*>& groups) {
    for (Platform::Transform* child : parent.Children()) {
        Platform::GameObject* object = child->GetGameObject();
        if (!object->ActiveInHierarchy()) continue;
        object->GetComponentsInChildren(false, groups);
    }
}
}  // namespace

HomeViewController::~HomeViewController() {
    // A destroyed home screen must not stay among the modifiers the screen stack calls.
    auto* self = static_cast<Kivo::Systems::UISystem::IViewControllerModifier*>(this);
    const auto& modifiers = ViewControllerAdmin::ViewControllerModifiers();
    if (std::find(modifiers.begin(), modifiers.end(), self) != modifiers.end()) ViewControllerAdmin::RemoveModifier(self);
}

void HomeViewController::Initialize() {
    PlayButton_->Initialize();
    SettingsButton_->Clicked.Add(this, &HomeViewController::OpenSettings);
    Main::PostLevel::PostLevelOrchestrator::Trigger_ActivatorAddListener(this);
    ViewControllerAdmin::RegisterModifier(this);
    if (CoinCountView_.IsSet()) {
        const bool coinFeatureOn = !IsCoinFeatureOff();
        CoinCountView_->GetGameObject()->SetActive(coinFeatureOn);
        if (coinFeatureOn) CoinCountView_->Initialize();
    }
    _enterScreenViews.clear();
    for (auto* view : GetGameObject()->GetComponentsInChildren<Common::EnterScreenViewControllerChild>(true)) {
        _enterScreenViews.emplace_back(view);
        view->InitializeStartPos();
    }
}

Kivo::Systems::TweenSystem::Main::TweenHandle HomeViewController::PlayCoinAnimation(int increment,
                                                                                   Platform::Transform* iconTransform) {
    return CoinCountView_->IncreaseWithAnimation(increment, iconTransform, true);
}

void HomeViewController::OpenSettings() { Kivo::Systems::UISystem::UIAdmin::Show<Settings::SettingsViewController>(); }

void HomeViewController::ShowAfterSplashSequence(bool showAfterSplash) {
    PlayMenuMusic();
    const bool arenaActive = EliteRoundsEvent::IsActive();
    Icon_->GetGameObject()->SetActive(!arenaActive);
    if (!arenaActive && !Meta::Journey::JourneyEvent::IsDisabled() && Meta::Journey::JourneyEvent::HasThemeItems()) {
        const auto theme = Meta::Journey::JourneyEvent::SelectedThemeConfig();
        ApplyJourneyTheme(theme ? theme->ThemeTemplate() : nullptr);
    }
    if (showAfterSplash) {
        Icon_->SetPosition(IconStartPoint_->Position());
    } else {
        Icon_->SetPosition(TargetPoint_->Position());
        Icon_->SetLocalScale({1, 1, 1});
    }
    AnimateEnterScreenViews(showAfterSplash);
    if (RemoveAdsButton_.IsSet()) RemoveAdsButton_->SetActive(!Main::Game::OstrelUserData().HasRemoveAds());
}

void HomeViewController::AnimateEnterScreenViews(bool isAnimated, std::optional<float> customDelay) {
    for (const auto& view : _enterScreenViews)
        if (view) view->AnimateIn(isAnimated, customDelay);
    if (!isAnimated) return;
    std::vector<Platform::UI::CanvasGroup*> groups;
    CollectActiveCanvasGroups(*GetTransform(), groups);
    for (Platform::UI::CanvasGroup* group : groups) {
        group->SetAlpha(0);
        Tweens::CanvasGroupAlphaTween fade(Platform::Ref<Platform::UI::CanvasGroup>(group), 0, 1, FadeInTweenSettings_);
        Kivo::Systems::TweenSystem::Main::TweenAdmin::AddTween(fade);
    }
}

Platform::Task<> HomeViewController::PlayHomeAnimation() {
    if (EliteRoundsEvent::IsActive()) co_return;
    Platform::Ref<Platform::Transform> icon = Icon_;
    const Platform::Vector3 start = IconStartPoint_->LocalPosition();
    const Platform::Vector3 target = TargetPoint_->LocalPosition();
    icon->SetLocalPosition(start);
    Tweens::Custom::MultiPropertyTweenSettings settings = IconMultiTweenSettings_;
    settings.TweenPosY = !Platform::Mathf::Approximately(start.y, target.y);
    settings.PosYCurve = Tweens::Custom::ValueCurve(std::make_shared<const Platform::AnimationCurve>(
        Kivo::Core::Utilities::Engine::AnimationCurveUtilities::ScaleCurve(IconMultiTweenSettings_.PosYCurve.Curve.get(),
                                                                          target.y - start.y)));
    co_await Tweens::Custom::MultiPropertyTweenExtensions::TweenMulti(icon, {}, settings);
    // The screen may be gone by now (a level loaded meanwhile).
    if (icon) icon->SetLocalPosition(target);
}

void HomeViewController::ApplyJourneyTheme(const std::shared_ptr<const Platform::Prefab>& themeTemplate) {
    ReplaceBackground(themeTemplate);
    if (IconDecorationParent_.IsSet()) IconDecorationParent_->SetActive(false);
}

void HomeViewController::ReplaceBackground(const std::shared_ptr<const Platform::Prefab>& backgroundTemplate) {
    Platform::Transform& parent = *BackgroundParent_;
    if (!parent.Children().empty()) {
        // Out of the parent at once, so a second replacement in the same frame finds the new one.
        Platform::GameObject* old = parent.Children().front()->GetGameObject();
        old->SetActive(false);
        old->GetTransform()->SetParent(nullptr, false);
        Platform::Destroy(old);
    }
    if (backgroundTemplate) Platform::Instantiate(backgroundTemplate.get(), &parent);
}

void HomeViewController::ArrangeActivators() {
    if (auto* container = ActivatorContainer_.GetOrNull()) container->CalculateAndArrangeContent();
}

void HomeViewController::TryModifyEveryPostShow(Kivo::Systems::UISystem::ViewControllerBase* viewController) {
    if (viewController == this) Main::PostLevel::PostLevelOrchestrator::Trigger_ActivatorRefresh(this);
}

// --- The template ---

namespace {
using Common::EnterScreenViewControllerChild;
using Common::TemplateParts;

void SlidesFrom(Platform::GameObject& object, EnterScreenViewControllerChild::Direction direction, float delay) {
    auto* enter = object.AddComponent<EnterScreenViewControllerChild>();
    enter->SetRectTransform(TemplateParts::RectOf(object));
    enter->SetDirection(direction);
    enter->SetDelay(delay);
}

void BuildHome(Platform::GameObject& root, HomeViewController& home) {
    using Direction = EnterScreenViewControllerChild::Direction;
    TemplateParts::InteractiveScreenRoot(root);
    Platform::GameObject* backgroundParent = TemplateParts::StretchedChild(root, "BackgroundParent");
    TemplateParts::Panel(*backgroundParent, "DefaultBackground", {0.33f, 0.55f, 0.62f, 1});
    home.SetBackgroundParent(backgroundParent->GetTransform());

    const Platform::Vector2 top{0.5f, 1};
    home.SetIconStartPoint(TemplateParts::AnchoredChild(root, "IconStartPoint", top, {10, 10}, {0, 400})->GetTransform());
    home.SetTargetPoint(TemplateParts::AnchoredChild(root, "IconTargetPoint", top, {10, 10}, {0, -320})->GetTransform());
    Platform::GameObject* icon = TemplateParts::AnchoredChild(root, "TitleIcon", top, {900, 260}, {0, -320});
    Platform::GameObject* decoration = TemplateParts::Panel(*icon, "Decoration", {1, 1, 1, 0.15f});
    TemplateParts::Label(*icon, "Title", "Spyglade", 150);
    home.SetIcon(icon->GetTransform());
    home.SetIconDecorationParent(decoration);
    Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings entry =
        Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings::Default().WithDuration(0.8f);
    entry.PosYCurve = Kivo::Systems::TweenSystem::Tweens::Custom::ValueCurve(
        std::make_shared<const Platform::AnimationCurve>(Platform::AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}})));
    home.SetIconMultiTweenSettings(entry);
    home.SetFadeInTweenSettings(Kivo::Systems::TweenSystem::TweenSettings::Linear(0.3f));

    auto* play = TemplateParts::Button(root, "PlayButton", {0.5f, 0.5f}, {640, 220}, {0, -250},
                                       {0.35f, 0.75f, 0.35f, 1}, "", 90);
    auto* playButton = Common::PlayButtonComponent::BuildTemplate(*play);
    SlidesFrom(*play->GetGameObject(), Direction::Bottom, 0.1f);
    home.SetPlayButton(playButton);

    Platform::GameObject* edges = TemplateParts::StretchedChild(root, "EdgeButtons");
    edges->AddComponent<Platform::UI::CanvasGroup>();
    Platform::GameObject* coins = TemplateParts::AnchoredChild(*edges, "CoinCounter", {0, 1}, {320, 110}, {40, -40});
    coins->AddComponent<Platform::UI::Image>()->SetColor({0.1f, 0.1f, 0.15f, 0.6f});
    TemplateParts::Label(*coins, "Count", "0", 60);
    auto* coinText = coins->AddComponent<Kivo::Core::Tools::CompositeRichText>();
    coinText->OnValidate();
    auto* coinView = coins->AddComponent<Coin::CoinCountView>();
    coinView->SetCoinText(coinText);
    SlidesFrom(*coins, Direction::Left, 0);
    home.SetCoinCountView(coinView);

    auto* settings = TemplateParts::Button(*edges, "SettingsButton", {1, 1}, {140, 140}, {-40, -40},
                                           {0.2f, 0.2f, 0.3f, 0.8f}, "Settings", 26);
    SlidesFrom(*settings->GetGameObject(), Direction::Right, 0);
    home.SetSettingsButton(settings);
    auto* removeAds = TemplateParts::Button(*edges, "RemoveAdsButton", {1, 1}, {140, 140}, {-40, -200},
                                            {0.8f, 0.3f, 0.3f, 0.9f}, "No ads", 30);
    SlidesFrom(*removeAds->GetGameObject(), Direction::Right, 0.05f);
    home.SetRemoveAdsButton(removeAds->GetGameObject());
}
}  // namespace

Kivo::Systems::UISystem::ViewControllerTemplate HomeViewController::MakeTemplate() {
    return Kivo::Systems::UISystem::ViewControllerTemplate::Make<HomeViewController>("HomeTab", &BuildHome);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Home
