/*
 * Runs the home screen and builds its template. BuildHome creates the objects and hands them over
 * through setters; Initialize then wires the buttons, registers the screen as a view controller
 * modifier and collects the views that slide in. ShowAfterSplashSequence sets up a visit: music,
 * theme, icon position, entrance tweens and activators; PlayHomeAnimation is a separate step that
 * drops the title icon into place. Elite rounds replace the play button and background and hide
 * the icon, and RestoreDefaultHomeView undoes this. Reward icons end either in the coin counter or
 * in the play button.
 */
#include "game/ui/viewcontrollers/home/HomeViewController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/config/AudioLibrary.h"
#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/iap/AssetProduct.h"
#include "game/iap/IAPConfig.h"
#include "game/iap/RemoveAdsButton.h"
#include "game/main/Game.h"
#include "game/main/postlevel/PostLevelOrchestrator.h"
#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "game/meta/journey/JourneyEvent.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/rewards/RewardIcon.h"
#include "game/utilities/MiscUtilities.h"
#include "game/ui/viewcontrollers/profile/ProfileButton.h"
#include "game/ui/viewcontrollers/settings/SettingsViewController.h"
#include "kivo/core/tools/components/VerticalContentListComponent.h"
#include "kivo/core/utilities/engine/AnimationCurveUtilities.h"
#include "kivo/systems/audiosystem/session/AudioSession.h"
#include "kivo/systems/ostrel/interfaces/IOstrelUserData.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTween.h"
#include "kivo/systems/tweensystem/tweens/ScaleTweenExtensions.h"
#include "kivo/systems/tweensystem/tweens/custom/ArcTween.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenExtensions.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerAdmin.h"
#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/RadialFillShader.h"
#include "platform/object/Exceptions.h"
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
    // The menu stays silent when the config, its audio library or the audio session is missing.
    if (!config || !config->AudioLibrary() || !session) return;
    if (const auto& music = config->AudioLibrary()->MainMenuBackgroundMusic()) session->NewMusic(music, true);
}

// The coin feature is switched off (by the economy's remote-driven switch).
bool IsCoinFeatureOff() {
    const auto& config = Main::Game::Config();
    // A config value of true means off. Without a config or an economy part the answer is false,
    // so the coin counter is shown.
    return config && config->EconomyConfig() && config->EconomyConfig()->CoinFeatureConfig().Resolve();
}

// The canvas groups below the screen's active children.
void CollectActiveCanvasGroups(const Platform::Transform& parent, std::vector<Platform::UI::CanvasGroup*>& groups) {
    // Begins with the children, so a canvas group on the screen's own root is not collected and
    // the screen as a whole is never faded.
    for (Platform::Transform* child : parent.Children()) {
        Platform::GameObject* object = child->GetGameObject();
        // An inactive branch is skipped entirely, so hidden parts such as an activator without its
        // event get no fade.
        if (!object->ActiveInHierarchy()) continue;
        object->GetComponentsInChildren(false, groups);
    }
}
}  // namespace

// Dispose, OnDestroy and the destructor all lead to Unregister, since a screen may end by more
// than one of these ways; the flag lets the first call do the work and turns the rest into no-ops.
HomeViewController::~HomeViewController() { Unregister(); }

// A screen gone from the stack must not stay among the modifiers it calls on every show.
void HomeViewController::Unregister() {
    if (!_registeredAsModifier) return;
    _registeredAsModifier = false;
    // The list holds interface pointers, and with several base classes the address of that base
    // can differ from this, so the cast has to come before the comparison.
    auto* self = static_cast<Kivo::Systems::UISystem::IViewControllerModifier*>(this);
    const auto& modifiers = ViewControllerAdmin::ViewControllerModifiers();
    // The list may have been emptied elsewhere in the meantime, so the screen is removed only if
    // it is still in it.
    if (std::find(modifiers.begin(), modifiers.end(), self) != modifiers.end()) ViewControllerAdmin::RemoveModifier(self);
}

void HomeViewController::Dispose() { Unregister(); }

void HomeViewController::OnDestroy() {
    Unregister();
}

void HomeViewController::Initialize() {
    // Comes before the entrance views are collected below, so that they see the containers already
    // in their tablet places.
    if (!Platform::Application::IsEditor() && Utilities::MiscUtilities::IsDeviceTablet()) ApplyTabletLayout();
    // The play button, and the settings button after it, are used without a test: the template has
    // to set both before this runs.
    PlayButton_->Initialize();
    SettingsButton_->Clicked.Add(this, &HomeViewController::OpenSettings);
    InitializeComingSoonActivatorView();
    Main::PostLevel::PostLevelOrchestrator::Trigger_ActivatorAddListener(this);
    // Guards against a second entry in the modifier list, which would run the activator refresh
    // twice on every show. Unregister clears the flag again.
    if (!_registeredAsModifier) {
        ViewControllerAdmin::RegisterModifier(this);
        _registeredAsModifier = true;
    }
    if (CoinCountView_.IsSet()) {
        // With the coin feature off the counter is switched off and its Initialize is not called.
        const bool coinFeatureOn = !IsCoinFeatureOff();
        CoinCountView_->GetGameObject()->SetActive(coinFeatureOn);
        if (coinFeatureOn) CoinCountView_->Initialize();
    }
    // Emptied first, so a repeated call does not list a view twice and animate it twice.
    _enterScreenViews.clear();
    // Inactive views are included, because an activator may be switched on after this point and
    // should still take part in later entrances.
    for (auto* view : GetGameObject()->GetComponentsInChildren<Common::EnterScreenViewControllerChild>(true)) {
        _enterScreenViews.emplace_back(view);
        view->InitializeStartPos();
    }
}

void HomeViewController::SetLeftContainer(Platform::RectTransform* container, float x, float width, float topExtend) {
    // Only remembered here; ApplyTabletLayout uses the numbers later, and only on a tablet. On
    // other devices the container keeps the extent the template gave it.
    LeftContainer_ = {Platform::Ref<Platform::RectTransform>(container), x, width, topExtend};
}

void HomeViewController::SetRightContainer(Platform::RectTransform* container, float x, float width, float topExtend) {
    RightContainer_ = {Platform::Ref<Platform::RectTransform>(container), x, width, topExtend};
}

void HomeViewController::ApplyTabletLayout() {
    // The list holds pointers to the two members, so the layouts are not copied. A side without a
    // container is passed over.
    for (const ContainerLayout* layout : {&LeftContainer_, &RightContainer_})
        if (Platform::RectTransform* container = layout->Container.GetOrNull())
            SetPositionAndSize(*container, layout->X, layout->Width, layout->TopExtend);
}

void HomeViewController::SetPositionAndSize(Platform::RectTransform& container, float x, float width, float topExtend) {
    // Stretched over the parent: its width less its offsets is the parent's width.
    const float half = (container.GetRect().width - container.OffsetMax().x + container.OffsetMin().x) / 2;
    // Example with a parent 1200 wide, x = -380 and width 200: half is 600, the left offset is 600
    // - 380 - 100 = 120 and the right one -(600 + 380 - 100) = -880. This leaves 200 units centred
    // 380 left of the middle. The bottom offset is kept and the top one replaced. Half has to be
    // worked out before either offset changes, as it is derived from the old ones.
    container.SetOffsetMin({half + x - width / 2, container.OffsetMin().y});
    container.SetOffsetMax({-(half - x - width / 2), topExtend});
}

void HomeViewController::InitializeComingSoonActivatorView() {
    // Called by Initialize and again by RestoreDefaultHomeView, and does nothing on a template
    // without this view.
    if (auto* view = ComingSoonActivatorView_.GetOrNull()) view->Initialize();
}

HomeViewController::TweenHandle HomeViewController::PlayCoinAnimation(int increment, Platform::Transform* iconTransform) {
    // The handle is the counter's own tween, so a caller can wait for the count to finish. The
    // counter has to be set.
    return CoinCountView_->IncreaseWithAnimation(increment, iconTransform, true);
}

void HomeViewController::OpenSettings() { Kivo::Systems::UISystem::UIAdmin::Show<Settings::SettingsViewController>(); }

void HomeViewController::ShowAfterSplashSequence(bool showAfterSplash) {
    PlayMenuMusic();
    // Read once, so the icon's visibility and the choice of theme below agree with each other.
    const bool arenaActive = EliteRoundsEvent::IsActive();
    Icon_->GetGameObject()->SetActive(!arenaActive);
    // Elite rounds bring their own background through SetEliteArenaVisuals, so a journey theme is
    // applied only while they are not active, and then only if the journey is enabled and has
    // theme items.
    if (!arenaActive && !Meta::Journey::JourneyEvent::IsDisabled() && Meta::Journey::JourneyEvent::HasThemeItems()) {
        const auto theme = Meta::Journey::JourneyEvent::SelectedThemeConfig();
        ApplyJourneyTheme(theme ? theme->ThemeTemplate() : nullptr);
    }
    if (showAfterSplash) {
        // After the splash the icon waits at its start point until PlayHomeAnimation moves it
        // down. Without the splash it goes straight to the target, and its scale is reset in case
        // an earlier animation left it changed.
        Icon_->SetPosition(IconStartPoint_->Position());
    } else {
        Icon_->SetPosition(TargetPoint_->Position());
        Icon_->SetLocalScale({1, 1, 1});
    }
    AnimateEnterScreenViews(showAfterSplash);
    // The object is optional, and it is hidden for players who already have the ads removed.
    if (RemoveAdsButton_.IsSet()) RemoveAdsButton_->SetActive(!Main::Game::OstrelUserData().HasRemoveAds());
    // Comes last, once the visibility of the screen's parts for this visit has been set.
    ArrangeActivators();
}

void HomeViewController::AnimateEnterScreenViews(bool isAnimated, std::optional<float> customDelay) {
    // The references were collected in Initialize and some views may have been destroyed since, so
    // each is tested.
    for (const auto& view : _enterScreenViews)
        if (view) view->AnimateIn(isAnimated, customDelay);
    // The views have been told to go to their places without animation, and the groups keep the
    // alpha they have.
    if (!isAnimated) return;
    std::vector<Platform::UI::CanvasGroup*> groups;
    CollectActiveCanvasGroups(*GetTransform(), groups);
    for (Platform::UI::CanvasGroup* group : groups) {
        // Set at once and not left to the tween, so the group cannot appear at its old alpha
        // before the tween's first step. Every collected group ends at alpha 1, whatever it had
        // before.
        group->SetAlpha(0);
        Tweens::CanvasGroupAlphaTween fade(Platform::Ref<Platform::UI::CanvasGroup>(group), 0, 1, FadeInTweenSettings_);
        Kivo::Systems::TweenSystem::Main::TweenAdmin::AddTween(fade);
    }
}

Platform::Task<> HomeViewController::PlayHomeAnimation() {
    // The icon is hidden during elite rounds, so there is nothing to animate.
    if (EliteRoundsEvent::IsActive()) co_return;
    // A local reference, because the screen and its members may be destroyed during the wait
    // below; after it, only locals are touched.
    Platform::Ref<Platform::Transform> icon = Icon_;
    // Local positions can be compared because BuildHome makes the icon and both points children of
    // the same root.
    const Platform::Vector3 start = IconStartPoint_->LocalPosition();
    const Platform::Vector3 target = TargetPoint_->LocalPosition();
    icon->SetLocalPosition(start);
    Tweens::Custom::MultiPropertyTweenSettings settings = IconMultiTweenSettings_;
    // With equal heights the scaled curve would be flat, so the vertical part is left out. The
    // changes go into a copy; the member keeps its curve from 0 to 1 for the next run.
    settings.TweenPosY = !Platform::Mathf::Approximately(start.y, target.y);
    // Stretches the 0 to 1 curve over the distance to travel. In the built template the start is
    // 400 above the top edge and the target 320 below it, so the factor is -320 - 400 = -720 and
    // the curve runs from 0 to -720, relative to the start.
    settings.PosYCurve = Tweens::Custom::ValueCurve(std::make_shared<const Platform::AnimationCurve>(
        Kivo::Core::Utilities::Engine::AnimationCurveUtilities::ScaleCurve(IconMultiTweenSettings_.PosYCurve.Curve.get(),
                                                                          target.y - start.y)));
    co_await Tweens::Custom::MultiPropertyTweenExtensions::TweenMulti(icon, {}, settings);
    // The screen may be gone by now (a level loaded meanwhile).
    if (icon) icon->SetLocalPosition(target);
}

void HomeViewController::ApplyJourneyTheme(const std::shared_ptr<const Platform::Prefab>& themeTemplate) {
    // A null template takes the present background away and puts nothing in its place.
    ReplaceBackground(themeTemplate);
    // The decoration belongs to the icon's default look, and RestoreDefaultHomeView does not bring
    // it back.
    if (IconDecorationParent_.IsSet()) IconDecorationParent_->SetActive(false);
}

void HomeViewController::ReplaceBackground(const std::shared_ptr<const Platform::Prefab>& backgroundTemplate) {
    Platform::Transform& parent = *BackgroundParent_;
    // Only the first child is replaced, so the parent is meant to hold a single background and
    // nothing else.
    if (!parent.Children().empty()) {
        // Out of the parent at once, so a second replacement in the same frame finds the new one.
        Platform::GameObject* old = parent.Children().front()->GetGameObject();
        // Destruction may take effect only later, so the old background is switched off to keep it
        // from being seen together with the new one.
        old->SetActive(false);
        old->GetTransform()->SetParent(nullptr, false);
        Platform::Destroy(old);
    }
    if (backgroundTemplate) Platform::Instantiate(backgroundTemplate.get(), &parent);
}

void HomeViewController::ReplacePlayButton(const Template& playButtonTemplate) {
    // Unlike the background, a missing template changes nothing: the screen keeps the play button
    // it has.
    if (!playButtonTemplate) return;
    Common::PlayButtonComponent* old = PlayButton_.GetOrNull();
    // Created under the old button's parent so that the two can change places; without an old
    // button it goes directly under the screen.
    auto* replacement = Platform::InstantiateComponent<Common::PlayButtonComponent>(
        playButtonTemplate.get(), old ? old->GetTransform()->Parent() : GetTransform());
    // The swap needs both buttons alive, so it comes before the member is pointed at the new one.
    if (old) Utilities::MiscUtilities::SwapWith(old->GetTransform(), replacement->GetTransform(), true, false);
    PlayButton_ = replacement;
    // The new button needs the same preparation that Initialize gave the first one.
    replacement->Initialize();
    // The hierarchy has changed, so the raycasters are refreshed after the new button is in place.
    RefreshRaycasters();
}

void HomeViewController::SetEliteArenaVisuals(const Template& playButtonTemplate, const Template& backgroundTemplate) {
    // Replaces the button and the background, then sets the activators and hides the icon.
    // RestoreDefaultHomeView goes through the same parts, so a visual added here has to be undone
    // there.
    ReplacePlayButton(playButtonTemplate);
    ReplaceBackground(backgroundTemplate);
    if (auto* comingSoon = ComingSoonActivatorView_.GetOrNull()) {
        comingSoon->Initialize();
        comingSoon->GetGameObject()->SetActive(true);
    }
    // Both the event and its leaderboard have to be active for the button to show; the visuals
    // themselves do not depend on that.
    if (auto* arena = EliteRoundsActivatorView_.GetOrNull())
        arena->SetVisible(EliteRoundsEvent::IsActiveAndLeaderboardActive());
    Icon_->GetGameObject()->SetActive(false);
}

void HomeViewController::RestoreDefaultHomeView() {
    const auto& config = Main::Game::Config();
    // Without a config both calls receive null, and ReplacePlayButton then leaves the present
    // button in place.
    ReplacePlayButton(config ? config->DefaultPlayButton() : nullptr);
    ReplaceBackground(config ? config->DefaultBackground() : nullptr);
    InitializeComingSoonActivatorView();
    Icon_->GetGameObject()->SetActive(true);
    if (auto* arena = EliteRoundsActivatorView_.GetOrNull()) arena->SetVisible(false);
}

HomeViewController::TweenHandle HomeViewController::ConsumeRewardIcon(Rewards::RewardIcon* icon) {
    // Takes over the icon: whichever way it goes, the icon is destroyed when its tween completes,
    // so the caller must not use it after the returned handle is done.
    if (!Platform::Object::IsValid(icon)) throw Platform::NullReferenceException("ConsumeRewardIcon: no reward icon");
    // Both ways are tied to the life of the screen, so no tween goes on towards a button or
    // counter that went with it.
    const Platform::CancellationToken cancellation = GetCancellationTokenOnDestroy();
    const auto& reward = icon->Reward();
    if (reward && reward->Type == Meta::RewardType::Coin) {
        // Two things run side by side for coins: the icon shrinks to nothing and is then
        // destroyed, while the counter counts up. The callback holds a checked reference, as the
        // icon may be gone before the shrinking ends.
        Platform::Ref<Rewards::RewardIcon> kept(icon);
        Tweens::ScaleTweenExtensions::TweenScale(Platform::Ref<Platform::Transform>(icon->GetTransform()), {0, 0, 0},
                                                 CoinScaleOutTween_)
            .AddCancellationToken(cancellation)
            .AddOnComplete([kept] {
                if (kept) kept->Destroy();
            });
        // The returned handle is that of the counter, not of the shrinking icon.
        return PlayCoinAnimation(reward->Value, icon->GetTransform());
    }
    // An unexpected type is logged and then handled like a skill, so the icon still flies to the
    // play button and does not stay on the screen. An icon without a reward goes the same way with
    // no log entry.
    if (reward && reward->Type != Meta::RewardType::Skill)
        Platform::Debug::LogError(fmt::format("Unknown reward type: {0}", static_cast<int>(reward->Type)));
    // Has to come before the flight, which moves the icon's transform with whatever is still on
    // it.
    icon->Strip();
    return MoveToPlayButton(icon->GetTransform(), cancellation);
}

HomeViewController::TweenHandle HomeViewController::MoveToPlayButton(Platform::Transform* mover,
                                                                     const Platform::CancellationToken& cancellation) {
    if (!Platform::Object::IsValid(mover)) throw Platform::NullReferenceException("MoveToPlayButton: no mover");
    // Checked explicitly, because the button can be replaced by ReplacePlayButton and its end
    // position is read just below.
    Common::PlayButtonComponent* button = PlayButton_.GetOrNull();
    if (!button) throw Platform::MissingReferenceException("MoveToPlayButton: the play button is gone");
    // Only the x scale is read, so the mover is taken to be scaled evenly. It shrinks to a quarter
    // on the way: 0.8 becomes 0.2.
    const float scale = mover->LocalScale().x;
    auto tween = Tweens::Custom::ArcTween::Create(Platform::Ref<Platform::Transform>(mover), {},
                                                  button->GetTransform()->Position(), scale, scale / 4,
                                                  PlayButtonMovementTweenSettings_);
    // The callback runs when the tween ends, by which time the mover or the button may be gone, so
    // it holds references and tests each on its own.
    Platform::Ref<Platform::GameObject> moverObject(mover->GetGameObject());
    Platform::Ref<Common::PlayButtonComponent> target(button);
    return Kivo::Systems::TweenSystem::Main::TweenAdmin::AddTween(tween)
        .AddCancellationToken(cancellation)
        .AddOnComplete([moverObject, target] {
            // The mover is removed on arrival and the button answers with its scale animation,
            // which reads as the reward being taken in.
            if (moverObject) Platform::Destroy(moverObject.GetOrNull());
            if (target) target->PlayButtonScaleAnimation();
        });
}

std::pair<HomeViewController::TweenHandle, bool> HomeViewController::PlayPendingCoinAnimation() {
    // A count shared by all counters, not one of this screen, so coins gained while home was not
    // shown can be played here.
    const int pending = Coin::CoinCountView::PendingAnimationCount;
    // The second value tells the caller whether there is anything to wait for; with false the
    // handle is an empty one.
    if (pending < 1) return {TweenHandle(), false};
    Platform::Debug::Log(fmt::format("Draining {0} pending coin animation", pending));
    // There is no reward icon for these coins, so no transform is passed.
    return {CoinCountView_->IncreaseWithAnimation(pending, nullptr, true), true};
}

void HomeViewController::ArrangeActivators() {
    // To be called after activators have been shown or hidden, so that the two stacks are laid out
    // again.
    if (auto* container = ActivatorContainer_.GetOrNull()) container->CalculateAndArrangeContent();
}

void HomeViewController::TryModifyEveryPostShow(Kivo::Systems::UISystem::ViewControllerBase* viewController) {
    // The hook receives whichever view controller was shown, so the test limits the refresh to
    // shows of this very screen.
    if (viewController == this) Main::PostLevel::PostLevelOrchestrator::Trigger_ActivatorRefresh(this);
}

// --- The template ---

namespace {
using Common::EnterScreenViewControllerChild;
using Common::TemplateParts;

// The delays stagger the entrance: the coin counter and settings start at 0, the profile and
// remove-ads buttons at 0.05 and the play button at 0.1.
void SlidesFrom(Platform::GameObject& object, EnterScreenViewControllerChild::Direction direction, float delay) {
    auto* enter = object.AddComponent<EnterScreenViewControllerChild>();
    enter->SetRectTransform(TemplateParts::RectOf(object));
    enter->SetDirection(direction);
    enter->SetDelay(delay);
}

// A stack of activators below the top edge on one side, laid out from the top.
Kivo::Core::Tools::Components::VerticalContentListComponent* ActivatorStack(Platform::GameObject& parent,
                                                                           std::string_view name, float x) {
    Platform::GameObject* stack = TemplateParts::StretchedChild(parent, name);
    Platform::RectTransform* rect = TemplateParts::RectOf(*stack);
    // The offsets are for a parent 1080 wide, 540 being its half, and a column 180 wide centred at
    // x. For x = -420 the left offset is 540 - 420 - 90 = 30 and the right one -(540 + 420 - 90) =
    // -870, which leaves 1080 - 30 - 870 = 180.
    rect->SetOffsetMin({540 + x - 90, 300});
    rect->SetOffsetMax({-(540 - x - 90), -380});
    auto* list = stack->AddComponent<Kivo::Core::Tools::Components::VerticalContentListComponent>();
    list->SetContent(rect);
    list->SetTopSpacing(0);
    list->SetSpacing(20);
    // The stack keeps its designed (or tablet) extent; only the activators move.
    list->SetSetContainerHeight(false);
    return list;
}

// An event's button, hidden until its event shows it.
Common::ActivatorView* Activator(Kivo::Core::Tools::Components::VerticalContentListComponent& stack,
                                 std::string_view name, Platform::Color color) {
    Platform::GameObject& parent = *stack.GetGameObject();
    // Anchored at the top centre of its stack; the list component sets the final height among the
    // other activators. The label is empty because the parts below do the showing.
    auto* button = TemplateParts::Button(parent, name, {0.5f, 1}, {170, 170}, {}, color, "", 28);
    auto* view = button->GetGameObject()->AddComponent<Common::ActivatorView>();
    view->SetButton(button);
    // The event's progress ring round the button (empty until the event fills it) and its clock below.
    Platform::GameObject* ring = TemplateParts::AnchoredChild(*button->GetGameObject(), "Ring", {0.5f, 0.5f}, {190, 190});
    auto* ringImage = ring->AddComponent<Platform::UI::Image>();
    ringImage->SetColor({1, 0.85f, 0.3f, 1});
    // The shader fills the ring by angle, which a plain image does not do; the progress component
    // receives this same image to drive it.
    ringImage->SetMaterial(Platform::Material{std::string(Platform::RadialFillShader::Name)});
    view->SetCircularProgress(ring->AddComponent<Common::CircularProgressComponent>(ringImage));
    Platform::GameObject* clockBox = TemplateParts::AnchoredChild(*button->GetGameObject(), "Clock", {0.5f, 0}, {170, 40});
    Platform::GameObject* clockLabel = TemplateParts::Label(*clockBox, "Time", "", 30);
    auto* clockText = clockLabel->AddComponent<Kivo::Core::Tools::CompositeRichText>();
    clockText->OnValidate();
    auto* clock = clockBox->AddComponent<Common::Clock>();
    clock->SetTimeText(clockText);
    view->SetClock(clock);
    // Until its level is reached: a lock over the button with the level that opens it.
    Platform::GameObject* locked = TemplateParts::AnchoredChild(*button->GetGameObject(), "Locked", {0.5f, 0.5f}, {80, 80});
    locked->AddComponent<Platform::UI::Image>()->SetColor({0.12f, 0.12f, 0.16f, 1});
    // A child of the lock, so switching the lock off also removes the level text.
    Platform::GameObject* levelBox = TemplateParts::AnchoredChild(*locked, "RequiredLevel", {0.5f, 1}, {170, 40}, {0, 45});
    auto* levelText = TemplateParts::Label(*levelBox, "Level", "", 28)->AddComponent<Kivo::Core::Tools::CompositeRichText>();
    levelText->OnValidate();
    // Starts unlocked; the view receives both the lock and its text and can show them when a level
    // is required.
    locked->SetActive(false);
    view->SetLockedContainer(locked);
    view->SetRequiredLevelText(levelText);
    // The whole button goes inactive only after all parts are attached. CollectActiveCanvasGroups
    // then passes over it until it is shown.
    button->GetGameObject()->SetActive(false);
    return view;
}

// The collection event's extras: the season's picture inside the button and the badge of the
// steps ready to claim.
// The count of rewards waiting to be claimed, in a badge at the button's corner, hidden at first.
Common::ActivatorView* WithBadge(Common::ActivatorView* view) {
    // Anchored to the upper right corner and moved 6 units inwards on both axes.
    Platform::GameObject* badge = TemplateParts::AnchoredChild(*view->GetGameObject(), "Badge", {1, 1}, {56, 56}, {-6, -6});
    badge->AddComponent<Platform::UI::Image>()->SetColor({0.9f, 0.15f, 0.15f, 1});
    auto* count = TemplateParts::Label(*badge, "Count", "", 30)->AddComponent<Kivo::Core::Tools::CompositeRichText>();
    count->OnValidate();
    badge->SetActive(false);
    view->SetRewardCountText(count);
    // The container is handed over besides the text, so the badge can be hidden as a whole and not
    // just emptied.
    view->SetRewardCountTextContainer(badge);
    return view;
}

Common::ActivatorView* WithPictureAndBadge(Common::ActivatorView* view) {
    Platform::GameObject* picture =
        TemplateParts::AnchoredChild(*view->GetGameObject(), "InnerVisual", {0.5f, 0.5f}, {110, 110});
    view->SetInnerVisualImageComponent(picture->AddComponent<Platform::UI::Image>());
    // The badge is added after the picture, which puts it later among the children and so in front
    // of the picture.
    return WithBadge(view);
}

void BuildActivators(Platform::GameObject& root, HomeViewController& home) {
    Platform::GameObject* columns = TemplateParts::StretchedChild(root, "Activators");
    auto* left = ActivatorStack(*columns, "LeftActivators", -420);
    auto* right = ActivatorStack(*columns, "RightActivators", 420);
    auto* container = columns->AddComponent<Common::ActivatorContainer>();
    container->SetLeftContainer(left);
    container->SetRightContainer(right);
    home.SetActivatorContainer(container);
    // Tablets are wider: the stacks move in towards the play button.
    home.SetLeftContainer(TemplateParts::RectOf(*left->GetGameObject()), -380, 200, -300);
    // Compared with the stacks built above, the tablet values move the centres from 420 to 380 on
    // each side, widen the columns from 180 to 200 and raise their top from 380 to 300 below the
    // edge. They are stored now and applied by Initialize.
    home.SetRightContainer(TemplateParts::RectOf(*right->GetGameObject()), 380, 200, -300);

    home.SetEliteRoundsActivatorView(Activator(*left, "EliteRoundsActivator", {0.85f, 0.6f, 0.2f, 1}));
    // Daily tasks have rewards to claim and so get the badge, but no picture; the elite rounds
    // button above has neither.
    home.SetDailyTaskActivatorView(WithBadge(Activator(*left, "DailyTaskActivator", {0.3f, 0.5f, 0.9f, 1})));
    home.SetMushroomEventActivatorView(
        WithPictureAndBadge(Activator(*right, "MushroomEventActivator", {0.75f, 0.3f, 0.35f, 1})));
    home.SetCityRushEventActivatorView(Activator(*right, "CityRushEventActivator", {0.4f, 0.7f, 0.45f, 1}));

    // Built by hand and not through Activator, since it has no ring, clock or lock. It is also
    // left active, while the event buttons start hidden.
    auto* soon = TemplateParts::Button(*right->GetGameObject(), "ComingSoonActivator", {0.5f, 1}, {170, 170}, {},
                                       {0.35f, 0.35f, 0.45f, 1}, "", 28);
    Platform::GameObject* levelBox = TemplateParts::Label(*soon->GetGameObject(), "LevelText", "", 40);
    Platform::GameObject* arenaBox = TemplateParts::Label(*soon->GetGameObject(), "RoundText", "", 40);
    auto* levelText = levelBox->AddComponent<Kivo::Core::Tools::CompositeRichText>();
    auto* roundText = arenaBox->AddComponent<Kivo::Core::Tools::CompositeRichText>();
    levelText->OnValidate();
    roundText->OnValidate();
    auto* comingSoon = soon->GetGameObject()->AddComponent<Common::ComingSoonActivatorView>();
    comingSoon->SetButton(soon);
    // Each text is passed both as an object and as a text component, so the view can switch a
    // label on or off as well as write to it.
    comingSoon->SetLevelTextContainer(levelBox);
    comingSoon->SetArenaTextContainer(arenaBox);
    comingSoon->SetLevelText(levelText);
    comingSoon->SetRoundText(roundText);
    home.SetComingSoonActivatorView(comingSoon);
}

// The catalogue's product whose contents remove the ads; none without one.
std::shared_ptr<const IAP::AssetProduct> RemoveAdsProduct() {
    // Null when the config or its purchase part is missing; BuildHome then adds no purchase
    // component to the button.
    const auto& config = Main::Game::Config();
    return config && config->IAPConfig() ? config->IAPConfig()->RemoveAdsProduct() : nullptr;
}

// The profile button under the coin counter: the player's picture, a warning mark in its corner.
void BuildProfileButton(Platform::GameObject& edges) {
    // Sits 130 below the coin counter's offset, and the counter is 110 high, so the two do not
    // overlap.
    auto* button = TemplateParts::Button(edges, "ProfileButton", {0, 1}, {140, 140}, {40, -170},
                                         {0.2f, 0.2f, 0.3f, 0.8f}, "", 20);
    Platform::GameObject& object = *button->GetGameObject();
    Platform::GameObject* picture = TemplateParts::AnchoredChild(object, "Picture", {0.5f, 0.5f}, {124, 124});
    auto* pictureImage = picture->AddComponent<Platform::UI::Image>();
    // The picture covers most of the button and would otherwise take the clicks meant for it.
    pictureImage->SetRaycastTarget(false);
    Platform::GameObject* warning = TemplateParts::AnchoredChild(object, "WarningIcon", {1, 1}, {48, 48}, {6, 6});
    warning->AddComponent<Platform::UI::Image>()->SetColor({0.95f, 0.3f, 0.2f, 1});
    TemplateParts::Label(*warning, "Label", "!", 36);
    auto* profile = object.AddComponent<Profile::ProfileButton>();
    profile->ProfilePicture_ = pictureImage;
    profile->SimpleButton_ = button;
    profile->WarningIcon_ = warning;
    SlidesFrom(object, EnterScreenViewControllerChild::Direction::Left, 0.05f);
}

void BuildHome(Platform::GameObject& root, HomeViewController& home) {
    using Direction = EnterScreenViewControllerChild::Direction;
    TemplateParts::InteractiveScreenRoot(root);
    Platform::GameObject* backgroundParent = TemplateParts::StretchedChild(root, "BackgroundParent");
    // The first and only child of the background parent, and so the one that ReplaceBackground
    // takes out. The background is built before everything else to lie behind it.
    TemplateParts::Panel(*backgroundParent, "DefaultBackground", {0.33f, 0.55f, 0.62f, 1});
    home.SetBackgroundParent(backgroundParent->GetTransform());

    const Platform::Vector2 top{0.5f, 1};
    // 400 above the top edge, far enough to keep the 260 high icon out of sight before it drops
    // in.
    home.SetIconStartPoint(TemplateParts::AnchoredChild(root, "IconStartPoint", top, {10, 10}, {0, 400})->GetTransform());
    home.SetTargetPoint(TemplateParts::AnchoredChild(root, "IconTargetPoint", top, {10, 10}, {0, -320})->GetTransform());
    // Built at the same offset as the target point, so the icon is in its final place even if no
    // animation runs.
    Platform::GameObject* icon = TemplateParts::AnchoredChild(root, "TitleIcon", top, {900, 260}, {0, -320});
    // A child of the icon, so it moves with it and can be hidden separately when a journey theme
    // is applied.
    Platform::GameObject* decoration = TemplateParts::Panel(*icon, "Decoration", {1, 1, 1, 0.15f});
    TemplateParts::Label(*icon, "Title", "Spyglade", 150);
    home.SetIcon(icon->GetTransform());
    home.SetIconDecorationParent(decoration);
    Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings entry =
        Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings::Default().WithDuration(0.8f);
    // A curve from 0 to 1 with flat tangents at both ends, which gives a soft start and stop.
    // PlayHomeAnimation multiplies it by the real distance, so it has to stay in this range.
    entry.PosYCurve = Kivo::Systems::TweenSystem::Tweens::Custom::ValueCurve(
        std::make_shared<const Platform::AnimationCurve>(Platform::AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}})));
    home.SetIconMultiTweenSettings(entry);
    home.SetFadeInTweenSettings(Kivo::Systems::TweenSystem::TweenSettings::Linear(0.3f));

    auto* play = TemplateParts::Button(root, "PlayButton", {0.5f, 0.5f}, {640, 220}, {0, -250},
                                       {0.35f, 0.75f, 0.35f, 1}, "", 90);
    auto* playButton = Common::PlayButtonComponent::BuildTemplate(*play);
    SlidesFrom(*play->GetGameObject(), Direction::Bottom, 0.1f);
    // ReplacePlayButton may later exchange this button; the replacement comes from its own
    // template and does not get the slide added here.
    home.SetPlayButton(playButton);

    Platform::GameObject* edges = TemplateParts::StretchedChild(root, "EdgeButtons");
    // One group over all the edge buttons, which AnimateEnterScreenViews finds and fades in
    // together. The play button lies outside it.
    edges->AddComponent<Platform::UI::CanvasGroup>();
    Platform::GameObject* coins = TemplateParts::AnchoredChild(*edges, "CoinCounter", {0, 1}, {320, 110}, {40, -40});
    coins->AddComponent<Platform::UI::Image>()->SetColor(TemplateParts::LabelPlate);
    TemplateParts::Label(*coins, "Count", "0", 60);
    auto* coinText = coins->AddComponent<Kivo::Core::Tools::CompositeRichText>();
    coinText->OnValidate();
    auto* coinView = coins->AddComponent<Coin::CoinCountView>();
    // The text is set before the screen's Initialize calls the counter's own, which may need it.
    coinView->SetCoinText(coinText);
    SlidesFrom(*coins, Direction::Left, 0);
    home.SetCoinCountView(coinView);
    BuildProfileButton(*edges);

    auto* settings = TemplateParts::Button(*edges, "SettingsButton", {1, 1}, {140, 140}, {-40, -40},
                                           {0.2f, 0.2f, 0.3f, 0.8f}, "Settings", 26);
    SlidesFrom(*settings->GetGameObject(), Direction::Right, 0);
    home.SetSettingsButton(settings);
    // Has the size of the settings button and sits 160 lower, which leaves a gap of 20 between the
    // two.
    auto* removeAds = TemplateParts::Button(*edges, "RemoveAdsButton", {1, 1}, {140, 140}, {-40, -200},
                                            {0.8f, 0.3f, 0.3f, 0.9f}, "No ads", 30);
    SlidesFrom(*removeAds->GetGameObject(), Direction::Right, 0.05f);
    // The button buys the catalogue's remove-ads product.
    if (std::shared_ptr<const IAP::AssetProduct> product = RemoveAdsProduct())
        removeAds->GetGameObject()->AddComponent<IAP::RemoveAdsButton>()->Initialize(removeAds, std::move(product));
    // The object is passed and not the button, because ShowAfterSplashSequence only switches it on
    // or off.
    home.SetRemoveAdsButton(removeAds->GetGameObject());
    BuildActivators(root, home);
}
}  // namespace

// Ties the screen type to BuildHome, so that each instance gets its object tree and its references
// from one place.
Kivo::Systems::UISystem::ViewControllerTemplate HomeViewController::MakeTemplate() {
    return Kivo::Systems::UISystem::ViewControllerTemplate::Make<HomeViewController>("HomeTab", &BuildHome);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Home
