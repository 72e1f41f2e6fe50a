/*
 * Shows one normal task in a row and handles its claim. Refresh binds the row to a task index and
 * redraws everything from the stored state; Initialize must run first, because it finds the image
 * through which Refresh switches taps on the claim button on and off. A claim reads the state
 * again, stores the index as claimed, plays the claimed look and only then raises DidClaim.
 * Claimed and unclaimed rows use the same objects, switched in SetClaimedLook.
 */
#include "game/ui/viewcontrollers/dailytask/DailyTaskButton.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/config/CommonSpriteLibrary.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/meta/dailytask/DailyTaskEvent.h"
#include "game/ui/common/MaskedProgressBar.h"
#include "game/utilities/CloudSyncAdmin.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/utilities/engine/Vector3Utilities.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "kivo/systems/tweensystem/tweens/ScaleTweenExtensions.h"
#include "platform/ui/Image.h"
#include "platform/vendors/uiparticles/UIParticle.h"

namespace ZuvodoRazidav::UI::ViewControllers::DailyTask {

using Kivo::Systems::Localization::LocalizationAdmin;
using Meta::DailyTask::DailyTaskEvent;
using Meta::DailyTask::DailyTaskEventState;
using Meta::DailyTask::DailyTaskType;
using Kivo::Core::Utilities::Engine::Vector3Utilities;

namespace {

void Write(const Platform::Ref<DailyTaskButton::Text>& text, const std::string& value) {
    if (DailyTaskButton::Text* alive = text.GetOrNull()) alive->SetText(value);
}

// Picks the text key by count: a target of 1 gives "find_x_item" when singularAtOne is set and
// "find_x_items" when it is not. The number is passed in both cases.
std::string Describe(const char* singular, const char* plural, int target, bool singularAtOne) {
    return LocalizationAdmin::Get(singularAtOne && target == 1 ? singular : plural, {{"number", target}});
}

std::string Describe(DailyTaskType type, int target, bool singularAtOne) {
    switch (type) {
        case DailyTaskType::LevelComplete: return Describe("complete_x_level", "complete_x_levels", target, singularAtOne);
        case DailyTaskType::ItemCollect: return Describe("find_x_item", "find_x_items", target, singularAtOne);
        case DailyTaskType::SkillUse: return Describe("use_x_booster", "use_x_boosters", target, singularAtOne);
    }
    // A type without a case above gets an empty description.
    return {};
}

}  // namespace

std::string DailyTaskButton::GetTaskDescriptionText(DailyTaskType type, int target) { return Describe(type, target, true); }

std::string DailyTaskButton::GetPluralTaskDescriptionText(DailyTaskType type, int target) {
    return Describe(type, target, false);
}

void DailyTaskButton::Initialize() {
    if (auto* button = ClaimButton_.GetOrNull()) {
        // The image on the button's own object decides whether taps reach it. Until this is set,
        // SetClaimRaycast does nothing and IsClaimRaycastEnabled returns false.
        _claimButtonRaycaster = button->GetGameObject()->GetComponent<Platform::UI::Image>();
        // Removed before it is added, so that initializing the row again does not run the claim
        // handler twice per tap.
        button->Clicked.Remove(this, &DailyTaskButton::ClaimButton);
        button->Clicked.Add(this, &DailyTaskButton::ClaimButton);
    }
}

// Null when the row has no check icon, so callers must be ready for no start point.
Platform::Transform* DailyTaskButton::CoinAnimationTransform() const {
    Platform::GameObject* check = CheckIcon_.GetOrNull();
    return check ? check->GetTransform() : nullptr;
}

bool DailyTaskButton::IsClaimRaycastEnabled() const {
    const Platform::UI::Image* raycaster = _claimButtonRaycaster.GetOrNull();
    return raycaster && raycaster->RaycastTarget();
}

void DailyTaskButton::SetClaimRaycast(bool enabled) {
    if (Platform::UI::Image* raycaster = _claimButtonRaycaster.GetOrNull()) raycaster->SetRaycastTarget(enabled);
}

void DailyTaskButton::DisableRaycast() { SetClaimRaycast(false); }

void DailyTaskButton::Refresh(int taskIndex) {
    _taskIndex = taskIndex;
    const DailyTaskEvent::TaskState state = DailyTaskEvent::GetTaskState(taskIndex);
    _task = state.Item;
    SetClaimRaycast(state.IsClaimable());
    const std::string description = GetTaskDescriptionText(_task.TaskType, _task.TargetCount);
    Write(TaskText_, description);
    // Despite its name this text gets the whole description, the same as the unclaimed and claimed
    // texts.
    Write(ClaimableLevelCountText_, description);
    Write(ClaimedTaskText_, description);
    const std::string value = std::to_string(_task.Reward.Value);
    Write(CountText_, value);
    Write(ClaimableRewardCount_, value);
    // Without a sprite library the icons keep the sprites they had.
    if (const auto& config = Main::Game::Config(); config && config->CommonSpriteLibrary()) {
        const Platform::Sprite* sprite = config->CommonSpriteLibrary()->GetSpriteForReward(_task.Reward, true).get();
        if (auto* icon = RewardIcon_.GetOrNull()) icon->SetSprite(sprite);
        if (auto* icon = ClaimableIcon_.GetOrNull()) icon->SetSprite(sprite);
    }
    SetClaimedLook(state.IsClaimed);
    // A claim animation starts the icon at scale 0; a row refreshed before it ended would
    // otherwise keep a shrunken icon.
    if (Platform::GameObject* check = CheckIcon_.GetOrNull())
        check->GetTransform()->SetLocalScale(Vector3Utilities::Uniform(1));
    // Must follow SetClaimedLook, which hides both progress texts on a claimed row but leaves the
    // choice between them to this call on an unclaimed one. Calling it for a claimed row would
    // bring one of them back.
    if (!state.IsClaimed) SetProgressText(state.Count, _task.TargetCount);
    if (auto* bar = MaskedProgressBar_.GetOrNull()) {
        bar->Initialize(_task.TargetCount);
        bar->Set(state.TaskProgress(), std::nullopt, false);
    }
    SetActive(ClaimablePanel_, state.IsClaimable());
}

void DailyTaskButton::SetClaimedLook(bool claimed) {
    SetActive(CheckIcon_, claimed);
    SetActive(ClaimedTaskText_, claimed);
    SetActive(RewardBackground_, !claimed);
    SetActive(CountText_, !claimed);
    SetActive(RewardIcon_, !claimed);
    SetActive(ClaimableIcon_, !claimed);
    SetActive(TaskText_, !claimed);
    SetActive(MaskedProgressBar_, !claimed);
    if (claimed) {
        SetActive(ProgressText_, false);
        SetActive(ProgressText_OverFiller_, false);
    }
}

void DailyTaskButton::SetProgressText(int current, int total) {
    // The comparison is strict and a total below 1 never divides: 4 of 10 (0.4) keeps the plain
    // text, 5 of 10 (0.5) moves to the one over the filler.
    const bool overFiller = total > 0 && static_cast<float>(current) / static_cast<float>(total) > ProgressTextOverFillerRatio;
    SetActive(ProgressText_OverFiller_, overFiller);
    SetActive(ProgressText_, !overFiller);
    const std::string text = fmt::format("{0}/{1}", std::min(current, total), total);
    Write(ProgressText_, text);
    Write(ProgressText_OverFiller_, text);
}

void DailyTaskButton::ClaimButton() {
    // A row past the day's count would stand for the day's last task under another index.
    if (_taskIndex >= DailyTaskEvent::TasksLength()) return;
    // Read afresh at the tap, since the stored state may have changed after the last Refresh.
    const DailyTaskEvent::TaskState state = DailyTaskEvent::GetTaskState(_taskIndex);
    if (state.IsClaimed || !state.IsComplete()) return;
    const int index = _taskIndex;
    // Stored before the animation and DidClaim, so another tap finds the task claimed and returns;
    // the reward is raised once.
    DailyTaskEvent::EditState([index](DailyTaskEventState& stored) { stored.AddClaimed(index); });
    AnimateShowClaimedUI();
    SetActive(ClaimablePanel_, false);
    // Passes the item read at the tap, not the copy Refresh kept, along with the index just
    // stored.
    if (DidClaim) DidClaim(state.Item, index);
    Utilities::CloudSyncAdmin::Sync();
}

void DailyTaskButton::AnimateShowClaimedUI() {
    if (Platform::GameObject* check = CheckIcon_.GetOrNull()) {
        check->SetActive(true);
        // Shrunk to 0 before the tween so that the icon does not flash at full size; the tween
        // gets the peak scale and then 1.
        check->GetTransform()->SetLocalScale(Vector3Utilities::Uniform(0));
        Kivo::Systems::TweenSystem::Tweens::ScaleTweenExtensions::TweenScale(
            check->GetTransform(), Vector3Utilities::Uniform(CheckIconMaxScale_), Vector3Utilities::Uniform(1),
            CheckIconTweenSettings_);
    }
    if (auto* particle = ClaimParticle_.GetOrNull()) {
        // Placed beside the row instead of under it, so the effect no longer depends on the row's
        // own object while it plays.
        particle->GetTransform()->SetParent(GetTransform()->Parent(), true);
        particle->Play();
    }
    SetClaimedLook(true);
    // The claim button's image stops taking taps until a Refresh finds a claimable task.
    DisableRaycast();
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::DailyTask
