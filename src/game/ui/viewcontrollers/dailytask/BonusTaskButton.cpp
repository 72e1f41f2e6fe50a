/*
 * Drives the bonus panel from the stored state of DailyTaskEvent. Refresh sets the resting look
 * without animation and keeps the rewards that the tooltip and the claim use later, so it has to
 * run before either button is pressed. The unlock is a chain in which each step starts the next on
 * completion: the locked panel fades out, the unlocked panel fades in, then the chest pops up. A
 * claim marks the bonus as claimed before it grants anything, then swaps the screen for the reward
 * popup.
 */
#include "game/ui/viewcontrollers/dailytask/BonusTaskButton.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/config/AudioLibrary.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/meta/dailytask/DailyTaskEvent.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/MaskedProgressBar.h"
#include "game/ui/viewcontrollers/dailytask/DailyTaskButton.h"
#include "game/ui/viewcontrollers/dailytask/DailyTaskViewController.h"
#include "game/ui/viewcontrollers/rewards/RewardDisplayViewController.h"
#include "game/ui/viewcontrollers/rewards/RewardTooltip.h"
#include "game/utilities/CloudSyncAdmin.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/utilities/engine/Vector3Utilities.h"
#include "kivo/systems/audiosystem/Extensions.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTweenEditorExtensions.h"
#include "kivo/systems/tweensystem/tweens/ScaleTweenExtensions.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/vendors/uiparticles/UIParticle.h"

namespace ZuvodoRazidav::UI::ViewControllers::DailyTask {

using Kivo::Systems::TweenSystem::Tweens::CanvasGroupAlphaTweenEditorExtensions;
using Kivo::Systems::TweenSystem::Tweens::ScaleTweenExtensions;
using Kivo::Systems::UISystem::UIAdmin;
using Meta::DailyTask::DailyTaskEvent;
using Meta::DailyTask::DailyTaskEventState;
using Meta::DailyTask::DailyTaskType;
using Kivo::Core::Utilities::Engine::Vector3Utilities;

namespace {

void Play(const Platform::Ref<Platform::Vendors::UIParticles::UIParticle>& particle) {
    if (auto* alive = particle.GetOrNull()) alive->Play();
}

// Heard only with the audio system started and the sound set.
void Play(const Config::AudioLibrary::Sfx& (Config::AudioLibrary::*sound)() const) {
    // Takes the library's getter rather than the sound itself, so that nothing is read from the
    // library until it is known to exist.
    const auto& config = Main::Game::Config();
    if (!config || !config->AudioLibrary() || !Main::Game::AudioSession()) return;
    if (const auto& sfx = (config->AudioLibrary().get()->*sound)())
        Kivo::Systems::AudioSystem::Extensions::TryPlayInSession(sfx, Main::Game::AudioSession());
}

}  // namespace

std::string BonusTaskButton::GetTaskDescriptionText(DailyTaskType type, int target) {
    return DailyTaskButton::GetPluralTaskDescriptionText(type, target);
}

void BonusTaskButton::Initialize() {
    if (auto* button = ClaimButton_.GetOrNull()) {
        // Removing first keeps a repeated Initialize from adding the handler twice; with two chest
        // handlers one tap would toggle the tooltip open and shut again.
        button->Clicked.Remove(this, &BonusTaskButton::ClaimButtonClick);
        button->Clicked.Add(this, &BonusTaskButton::ClaimButtonClick);
    }
    if (auto* button = ChestButton_.GetOrNull()) {
        button->Clicked.Remove(this, &BonusTaskButton::ChestButtonClick);
        button->Clicked.Add(this, &BonusTaskButton::ChestButtonClick);
    }
}

void BonusTaskButton::Refresh() {
    const DailyTaskEvent::BonusTaskState state = DailyTaskEvent::GetBonusTaskState();
    _rewards = state.Item.BonusRewards;
    // The tooltip and its flag are reset together; if the flag stayed true, the next tap on the
    // chest would ask to hide a tooltip that is already hidden.
    if (auto* tooltip = RewardTooltip_.GetOrNull()) tooltip->ShowRewards(false, false, _rewards);
    _tooltipShown = false;
    SetActive(LockedPanel_, !state.IsUnlocked);
    SetActive(Lock_, !state.IsUnlocked);
    SetActive(UnlockedPanel_, state.IsUnlocked);
    // The unlock animation leaves this group at alpha 0, and one cut short can leave either group
    // partly faded, so both go back to 1.
    if (auto* group = LockedPanelCanvasGroup_.GetOrNull()) group->SetAlpha(1);
    if (auto* group = CanvasGroup_.GetOrNull()) group->SetAlpha(1);
    SetActive(ClaimButton_, state.IsClaimable());
    if (auto* text = BonusTaskText_.GetOrNull())
        text->SetText(GetTaskDescriptionText(state.Item.TaskType, state.Item.TargetCount));
}

void BonusTaskButton::UpdateProgress(int current, int total) {
    if (auto* bar = Progressbar_.GetOrNull()) {
        bar->Initialize(total);
        // A total below 1 gives an empty bar instead of a division by zero, and progress past the
        // target stays at full: 3 of 4 gives 0.75, 6 of 4 gives 1.
        const float ratio = total < 1 ? 0 : std::clamp(static_cast<float>(current) / static_cast<float>(total), 0.0f, 1.0f);
        bar->Set(ratio, std::nullopt, false);
    }
    SetText(current, total);
}

void BonusTaskButton::SetText(int current, int total) {
    // Exactly one of the two texts is active. With the limit of 0.45, 2 of 5 (0.4) uses the plain
    // text and 3 of 5 (0.6) the one over the filler; a total of 0 uses the plain text.
    const bool overFiller = total > 0 && static_cast<float>(current) / static_cast<float>(total) >
                                             DailyTaskButton::ProgressTextOverFillerRatio;
    SetActive(ProgressText_OverFiller_, overFiller);
    SetActive(ProgressText_, !overFiller);
    // The count shown stops at the target, so 7 of 5 reads "5/5". Both texts get the string,
    // whichever is active.
    const std::string text = fmt::format("{0}/{1}", std::min(current, total), total);
    if (auto* alive = ProgressText_.GetOrNull()) alive->SetText(text);
    if (auto* alive = ProgressText_OverFiller_.GetOrNull()) alive->SetText(text);
}

void BonusTaskButton::PlayUnlockAnimation() {
    SetActive(Lock_, false);
    Play(LockParticle_);
    Play(&Config::AudioLibrary::DailyTaskUnlock);
    // The fade may complete after this component is destroyed, so the callback holds a Ref and
    // does nothing if the component is gone.
    const Platform::Ref<BonusTaskButton> self(this);
    auto onFaded = [self] {
        if (BonusTaskButton* alive = self.GetOrNull()) alive->ShowUnlockedPanel();
    };
    // Without a canvas group there is no fade to wait for, and the next step runs at once so that
    // the panel still unlocks.
    if (LockedPanelCanvasGroup_.GetOrNull())
        CanvasGroupAlphaTweenEditorExtensions::AlphaTween(LockedPanelCanvasGroup_, 0, LockedPanelFadeOutTween_)
            .AddOnComplete(onFaded);
    else
        onFaded();
}

void BonusTaskButton::ShowUnlockedPanel() {
    SetActive(LockedPanel_, false);
    SetActive(UnlockedPanel_, true);
    // Scaled to nothing before the panel fades in, so the chest stays unseen until
    // PlayChestAnimation brings it up.
    if (Platform::GameObject* chest = ChestTransform_.GetOrNull())
        chest->GetTransform()->SetLocalScale(Vector3Utilities::Uniform(0));
    const Platform::Ref<BonusTaskButton> self(this);
    auto onShown = [self] {
        if (BonusTaskButton* alive = self.GetOrNull()) alive->PlayChestAnimation();
    };
    if (auto* group = CanvasGroup_.GetOrNull()) {
        group->SetAlpha(0);
        CanvasGroupAlphaTweenEditorExtensions::AlphaTween(CanvasGroup_, 1, FadeInTween_).AddOnComplete(onShown);
    } else {
        onShown();
    }
}

void BonusTaskButton::PlayChestAnimation() {
    // The tween gets the peak scale, 1.5 unless set, and then the resting scale of 1.
    if (Platform::GameObject* chest = ChestTransform_.GetOrNull())
        ScaleTweenExtensions::TweenScale(chest->GetTransform(), Vector3Utilities::Uniform(ChestMaxScale_),
                                         Vector3Utilities::Uniform(1), ChestScaleInTween_);
    Play(ChestParticle_);
    Play(&Config::AudioLibrary::DailyTaskLootBoxAppear);
}

void BonusTaskButton::ClaimButtonClick() {
    // Only the claimed flag is tested here; that the bonus is unlocked and complete rests on
    // Refresh showing the claim button only while it is claimable.
    if (DailyTaskEvent::State().IsBonusTaskClaimed) return;
    // Set before the rewards are added, so a second click returns at the test above and cannot
    // grant them twice.
    DailyTaskEvent::EditState([](DailyTaskEventState& state) { state.IsBonusTaskClaimed = true; });
    const std::vector<DailyTaskEvent::EventParam> parameters =
        DailyTaskEvent::BuildExtraParams(DailyTaskEvent::SessionIndex(), DailyTaskEvent::BonusTaskIdentifier);
    if (auto* data = Main::Game::PersistentDataHandler())
        data->AddRewards(_rewards, DailyTaskEvent::BonusClaimReason, true, &parameters);
    UIAdmin::Show<Rewards::RewardDisplayViewController>(_rewards);
    UIAdmin::Hide<DailyTaskViewController>();
    // Comes last, when the claimed flag and the rewards have already been handed to the stored
    // data.
    Utilities::CloudSyncAdmin::Sync();
}

void BonusTaskButton::ChestButtonClick() {
    _tooltipShown = !_tooltipShown;
    if (auto* tooltip = RewardTooltip_.GetOrNull()) tooltip->ShowRewards(_tooltipShown, true, _rewards);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::DailyTask
