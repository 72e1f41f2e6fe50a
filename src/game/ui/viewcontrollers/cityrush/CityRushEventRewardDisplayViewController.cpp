/*
 * Runs the reward popup as a small state machine driven by taps: the first tap opens the chest and
 * lays out the reward icons, the next one sends them to the home screen and closes the popup.
 * _phase says what a tap means and _animating makes taps count for nothing while a step is
 * playing. The steps are coroutines started without being awaited, so each checks that the popup
 * is still alive after a wait before touching members. OnHide returns the popup to its first phase
 * and destroys the chest and icons it still holds, which makes it ready to be shown again.
 */
#include "game/ui/viewcontrollers/cityrush/CityRushEventRewardDisplayViewController.h"

#include <string>
#include <utility>

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/meta/RewardExtensions.h"
#include "game/meta/cityrush/CityRushEventConfig.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/core/utilities/engine/Vector3Utilities.h"
#include "kivo/systems/tweensystem/helpers/TweensAwaiter.h"
#include "kivo/systems/tweensystem/tweens/ScaleTweenExtensions.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/render/Animator.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::CityRush {

using Kivo::Systems::TweenSystem::Helpers::TweensAwaiter;
using Kivo::Systems::TweenSystem::Tweens::ScaleTweenExtensions;
using Kivo::Systems::UISystem::UIAdmin;
using Meta::Reward;
using Meta::RewardType;
using SkillType = InGame::Skill::SkillType;
using Kivo::Core::Utilities::Engine::Vector3Utilities;

namespace {

// The token passed in is the popup's on-destroy token, which ties the wait to the popup's
// lifetime.
Platform::DelayAwaiter Wait(float seconds, const Platform::CancellationToken& token) {
    return Platform::Delay(seconds, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, token);
}

}  // namespace

void CityRushEventRewardDisplayViewController::OnShow() {
    BeginChestPhase();
    SetActive(ChestClaimText_, true);
}

// The chest is optional: without a template nothing is created, and the first tap then goes
// straight to the rewards.
void CityRushEventRewardDisplayViewController::BeginChestPhase() {
    _phase = Phase::Chest;
    _animating = false;
    SetActive(TapToClaim_, false);
    if (const auto& chest = ViewData().ChestTemplate)
        _chestInstance = Platform::Instantiate(chest.get(), ChestContainer_.GetOrNull());
}

void CityRushEventRewardDisplayViewController::OnPointerClick(Platform::UI::PointerEventData& /*eventData*/) {
    if (_animating) return;
    if (_phase == Phase::Chest)
        PlayChestOpen().Forget();
    else if (_phase == Phase::Rewards)
        ClaimRewards().Forget();
}

// Plays the opening, then swaps the chest for the explosion effect. A chest without an animator is
// swapped at once, with no sound or wait; with no chest at all the effect is skipped too. The
// chest is only deactivated here, and DestroyShown destroys it when the popup hides.
Platform::Task<> CityRushEventRewardDisplayViewController::PlayChestOpen() {
    const Platform::Ref<CityRushEventRewardDisplayViewController> self(this);
    const Platform::CancellationToken token = GetCancellationTokenOnDestroy();
    _animating = true;
    if (Platform::GameObject* chest = _chestInstance.GetOrNull()) {
        if (auto* animator = chest->GetComponentInChildren<Platform::Animator>()) {
            animator->Play(OpenTrigger);
            ChestOpenSfx_.PlayInSession();
            co_await Wait(ChestOpenDuration_, token);
            if (!self.IsAlive()) co_return;
        }
        SetActive(ExplosionFX_, true);
        SetActive(_chestInstance, false);
    }
    // Taps are not let in between these lines: nothing waits before SpawnRewardIcons sets
    // _animating again. The phase has to be Rewards by the time that method clears it, so that the
    // next tap claims.
    _animating = false;
    _phase = Phase::Rewards;
    SetActive(ChestClaimText_, false);
    co_await SpawnRewardIcons();
}

Platform::Task<> CityRushEventRewardDisplayViewController::SpawnRewardIcons() {
    const Platform::Ref<CityRushEventRewardDisplayViewController> self(this);
    const Platform::CancellationToken token = GetCancellationTokenOnDestroy();
    _animating = true;
    // Positions and scale depend on the number of icons, so the rewards are merged before the
    // layout is asked for either. If nothing is left to show, the popup closes itself, and OnHide
    // clears _animating.
    const std::vector<Reward> merged = Meta::RewardExtensions::MergeRewards(ViewData().Rewards);
    if (merged.empty()) {
        HideSelf();
        co_return;
    }
    Rewards::RewardGridLayout* layout = GridLayout_.GetOrNull();
    if (!layout) throw Platform::NullReferenceException("CityRushEventRewardDisplayViewController has no grid layout.");
    const int count = static_cast<int>(merged.size());
    const std::vector<Platform::Vector2> positions = layout->CalculatePositions(count);
    const Platform::Vector3 scale = Vector3Utilities::Uniform(layout->CalculateScale(count));
    if (Platform::GameObject* tap = TapToClaim_.GetOrNull()) {
        tap->SetActive(true);
        // The text is made active at zero size, ready to grow in once the last icon has been
        // started.
        tap->GetTransform()->SetLocalScale(Vector3Utilities::Uniform(0));
    }
    TweensAwaiter spawns;
    for (int i = 0; i < count; ++i) {
        Rewards::RewardIcon* icon = IconTemplate_.NewInstance(RewardContainer_.GetOrNull());
        icon->SetReward(merged[static_cast<std::size_t>(i)]);
        Platform::Transform* transform = icon->GetTransform();
        transform->SetLocalScale(Vector3Utilities::Uniform(0));
        transform->SetLocalPosition({positions[static_cast<std::size_t>(i)].x, positions[static_cast<std::size_t>(i)].y, 0});
        spawns.Add(ScaleTweenExtensions::TweenScale(transform, scale, IconSpawnTweenSettings_));
        // Recorded before the wait below, so that hiding the popup halfway through the sequence
        // still finds and destroys the icons made so far.
        _iconInstances.emplace_back(icon);
        // The pause falls only between icons: three icons give two pauses, and the claim text
        // follows the last one directly. With sequential spawning off, all icons start in the same
        // frame.
        if (SequentialSpawn_ && i < count - 1) {
            co_await Wait(SpawnDelay_, token);
            if (!self.IsAlive()) co_return;
        }
    }
    if (Platform::GameObject* tap = TapToClaim_.GetOrNull())
        spawns.Add(ScaleTweenExtensions::TweenScale(tap->GetTransform(), Vector3Utilities::Uniform(1),
                                                    IconSpawnTweenSettings_));
    // Waits for every icon and the claim text to finish growing; until then _animating stays set
    // and a tap cannot claim half-shown rewards.
    co_await spawns.FinishAddingAndGetHandle();
    if (self.IsAlive()) _animating = false;
}

Platform::Task<> CityRushEventRewardDisplayViewController::ClaimRewards() {
    const Platform::Ref<CityRushEventRewardDisplayViewController> self(this);
    const Platform::CancellationToken token = GetCancellationTokenOnDestroy();
    // Claiming matches neither branch of OnPointerClick, so the rewards cannot be claimed twice
    // from here on.
    _phase = Phase::Claiming;
    _animating = true;
    SetActive(Header_, false);
    SetActive(TapToClaim_, false);
    // The icons need the home screen as their destination. When it is not visible the popup just
    // closes, and OnHide destroys the icons, which are still in _iconInstances.
    auto* home = UIAdmin::GetVisible<Home::HomeViewController>();
    if (!home) {
        HideSelf();
        co_return;
    }
    Platform::Transform* canvas = UIAdmin::Canvas() ? UIAdmin::Canvas()->GetTransform() : nullptr;
    // Moves the icons out of the popup onto the shared canvas, so that they no longer depend on
    // the popup's own objects while they fly.
    for (const Platform::Ref<Rewards::RewardIcon>& icon : _iconInstances)
        if (Rewards::RewardIcon* alive = icon.GetOrNull()) alive->GetTransform()->SetParent(canvas, true);
    UIAdmin::HidePopupBackground(this);
    TweensAwaiter arrivals;
    // The icons are the home screen's from here on.
    const std::vector<Platform::Ref<Rewards::RewardIcon>> flying = std::move(_iconInstances);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly. DestroyShown
    // walks this list when the popup hides and must not destroy icons that have been handed over.
    _iconInstances.clear();
    const Platform::Ref<Home::HomeViewController> homeRef(home);
    for (const Platform::Ref<Rewards::RewardIcon>& icon : flying) {
        // Looked up again for each icon, because the home screen may be destroyed during the wait
        // at the end of a round.
        Home::HomeViewController* target = homeRef.GetOrNull();
        if (Rewards::RewardIcon* alive = icon.GetOrNull(); alive && target) arrivals.Add(target->ConsumeRewardIcon(alive));
        // Staggers the departures. The wait also follows the last icon, so three icons take three
        // delays before the arrivals are awaited.
        co_await Wait(ClaimAnimationDelay_, token);
        if (!self.IsAlive()) co_return;
    }
    co_await arrivals.FinishAddingAndGetHandle();
    if (self.IsAlive()) HideSelf();
}

void CityRushEventRewardDisplayViewController::DestroyShown() {
    if (Platform::GameObject* chest = _chestInstance.GetOrNull()) Platform::Destroy(chest);
    _chestInstance = {};
    for (const Platform::Ref<Rewards::RewardIcon>& icon : _iconInstances)
        if (Rewards::RewardIcon* alive = icon.GetOrNull()) alive->Destroy();
    _iconInstances.clear();
}

// Undoes what the phases changed: the header hidden by claiming comes back, and the effect and
// claim text go off. The chest text is left to OnShow, which switches it on for each showing.
void CityRushEventRewardDisplayViewController::OnHide() {
    _animating = false;
    _phase = Phase::Chest;
    DestroyShown();
    SetActive(Header_, true);
    SetActive(ExplosionFX_, false);
    SetActive(TapToClaim_, false);
}

// Accepts "1", "2" or "3" as the number of sample rewards; other text returns before the developer
// panel is hidden. The chest comes from the first stage, and without a config the popup is shown
// with no chest, so the first tap leads directly to the icons.
void CityRushEventRewardDisplayViewController::SetDev_ShowReward(const std::string& text) {
    std::vector<Reward> rewards;
    const Reward hint{RewardType::Skill, SkillType::Hint, 1};
    const Reward coin = Reward::Coins(1);
    const Reward compass{RewardType::Skill, SkillType::Compass, 1};
    if (text == "1")
        rewards = {hint};
    else if (text == "2")
        rewards = {coin, hint};
    else if (text == "3")
        rewards = {coin, hint, compass};
    else
        return;
    Kivo::Core::DevPanel::DevPanelAdmin::Hide();
    const auto& config = Main::Game::Config();
    const Meta::CityRush::CityRushStageConfig* first =
        config && config->CityRushEventConfig() ? config->CityRushEventConfig()->Stage(0) : nullptr;
    UIAdmin::Show<CityRushEventRewardDisplayViewController>(Data{std::move(rewards), first ? first->ChestTemplate : nullptr});
}

void CityRushEventRewardDisplayViewController::RegisterTemplate() {
    using Common::TemplateParts;
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<CityRushEventRewardDisplayViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, CityRushEventRewardDisplayViewController& popup) {
            TemplateParts::InteractiveScreenRoot(root);
            // Clear, but hit: a tap anywhere on the popup counts.
            TemplateParts::Panel(root, "TapArea", {0, 0, 0, 0});
            Platform::GameObject* header = TemplateParts::AnchoredChild(root, "Header", {0.5f, 0.5f}, {800, 120}, {0, 420});
            TemplateParts::LocalizedLabel(*header, "Title", "city_rush_title", 72);
            popup.Header_ = header->GetTransform();
            popup.ChestContainer_ = TemplateParts::AnchoredChild(root, "ChestContainer", {0.5f, 0.5f}, {0, 0})->GetTransform();
            Platform::GameObject* explosion = TemplateParts::AnchoredChild(root, "Explosion", {0.5f, 0.5f}, {500, 500});
            explosion->AddComponent<Platform::UI::Image>()->SetColor({1, 0.95f, 0.6f, 0.5f});
            explosion->SetActive(false);
            popup.ExplosionFX_ = explosion;
            Platform::GameObject* claimText = TemplateParts::AnchoredChild(root, "ChestClaimText", {0.5f, 0.5f}, {800, 100}, {0, -380});
            TemplateParts::LocalizedLabel(*claimText, "Text", "city_rush_tap_open", 56);
            popup.ChestClaimText_ = claimText;
            // The icons' local positions from the grid layout are relative to this container,
            // which is a point of no size at the centre of the screen.
            Platform::GameObject* container = TemplateParts::AnchoredChild(root, "Rewards", {0.5f, 0.5f}, {0, 0});
            popup.RewardContainer_ = container->GetTransform();
            popup.GridLayout_ = container->AddComponent<Rewards::RewardGridLayout>();
            Platform::GameObject* tap = TemplateParts::AnchoredChild(root, "TapToClaim", {0.5f, 0.5f}, {800, 100}, {0, -400});
            TemplateParts::LocalizedLabel(*tap, "Text", "city_rush_claim", 56);
            // Starts inactive, like the explosion, matching the state OnHide leaves behind, so a
            // first showing and a repeated one begin alike.
            tap->SetActive(false);
            popup.TapToClaim_ = tap;
            popup.IconTemplate_ = Kivo::Core::Types::Template<Rewards::RewardIcon>(Rewards::RewardIcon::MakeTemplate());
            popup.IconSpawnTweenSettings_ = Kivo::Systems::TweenSystem::TweenSettings::Linear(0.3f);
        });
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::CityRush
