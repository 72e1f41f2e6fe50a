/*
 * Connects the daily task state to the screen's widgets. Initialize makes the rows and hooks up
 * their callbacks, and OnShow then brings rows, bars, countdown and coins up to date with the
 * current state. A claim travels from a row's DidClaim to OnTaskClaimed, which grants the reward
 * and starts UpdateOverviewProgress; that counts the claims afresh and unlocks the bonus when none
 * is left. Widgets are held by references that may be empty or dead, so they are looked up again
 * at each use.
 */
#include "game/ui/viewcontrollers/dailytask/DailyTaskViewController.h"

#include <fmt/format.h>

#include "game/main/Game.h"
#include "game/meta/dailytask/DailyTaskEvent.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/Clock.h"
#include "game/ui/common/MaskedProgressBar.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "game/ui/viewcontrollers/dailytask/BonusTaskButton.h"
#include "game/ui/viewcontrollers/dailytask/DailyTaskButton.h"
#include "game/ui/viewcontrollers/dailytask/DailyTaskTemplates.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/tools/components/VerticalContentListComponent.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/task/DelayAwaiter.h"

namespace ZuvodoRazidav::UI::ViewControllers::DailyTask {

using Meta::DailyTask::DailyTaskEvent;
using Meta::DailyTask::DailyTaskEventState;

void DailyTaskViewController::Initialize() {
    if (auto* close = CloseButton_.GetOrNull()) close->Clicked.Add([this] { HideSelf(); });
    for (int i = 0, length = DailyTaskEvent::TasksLength(); i < length; ++i) {
        DailyTaskButton* row = DailyTaskButtonTemplate_.NewInstance(Content_.GetOrNull());
        _dailyTaskButtons.emplace_back(row);
        row->Initialize();
        row->DidClaim = [this](const Meta::DailyTask::DailyTaskItem& task, int index) { OnTaskClaimed(task, index); };
    }
    // Runs after the loop so that the list finds all rows. RefreshButtons does not arrange again:
    // it hides rows from the end, so the ones before them keep their places.
    if (auto* list = VerticalContentListComponent_.GetOrNull()) list->CalculateAndArrangeContent();
    if (auto* bonus = BonusTaskButton_.GetOrNull()) bonus->Initialize();
}

void DailyTaskViewController::OnShow() {
    // The task count can differ from the last showing, so the bar is set up again before its ratio
    // is set.
    if (auto* bar = LockedStateProgressBar_.GetOrNull()) bar->Initialize(DailyTaskEvent::TasksLength());
    RefreshButtons();
    // Not animated, so this call neither stores the unlock nor plays its animation, even if all
    // tasks are already claimed.
    UpdateOverviewProgress(false, false).Forget();
    UpdateBonusTaskPanel();
    if (Platform::Animation* animation = ShowAnimation_.GetOrNull(); animation && !animation->States().empty())
        animation->Play(animation->States().front().name);
    if (auto* clock = Clock_.GetOrNull())
        clock->StartTimer(static_cast<float>(DailyTaskEvent::State().TimeLeft()), nullptr, Common::ClockMode::Countdown);
    if (auto* coins = CoinCountView_.GetOrNull()) {
        coins->Refresh();
        // Stays hidden until a coin reward is claimed; OnTaskClaimed turns it on.
        coins->GetGameObject()->SetActive(false);
    }
}

void DailyTaskViewController::OnHide() {
    if (auto* clock = Clock_.GetOrNull()) clock->Stop();
    for (const Platform::Ref<DailyTaskButton>& row : _dailyTaskButtons)
        if (DailyTaskButton* alive = row.GetOrNull()) alive->DisableRaycast();
    if (Platform::Animation* animation = ShowAnimation_.GetOrNull(); animation && animation->IsPlaying())
        animation->Stop();
}

void DailyTaskViewController::RefreshButtons() {
    // A later day may hold fewer tasks than the rows made for the first: a row past the count would
    // show (and claim) the day's last task a second time.
    const int length = DailyTaskEvent::TasksLength();
    for (std::size_t i = 0; i < _dailyTaskButtons.size(); ++i) {
        DailyTaskButton* row = _dailyTaskButtons[i].GetOrNull();
        if (!row) continue;
        const int index = static_cast<int>(i);
        // With four rows and a day of three tasks, index 3 is not below the count, so the fourth
        // row is hidden and takes no input.
        row->GetGameObject()->SetActive(index < length);
        if (index < length)
            row->Refresh(index);
        else
            row->DisableRaycast();
    }
}

Platform::Task<> DailyTaskViewController::UpdateOverviewProgress(bool animated, bool delayed) {
    // The task is not awaited and can outlive the screen, so members are touched after a wait only
    // once this reference is found alive.
    const Platform::Ref<DailyTaskViewController> self(this);
    const int total = DailyTaskEvent::TasksLength();
    int claimed = 0;
    for (int i = 0; i < total; ++i)
        if (DailyTaskEvent::State().IsClaimed(i)) ++claimed;
    float ratio = 0;
    bool unlock = false;
    // Without tasks the ratio stays 0, which avoids a division by zero and an unlock with nothing
    // claimed.
    if (total >= 1) {
        ratio = static_cast<float>(claimed) / static_cast<float>(total);
        if (animated && ratio >= 1) {
            // Stored before the first wait: if the screen goes away during the delay or the fill,
            // the bonus is still unlocked and just the animation is lost.
            DailyTaskEvent::EditState([](DailyTaskEventState& state) { state.IsBonusTaskUnlocked = true; });
            unlock = true;
        }
    }
    if (delayed) {
        co_await Platform::Delay(ProgressBarFillDelay_, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update);
        if (!self.IsAlive()) co_return;
    }
    if (auto* bar = LockedStateProgressBar_.GetOrNull()) {
        // Awaited so that the text and the unlock animation follow the bar's fill. The text shows
        // the counts taken at the call, for example 2/3 for a ratio of 0.67.
        co_await bar->Set(ratio, std::nullopt, animated);
        if (!self.IsAlive()) co_return;
    }
    if (auto* text = LockedStateProgressText_.GetOrNull()) text->SetText(fmt::format("{0}/{1}", claimed, total));
    if (unlock)
        if (BonusTaskButton* bonus = BonusTaskButton_.GetOrNull()) bonus->PlayUnlockAnimation();
}

void DailyTaskViewController::UpdateBonusTaskPanel() {
    BonusTaskButton* bonus = BonusTaskButton_.GetOrNull();
    if (!bonus) return;
    bonus->Refresh();
    const DailyTaskEvent::BonusTaskState state = DailyTaskEvent::GetBonusTaskState();
    bonus->UpdateProgress(state.Count, state.Item.TargetCount);
}

// Marks nothing as claimed itself, so the row must have recorded the claim before it calls back;
// otherwise the count below would miss this task and the last claim would not unlock the bonus.
void DailyTaskViewController::OnTaskClaimed(const Meta::DailyTask::DailyTaskItem& task, int index) {
    const std::vector<DailyTaskEvent::EventParam> parameters =
        DailyTaskEvent::BuildExtraParams(DailyTaskEvent::SessionIndex(), std::to_string(index));
    if (auto* data = Main::Game::PersistentDataHandler())
        data->AddReward(task.Reward, DailyTaskEvent::ClaimReason, true, &parameters);
    if (task.Reward.Type == Meta::RewardType::Coin)
        if (auto* coins = CoinCountView_.GetOrNull()) {
            coins->GetGameObject()->SetActive(true);
            // An index without a living row gives a null start transform; the coin count is still
            // raised.
            DailyTaskButton* row =
                index >= 0 && index < static_cast<int>(_dailyTaskButtons.size())
                    ? _dailyTaskButtons[static_cast<std::size_t>(index)].GetOrNull()
                    : nullptr;
            coins->IncreaseWithAnimation(task.Reward.Value, row ? row->CoinAnimationTransform() : nullptr, false);
        }
    UpdateOverviewProgress(true, true).Forget();
}

void DailyTaskViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<DailyTaskViewController>(
        std::string(TemplateName), &DailyTaskTemplates::BuildScreen);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::DailyTask
