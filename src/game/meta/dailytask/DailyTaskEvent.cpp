/*
 * Counts levels, items and skill uses into the stored record and derives everything else from it
 * on demand: task states, the bonus unlock and the status that steers the hooks. Session events
 * raise the item and skill counters, while levels are counted in UpdateStateWithContext. Once the
 * status reports a passed end time, RollOverDay grants what is left, stores the next day and
 * raises _pendingRestart. MainMenuRoutine_Late then shows the granted rewards, lowers that flag
 * and opens the daily task screen. The static members are shared by all instances; an instance
 * itself holds only its bound activator.
 */
#include "game/meta/dailytask/DailyTaskEvent.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "game/config/GameConfig.h"
#include "game/ingame/session/GameSession.h"
#include "game/main/Game.h"
#include "game/main/postlevel/UpdateContext.h"
#include "game/meta/dailytask/DailyTaskEventConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/ActivatorView.h"
#include "game/ui/viewcontrollers/dailytask/DailyTaskRewardDisplayViewController.h"
#include "game/ui/viewcontrollers/dailytask/DailyTaskViewController.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "kivo/core/utilities/TimeUtilities.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/DateTimeOffset.h"
#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::Meta::DailyTask {

using Kivo::Core::Logging::KivoAssert;
using Kivo::Core::Tools::TimeTools::TimeProvider;
using Kivo::Systems::UISystem::UIAdmin;
using UI::ViewControllers::DailyTask::DailyTaskRewardDisplayViewController;
using UI::ViewControllers::DailyTask::DailyTaskViewController;

// No value means that no granted rewards wait for display; an empty list means that a day ended
// with nothing to grant, in which case the popup is skipped.
std::optional<std::vector<DailyTaskEvent::PendingReward>> DailyTaskEvent::_pendingRewards;
bool DailyTaskEvent::_pendingRestart = false;

namespace {

PersistentData::PersistentDataHandler& Data() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data) throw Platform::InvalidOperationException("DailyTaskEvent needs the stored values");
    return *data;
}

}  // namespace

float DailyTaskEvent::TaskState::TaskProgress() const {
    // Guards the division against a zero target. Otherwise 3 of 4 gives 0.75, and 7 of 4 is
    // clamped to 1.
    if (Item.TargetCount < 1) return 0;
    return std::clamp(static_cast<float>(Count) / static_cast<float>(Item.TargetCount), 0.0f, 1.0f);
}

const Kivo::Core::Logging::DomainLogger& DailyTaskEvent::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("DailyTaskEvent", Platform::Color{0.45f, 0.09f, 0.6f, 1});
    return logger;
}

DailyTaskEvent::~DailyTaskEvent() {
    // The button's listener points at this object, so it has to be removed before the object goes;
    // the view or its button may already be missing.
    if (auto* activator = _boundActivator.GetOrNull())
        if (auto* button = activator->Button()) button->Clicked.Remove(this, &DailyTaskEvent::HandleActivatorClick);
}

// Throws without settings, so code that may run without them has to ask IsDisabled first, as
// GetStatus does.
const DailyTaskEventConfig& DailyTaskEvent::Config() {
    const auto& config = Main::Game::Config();
    if (!config || !config->DailyTaskEventConfig())
        throw Platform::InvalidOperationException("DailyTaskEvent needs the daily tasks' settings");
    return *config->DailyTaskEventConfig();
}

const DailyTaskEventState& DailyTaskEvent::State() { return Data().DailyTaskEventState.Value(); }

void DailyTaskEvent::EditState(const std::function<void(DailyTaskEventState&)>& edit) {
    Data().DailyTaskEventState.Edit(edit);
}

// --- Queries ---

int DailyTaskEvent::TasksLength() { return Config().GetTasksLength(SessionIndex()); }

bool DailyTaskEvent::IsDisabled() {
    const auto& config = Main::Game::Config();
    return !config || !config->DailyTaskEventConfig() || config->DailyTaskEventConfig()->IsDisabled().Resolve();
}

// The required level itself unlocks the event: with a requirement of 5, level index 5 passes and 4
// does not.
bool DailyTaskEvent::IsEventUnlocked() { return Data().CurrentLevelIndex() >= Config().RequiredLevel().Resolve(); }

int DailyTaskEvent::GetCountForTaskType(DailyTaskType type) {
    const DailyTaskEventState& state = State();
    switch (type) {
        case DailyTaskType::LevelComplete: return state.LevelPassedCount;
        case DailyTaskType::ItemCollect: return state.ItemsCollectedCount;
        case DailyTaskType::SkillUse: return state.SkillsUsedCount;
    }
    return 0;
}

int DailyTaskEvent::GetBonusCountForTaskType(DailyTaskType type) {
    const DailyTaskEventState& state = State();
    switch (type) {
        case DailyTaskType::LevelComplete: return state.BonusLevelPassedCount;
        case DailyTaskType::ItemCollect: return state.BonusItemsCollectedCount;
        case DailyTaskType::SkillUse: return state.BonusSkillsUsedCount;
    }
    // Reached only by a value outside the enumerators; such a task counts as having no progress.
    return 0;
}

DailyTaskEvent::TaskState DailyTaskEvent::GetTaskState(int index) {
    DailyTaskItem item = Config().GetNormalTaskItem(SessionIndex(), index);
    // Counters are kept per task type, not per task, so 12 collected items complete both an item
    // task with target 5 and one with target 10. The type has to be read before the item is moved
    // into the result below.
    const int count = GetCountForTaskType(item.TaskType);
    return TaskState{std::move(item), count, State().IsClaimed(index)};
}

DailyTaskEvent::BonusTaskState DailyTaskEvent::GetBonusTaskState() {
    const DailyTaskItem& item = Config().GetBonusTask(SessionIndex());
    return BonusTaskState{item, GetBonusCountForTaskType(item.TaskType), State().IsBonusTaskClaimed, IsBonusUnlocked()};
}

// A stored unlock flag decides at once. Without it, enough tasks must be claimed and enough levels
// passed: with 3 tasks and a highest target of 5, three claims and 4 levels still leave the bonus
// locked, and the fifth level opens it.
bool DailyTaskEvent::IsBonusUnlocked() {
    const DailyTaskEventState& state = State();
    if (state.IsBonusTaskUnlocked) return true;
    const int session = state.SessionIndex;
    return static_cast<int>(state.ClaimedTaskIndices.size()) >= Config().GetTasksLength(session) &&
           state.LevelPassedCount >= Config().GetNormalTaskMaxTargetCount(session);
}

int DailyTaskEvent::GetPendingRewardCount() {
    int count = 0;
    for (int i = 0, length = TasksLength(); i < length; ++i)
        if (GetTaskState(i).IsClaimable()) ++count;
    if (GetBonusTaskState().IsClaimable()) ++count;
    return count;
}

DailyTaskEvent::Status DailyTaskEvent::GetStatus() {
    // The order of these tests matters. The disabled test comes first because the level test reads
    // Config, which throws without settings. A pending restart hides a passed end time, so a
    // second roll-over does not start before the menu has handled the first. The end time comes
    // before the claimed bonus, so a completed day still rolls over.
    if (IsDisabled()) return Status::Disabled;
    if (!IsEventUnlocked()) return Status::Locked;
    if (_pendingRestart) return Status::Active_PendingRestart;
    const DailyTaskEventState& state = State();
    if (state.PassedEndTime()) return Status::Active_PassedEndTime;
    if (state.IsBonusTaskClaimed) return Status::Active_CompletedForToday;
    return Status::Active;
}

std::vector<DailyTaskEvent::EventParam> DailyTaskEvent::BuildExtraParams(int sessionIndex,
                                                                         const std::string& taskIdentifier) {
    // The task index is sent as text because the bonus task uses the word "bonus" where normal
    // tasks use "0", "1" and so on.
    return {EventParam("session_index", sessionIndex), EventParam("task_index", taskIdentifier)};
}

// --- The day ---

std::int64_t DailyTaskEvent::CalculateNextDayEndTime() {
    const Platform::DateTimeOffset now = TimeProvider::Now_DateTimeOffset();
    const Platform::DateTime clock = now.ClockDateTime();
    // The end is the last second of the current clock date, not of the following one, taken at the
    // clock's own offset. For 10:00 on 2 January 1970 at offset zero the result is 172799; at an
    // offset of plus two hours it is 165599.
    const Platform::DateTime end(clock.Year(), clock.Month(), clock.Day(), 23, 59, 59);
    return Platform::DateTimeOffset(end, now.OffsetTicks()).ToUnixTimeSeconds();
}

void DailyTaskEvent::StartNewDay() {
    Logger().Method();
    KivoAssert::IsTrue(!IsDisabled(), "StartNewDay called when DailyTaskEvent is disabled.");
    const std::int64_t end = CalculateNextDayEndTime();
    // Zero marks a record that has never had a day, so the first day keeps its session index and
    // later ones raise it: 0, then 1, then 2. Read before the edit, which overwrites the
    // timestamp.
    const bool hadPreviousSession = State().EndUnixTimestamp > 0;
    EditState([end, hadPreviousSession](DailyTaskEventState& state) {
        // The reset runs first so that it cannot undo the index and the end time set after it.
        state.ResetOnEnd();
        if (hadPreviousSession) state.SessionIndex += 1;
        state.EndUnixTimestamp = end;
    });
    Logger().Info(fmt::format("New daily task period started (session {0}), ends at: {1}", SessionIndex(),
                              Kivo::Core::Utilities::TimeUtilities::UnixToReadable(end)));
}

void DailyTaskEvent::ClaimRewards() {
    std::vector<PendingReward> collected;
    const int session = SessionIndex();
    const BonusTaskState bonus = GetBonusTaskState();
    // An unlocked bonus replaces the search through the normal tasks instead of adding to it, so
    // one roll-over collects either bonus rewards or normal ones.
    if (bonus.IsUnlocked) {
        if (bonus.IsClaimable())
            for (const Reward& reward : bonus.Item.BonusRewards)
                collected.push_back({reward, BonusClaimReason, BuildExtraParams(session, BonusTaskIdentifier)});
    } else {
        for (int i = 0, length = TasksLength(); i < length; ++i) {
            const TaskState task = GetTaskState(i);
            if (task.IsClaimable())
                collected.push_back({task.Item.Reward, ClaimReason, BuildExtraParams(session, std::to_string(i))});
        }
    }
    // Granted here, before the new day is stored, so an app that ends before the popup keeps them.
    for (const PendingReward& pending : collected)
        Data().AddReward(pending.Reward, pending.Reason, true, &pending.Parameters);
    // Stored even when empty, replacing any earlier list. Rewards in a replaced list have already
    // been granted, so only their display would be lost.
    _pendingRewards = std::move(collected);
}

// Claiming has to come before the new day: it reads the counters, claims and session index that
// StartNewDay resets or advances.
void DailyTaskEvent::RollOverDay() {
    _pendingRestart = true;
    ClaimRewards();
    StartNewDay();
}

Platform::Task<> DailyTaskEvent::ShowRewardClaim() {
    KivoAssert::IsTrue(_pendingRewards.has_value(),
                       "Unclaimed rewards is null in ShowRewardsAndStartNewDay. Did you forget to call ClaimRewards?");
    std::vector<Reward> rewards;
    if (_pendingRewards)
        for (const PendingReward& pending : *_pendingRewards) rewards.push_back(pending.Reward);
    // Cleared before the wait, so the same rewards are not offered again while the popup is open.
    // The rewards were copied above and survive this.
    _pendingRewards.reset();
    if (rewards.empty()) co_return;
    UIAdmin::Show<DailyTaskRewardDisplayViewController>(std::move(rewards));
    co_await UIAdmin::WaitForHidden<DailyTaskRewardDisplayViewController>();
}

// A finished level goes to one counter only, unlike items and skill uses, which keep raising the
// normal counter after the unlock as well. The unlock is tested before the count, so the level
// that opens the bonus still counts as a normal one.
void DailyTaskEvent::ProcessPostGameSession(Main::GameSessionEventType type) {
    if (type != Main::GameSessionEventType::WillEnd) return;
    if (IsBonusUnlocked())
        EditState([](DailyTaskEventState& state) { state.BonusLevelPassedCount += 1; });
    else
        EditState([](DailyTaskEventState& state) { state.LevelPassedCount += 1; });
}

void DailyTaskEvent::HandleItemCollected() {
    // Switched off, the record waits untouched, and a find stays free of the record's write.
    if (IsDisabled()) return;
    // Decided before the edit, so an item is judged by the record as it stood when it was found.
    const bool bonus = IsBonusUnlocked();
    EditState([bonus](DailyTaskEventState& state) {
        state.ItemsCollectedCount += 1;
        if (bonus) state.BonusItemsCollectedCount += 1;
    });
}

void DailyTaskEvent::HandleSkillUsed() {
    if (IsDisabled()) return;
    const bool bonus = IsBonusUnlocked();
    EditState([bonus](DailyTaskEventState& state) {
        state.SkillsUsedCount += 1;
        if (bonus) state.BonusSkillsUsedCount += 1;
    });
}

// Clears only the values in memory; the stored record stays as it is.
void DailyTaskEvent::ResetForTests() {
    _pendingRewards.reset();
    _pendingRestart = false;
}

// --- The meta event's hooks ---

void DailyTaskEvent::UpdateStateWithContext(const Main::PostLevel::UpdateContext& context) {
    switch (GetStatus()) {
        case Status::Active:
        case Status::Active_PendingRestart:
            if (context.IsPostGameSession()) ProcessPostGameSession(context.GameSessionEvent.Type);
            return;
        // Reached on the first update after the day's end; from then on the pending restart is the
        // status, and levels count towards the new day.
        case Status::Active_PassedEndTime: RollOverDay(); return;
        // Disabled, locked or completed for today: there is nothing to count.
        default: return;
    }
}

Platform::Task<> DailyTaskEvent::MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& /*context*/,
                                                       int /*executionIndex*/) {
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> DailyTaskEvent::MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& /*context*/,
                                                      int /*executionIndex*/) {
    const Status status = GetStatus();
    if (status != Status::Active_PendingRestart) {
        // Covers a day that ended after the last state update. RollOverDay raises _pendingRestart,
        // so the next test lets this visit continue, while other statuses leave there.
        if (status == Status::Active_PassedEndTime) RollOverDay();
        if (!_pendingRestart) co_return;
    }
    if (_pendingRewards && !_pendingRewards->empty()) co_await ShowRewardClaim();
    // Lowered before the screen opens, so GetStatus reports the new day's own status while the
    // player is looking at it.
    _pendingRestart = false;
    UIAdmin::Show<DailyTaskViewController>();
    co_await UIAdmin::WaitForHidden<DailyTaskViewController>();
}

bool DailyTaskEvent::ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& /*context*/) {
    const Status status = GetStatus();
    // These are the two statuses in which MainMenuRoutine_Late goes on to open its screens.
    return status == Status::Active_PendingRestart || status == Status::Active_PassedEndTime;
}

const MetaEventSortingHandle* DailyTaskEvent::GetSortingHandle() {
    const auto& config = Main::Game::Config();
    return config && config->DailyTaskEventConfig() ? config->DailyTaskEventConfig()->SortingHandle().get() : nullptr;
}

void DailyTaskEvent::OnSessionStarted(InGame::Session::GameSession* session) {
    if (!session) return;
    // Both subscriptions are undone in OnSessionEnded with the same object and methods; a change
    // to one side needs the same change on the other.
    session->OnItemCollected.Add(this, &DailyTaskEvent::OnItemCollected);
    session->OnAnySkillUsed.Add(this, &DailyTaskEvent::OnSkillUsed);
}

void DailyTaskEvent::OnSessionEnded(InGame::Session::GameSession* session, bool /*returnToMainMenu*/) {
    if (!session) return;
    session->OnItemCollected.Remove(this, &DailyTaskEvent::OnItemCollected);
    session->OnAnySkillUsed.Remove(this, &DailyTaskEvent::OnSkillUsed);
}

// The argument is ignored: each call counts as one item, whatever number it carries.
void DailyTaskEvent::OnItemCollected(int /*collects*/) { HandleItemCollected(); }

void DailyTaskEvent::OnSkillUsed() { HandleSkillUsed(); }

// --- The activator ---

UI::Common::ActivatorView* DailyTaskEvent::GetActivator(UI::ViewControllers::Home::HomeViewController* home) {
    return home ? home->DailyTaskActivatorView() : nullptr;
}

void DailyTaskEvent::AddActivatorListener(UI::Common::ActivatorView* activator) {
    // Unbinds the earlier view when another one, or none, takes its place, so that a click there
    // no longer reaches this event.
    if (auto* bound = _boundActivator.GetOrNull(); bound && bound != activator)
        if (auto* button = bound->Button()) button->Clicked.Remove(this, &DailyTaskEvent::HandleActivatorClick);
    _boundActivator = activator;
    if (!activator) return;
    if (auto* button = activator->Button()) {
        // Removing first keeps a single subscription when the same activator is passed again;
        // otherwise one click would open the screen twice.
        button->Clicked.Remove(this, &DailyTaskEvent::HandleActivatorClick);
        button->Clicked.Add(this, &DailyTaskEvent::HandleActivatorClick);
    }
}

void DailyTaskEvent::HandleActivatorClick() {
    if (!IsEventUnlocked()) return;
    Logger().Info("Opening daily task screen");
    UIAdmin::Show<DailyTaskViewController>();
}

void DailyTaskEvent::RefreshActivator(UI::Common::ActivatorView* activator) {
    if (!activator) return;
    const Status status = GetStatus();
    if (status == Status::Disabled || status == Status::Locked || status == Status::Active_CompletedForToday) {
        activator->SetVisible(false);
        return;
    }
    activator->SetVisible(true);
    if (status == Status::Active_PendingRestart || status == Status::Active_PassedEndTime)
        activator->InitializeClock(static_cast<long>(State().TimeLeft()));
    // Counts the claimable tasks of the stored day, not the already granted rewards waiting in
    // _pendingRewards.
    activator->SetRewardCount(GetPendingRewardCount());
}

}  // namespace ZuvodoRazidav::Meta::DailyTask
