/*
 * Runs the popup as two fire-and-forget coroutines: showing starts the spawn, and a tap starts the
 * claim. Two flags keep them apart: a tap is ignored while either is set, and hiding clears both.
 * Each coroutine holds a reference to the popup and checks it after its waits, since the popup can
 * be destroyed while it is suspended. The icon list links the two, filled by the spawn and read by
 * the claim.
 */
#include "game/ui/viewcontrollers/rewards/RewardDisplayViewController.h"

#include <utility>

#include "game/meta/RewardExtensions.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/utilities/engine/Vector3Utilities.h"
#include "kivo/systems/tweensystem/helpers/TweensAwaiter.h"
#include "kivo/systems/tweensystem/tweens/ScaleTweenExtensions.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::Rewards {

namespace {

using Kivo::Systems::TweenSystem::Helpers::TweensAwaiter;
using Kivo::Systems::TweenSystem::Tweens::ScaleTweenExtensions;
using Kivo::Systems::UISystem::UIAdmin;
using Kivo::Core::Utilities::Engine::Vector3Utilities;

constexpr Platform::Vector3 Zero{0, 0, 0};

}  // namespace

// The view data goes into the coroutine's by-value parameter, so the rewards stay valid across its
// suspensions.
void RewardDisplayViewController::OnShow() {
    ViewController::OnShow();
    Set(ViewData()).Forget();
}

// Icons that are already gone resolve to null and are skipped, so this also works after a claim.
void RewardDisplayViewController::DestroyIcons() {
    for (const Platform::Ref<RewardIcon>& icon : _iconInstances)
        if (RewardIcon* alive = icon.GetOrNull()) alive->Destroy();
    _iconInstances.clear();
}

// The icon starts at scale zero so that it stays unseen until its spawn tween grows it. Its
// position is local to the container, as the grid layout computes it.
RewardIcon* RewardDisplayViewController::SpawnIcon(Platform::Vector2 position) {
    RewardIcon* icon = IconTemplate_.NewInstance(Container_.GetOrNull());
    Platform::Transform* transform = icon->GetTransform();
    transform->SetLocalScale(Zero);
    transform->SetLocalPosition({position.x, position.y, 0});
    return icon;
}

// Merged rewards come first and additional icons after them, all sharing one index range. With 3
// merged rewards and 2 additional icons, indices 0 to 2 show rewards and 3 and 4 go to
// SetupAdditionalIcon.
Platform::Task<> RewardDisplayViewController::Set(std::vector<Meta::Reward> rewards) {
    const Platform::Ref<RewardDisplayViewController> self(this);
    const std::vector<Meta::Reward> merged = Meta::RewardExtensions::MergeRewards(rewards);
    // Icons left from an earlier show must go before the list is filled again.
    DestroyIcons();
    const int extra = GetAdditionalIconCount();
    const int count = static_cast<int>(merged.size());
    // Layout and scale depend on the total, so additional icons also tighten the grid and shrink
    // the icons.
    const int total = count + extra;
    if (Kivo::Core::Logging::KivoAssert::IsTrue(total > 0, "Rewards should not be null or empty")) {
        HideSelf();
        co_return;
    }
    RewardGridLayout* layout = GridLayout_.GetOrNull();
    if (!layout) throw Platform::NullReferenceException("RewardDisplayViewController has no grid layout.");
    const std::vector<Platform::Vector2> positions = layout->CalculatePositions(total);
    const Platform::Vector3 targetScale = Vector3Utilities::Uniform(layout->CalculateScale(total));
    // The prompt is active at scale zero during the spawn and grows only after the last icon has
    // been started.
    if (Platform::GameObject* tap = TapToClaim_.GetOrNull()) {
        tap->SetActive(true);
        tap->GetTransform()->SetLocalScale(Zero);
    }
    // Set before the first wait, so a tap between two spawns cannot start a claim on a partly
    // filled list.
    _isSpawning = true;
    TweensAwaiter spawns;
    for (int i = 0; i < total; ++i) {
        RewardIcon* icon = SpawnIcon(positions[static_cast<size_t>(i)]);
        if (i < count)
            icon->SetReward(merged[static_cast<size_t>(i)]);
        else
            SetupAdditionalIcon(icon);
        spawns.Add(ScaleTweenExtensions::TweenScale(icon->GetTransform(), targetScale, IconSpawnTweenSettings_));
        _iconInstances.emplace_back(icon);
        // There is no wait after the last icon: with the default 0.2 s delay, 5 icons start at 0,
        // 0.2, 0.4, 0.6 and 0.8 s. Without sequential spawning they all start in the same pass.
        if (SequentialSpawn_ && i < total - 1) {
            co_await Platform::Delay(SpawnDelay_);
            if (!self.IsAlive()) co_return;
        }
    }
    if (Platform::GameObject* tap = TapToClaim_.GetOrNull())
        spawns.Add(ScaleTweenExtensions::TweenScale(tap->GetTransform(), Vector3Utilities::Uniform(1),
                                                    IconSpawnTweenSettings_));
    // Taps are accepted only after the icon tweens and the prompt's tween have finished, not once
    // the last icon exists.
    co_await spawns.FinishAddingAndGetHandle();
    if (self.IsAlive()) _isSpawning = false;
}

void RewardDisplayViewController::OnPointerClick(Platform::UI::PointerEventData& /*eventData*/) {
    if (_isClaiming || _isSpawning) return;
    // Set before the coroutine starts, so a second tap finds the claim already running. OnHide
    // clears it.
    _isClaiming = true;
    ConsumeRewardIconsInHome().Forget();
}

void RewardDisplayViewController::SetHeaderActive(bool active) {
    SetActive(Header_, active);
}

// Sends the icons off one by one, waits for all arrivals and then hides the popup. Without a
// visible home screen it logs an error and hides at once, leaving the icons to the next
// DestroyIcons.
Platform::Task<> RewardDisplayViewController::ConsumeRewardIconsInHome() {
    const Platform::Ref<RewardDisplayViewController> self(this);
    SetHeaderActive(false);
    SetActive(TapToClaim_, false);
    Home::HomeViewController* home = UIAdmin::GetVisible<Home::HomeViewController>();
    if (!home) {
        Kivo::Core::Logging::KivoLogger::Error("HomeViewController is not visible, cannot claim rewards", this);
        HideSelf();
        co_return;
    }
    Platform::Transform* mainCanvas = UIAdmin::Canvas() ? UIAdmin::Canvas()->GetTransform() : nullptr;
    // The icons leave the popup's container before they fly; passing true keeps their place on
    // screen under the new parent.
    for (const Platform::Ref<RewardIcon>& icon : _iconInstances)
        if (RewardIcon* alive = icon.GetOrNull()) alive->GetTransform()->SetParent(mainCanvas, true);
    UIAdmin::HidePopupBackground(this);
    TweensAwaiter arrivals;
    // A copy: the icons are the home screen's from here on, and this popup may show again meanwhile.
    const std::vector<Platform::Ref<RewardIcon>> flying = _iconInstances;
    const Platform::Ref<Home::HomeViewController> homeRef(home);
    for (const Platform::Ref<RewardIcon>& icon : flying) {
        // Looked up again for each icon, because the home screen may be destroyed during the
        // delay. The remaining icons are then not sent.
        Home::HomeViewController* target = homeRef.GetOrNull();
        if (RewardIcon* alive = icon.GetOrNull(); alive && target) arrivals.Add(target->ConsumeRewardIcon(alive));
        // Staggers the departures. The flights overlap, as their handles are only collected here
        // and awaited together below.
        co_await Platform::Delay(ClaimAnimationDelay_);
        if (!self.IsAlive()) co_return;
    }
    co_await arrivals.FinishAddingAndGetHandle();
    if (self.IsAlive()) HideSelf();
}

// Restores what a claim changed, so that the next show starts with a visible header, a hidden
// prompt and both flags clear.
void RewardDisplayViewController::OnHide() {
    ViewController::OnHide();
    _isClaiming = false;
    _isSpawning = false;
    SetHeaderActive(true);
    SetActive(TapToClaim_, false);
}

void RewardDisplayViewController::Build(Platform::GameObject& root, RewardDisplayViewController& popup) {
    using Common::TemplateParts;
    TemplateParts::InteractiveScreenRoot(root);
    // Clear, but hit: a tap anywhere on the popup claims.
    TemplateParts::Panel(root, "TapArea", {0, 0, 0, 0});
    Platform::GameObject* header = TemplateParts::AnchoredChild(root, "Header", {0.5f, 0.5f}, {800, 120}, {0, 380});
    TemplateParts::Label(*header, "Title", "Rewards", 72);
    popup.SetHeader(header->GetTransform());
    Platform::GameObject* container = TemplateParts::AnchoredChild(root, "Container", {0.5f, 0.5f}, {0, 0});
    popup.SetContainer(container->GetTransform());
    popup.SetGridLayout(container->AddComponent<RewardGridLayout>());
    Platform::GameObject* tap = TemplateParts::AnchoredChild(root, "TapToClaim", {0.5f, 0.5f}, {800, 100}, {0, -400});
    TemplateParts::Label(*tap, "Text", "Tap to claim", 56);
    // Stays inactive until Set activates it, the same state OnHide leaves behind.
    tap->SetActive(false);
    popup.SetTapToClaim(tap);
    popup.SetIconTemplate(Kivo::Core::Types::Template<RewardIcon>(RewardIcon::MakeTemplate()));
    popup.SetIconSpawnTweenSettings(Kivo::Systems::TweenSystem::TweenSettings::Linear(0.3f));
}

void RewardDisplayViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<RewardDisplayViewController>(std::string(TemplateName),
                                                                                          &Build);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Rewards
