#pragma once
// The daily tasks, one of the meta events MetaEventAdmin creates once: for each day of the game
// clock a set of normal tasks (levels, items, skill uses) with one reward each and a bonus task
// that unlocks once every normal task is claimed. Progress counts from level sessions; the daily
// task screen claims finished tasks. When the day ends (23:59:59 UTC) the finished but unclaimed
// rewards are granted at once and the next set's day is stored; the next main-menu visit shows
// them in a popup and opens the daily task screen. The state lives in the stored record; only the
// popup's list and the pending restart are kept in memory. Main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/meta/Reward.h"
#include "game/meta/dailytask/DailyTaskEventState.h"
#include "game/meta/dailytask/DailyTaskItem.h"
#include "game/meta/interfaces/IMetaEvent.h"
#include "game/ui/common/ActivatorView.h"
#include "game/meta/interfaces/IMetaEventActivatorController.h"
#include "game/meta/interfaces/IMetaEventCallbacks.h"
#include "game/meta/interfaces/IMetaEventGameSessionCallbacks.h"
#include "game/main/GameSessionEvent.h"
#include "kivo/core/logging/DomainLogger.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "sdk/gamedata/EventParam.h"

namespace ZuvodoRazidav::Meta::DailyTask {

class DailyTaskEventConfig;

class DailyTaskEvent : public Interfaces::IMetaEvent,
                       public Interfaces::IMetaEventCallbacks,
                       public Interfaces::IMetaEventActivatorController,
                       public Interfaces::IMetaEventGameSessionCallbacks {
public:
    using EventParam = Velmo::Ostrel::GameData::EventParam;

    static constexpr const char* ClaimReason = "daily_task_claim";
    static constexpr const char* BonusClaimReason = "daily_bonus_task_claim";
    static constexpr const char* BonusTaskIdentifier = "bonus";

    enum class Status {
        Disabled = 0,
        Locked = 1,
        Active = 2,
        Active_PendingRestart = 3,
        Active_PassedEndTime = 4,
        Active_CompletedForToday = 5,
    };

    struct TaskState {
        DailyTaskItem Item;
        int Count = 0;
        bool IsClaimed = false;
        bool IsComplete() const { return Count >= Item.TargetCount; }
        bool IsClaimable() const { return !IsClaimed && IsComplete(); }
        // Count over target within 0..1; 0 for a target below 1.
        float TaskProgress() const;
    };

    struct BonusTaskState {
        DailyTaskItem Item;
        int Count = 0;
        bool IsClaimed = false;
        bool IsUnlocked = false;
        bool IsComplete() const { return Count >= Item.TargetCount; }
        bool IsClaimable() const { return !IsClaimed && IsComplete(); }
    };

    // A reward granted at a day's end, with what its grant was reported with.
    struct PendingReward {
        Meta::Reward Reward;
        std::string Reason;
        std::vector<EventParam> Parameters;
    };

    static const Kivo::Core::Logging::DomainLogger& Logger();

    ~DailyTaskEvent() override;

    static const DailyTaskEventConfig& Config();
    static const DailyTaskEventState& State();
    static void EditState(const std::function<void(DailyTaskEventState&)>& edit);

    static int SessionIndex() { return State().SessionIndex; }
    static int TasksLength();
    // The kill switch; also on without settings.
    static bool IsDisabled();
    static bool IsEventUnlocked();
    static int GetCountForTaskType(DailyTaskType type);
    static int GetBonusCountForTaskType(DailyTaskType type);
    static TaskState GetTaskState(int index);
    static BonusTaskState GetBonusTaskState();
    static bool IsBonusUnlocked();
    static int GetPendingRewardCount();
    static Status GetStatus();
    static std::vector<EventParam> BuildExtraParams(int sessionIndex, const std::string& taskIdentifier);

    static std::int64_t CalculateNextDayEndTime();
    static void StartNewDay();
    // Grants every finished but unclaimed reward of the day, each with its reason and parameters,
    // and keeps them for the popup.
    static void ClaimRewards();
    // The popup of the rewards ClaimRewards granted, awaited until hidden.
    static Platform::Task<> ShowRewardClaim();
    static void ProcessPostGameSession(Main::GameSessionEventType type);
    // A find or a skill use of any level session, counted whatever the status unless switched off.
    static void HandleItemCollected();
    static void HandleSkillUsed();
    // Marks the day rolled over: ClaimRewards, StartNewDay and the pending restart.
    static void RollOverDay();

    // The rewards granted at the last day's end, kept until their popup; none when none are pending.
    static const std::optional<std::vector<PendingReward>>& PendingRewards() { return _pendingRewards; }
    static bool PendingRestart() { return _pendingRestart; }
    static void ResetForTests();

    void Initialize() override {}
    void UpdateStateWithContext(const Main::PostLevel::UpdateContext& context) override;
    Platform::Task<> MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    Platform::Task<> MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    bool ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& context) override;
    // The config's handle; none without a config.
    const MetaEventSortingHandle* GetSortingHandle() override;

    // The home screen's daily-task activator.
    UI::Common::ActivatorView* GetActivator(UI::ViewControllers::Home::HomeViewController* home) override;
    void AddActivatorListener(UI::Common::ActivatorView* activator) override;
    void RefreshActivator(UI::Common::ActivatorView* activator) override;
    void HandleActivatorClick();

    void OnSessionStarted(InGame::Session::GameSession* session) override;
    void OnSessionEnded(InGame::Session::GameSession* session, bool returnToMainMenu) override;

private:
    void OnItemCollected(int collects);
    void OnSkillUsed();

    static std::optional<std::vector<PendingReward>> _pendingRewards;
    static bool _pendingRestart;
    Platform::Ref<UI::Common::ActivatorView> _boundActivator;
};

}  // namespace ZuvodoRazidav::Meta::DailyTask
