#pragma once
// The one owner of the game's stored values, each declared once with its key, default and storage
// mode, in the game's fixed order (which is also their order in the program's registry of stored
// values), and of the progression operations that change several of them together: the level
// index, coins, skill uses and rewards. OnAppStart runs the start-of-app maintenance. The two
// coin defaults come from the economy's remote-driven values as they stand at construction, so the
// remote parameters must be parsed first. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/ingame/session/LoadedLevelInfo.h"
#include "game/ingame/skill/SkillState.h"
#include "game/meta/Reward.h"
#include "game/meta/cityrush/CityRushEventState.h"
#include "game/meta/dailytask/DailyTaskEventState.h"
#include "game/meta/eliterounds/EliteRoundsState.h"
#include "game/meta/journey/JourneyState.h"
#include "game/meta/mushroom/MushroomEventState.h"
#include "game/persistentdata/LevelRecordingData.h"
#include "game/persistentdata/LevelSaveData.h"
#include "game/persistentdata/LevelSaveDataV2.h"
#include "game/ui/viewcontrollers/support/SupportState.h"
#include "kivo/core/tools/persistentdata/Persistent.h"
#include "kivo/systems/audiosystem/session/AudioSession.h"
#include "platform/lang/DateTime.h"
#include "sdk/gamedata/EventParam.h"

namespace ZuvodoRazidav::PersistentData {

class PersistentDataHandler {
public:
    template <typename T>
    using Persistent = Kivo::Core::Tools::PersistentData::Persistent<T>;
    using Mode = Kivo::Core::Tools::PersistentData::PersistentStorageMode;
    using AudioState = Kivo::Systems::AudioSystem::Session::AudioSession::AudioSessionState;
    using EventParam = Velmo::Ostrel::GameData::EventParam;
    template <typename T>
    using List = std::shared_ptr<std::vector<T>>;

    static constexpr int SCHEMA_VERSION = 1;
    static constexpr std::int64_t LEGACY_TIMESTAMP_SENTINEL = 0;
    static constexpr std::string_view DEV_SKILL_BUTTON_COLOR = "#0C90F5";

    PersistentDataHandler();
    PersistentDataHandler(const PersistentDataHandler&) = delete;
    PersistentDataHandler& operator=(const PersistentDataHandler&) = delete;

    // 1 to 38, in this order.
    Persistent<int> DataSchemaVersion{"data_schema_version", 0, Mode::Disk};
    Persistent<int> CurrentLevel{"level_index", 0};
    Persistent<AudioState> AudioSessionState{"audio_session_state", AudioState{true, true}};
    Persistent<std::shared_ptr<LevelSaveData>> Legacy_CurrentLevelSave{"current_level_save", nullptr};
    Persistent<std::shared_ptr<LevelSaveDataV2>> CurrentLevelSave{"current_level_save_v2", nullptr};
    Persistent<std::shared_ptr<LevelSaveDataV2>> EliteRounds_CurrentLevelSave{"elite_rounds_current_level_save", nullptr};
    Persistent<bool> HapticEnabled{"haptic_enabled", true};
    Persistent<InGame::Skill::SkillState> HintState{"hint_skill_state",
                                                    InGame::Skill::SkillState(InGame::Skill::SkillType::Hint)};
    Persistent<InGame::Skill::SkillState> CompassState{"compass_skill_state",
                                                       InGame::Skill::SkillState(InGame::Skill::SkillType::Compass)};
    Persistent<bool> Rated{"rated", false};
    Persistent<std::vector<int>> RatedLevels{"rated_levels", std::vector<int>()};
    Persistent<Platform::DateTime> NotificationsSetUntilDate{"notifications_set_until_date", Platform::DateTime()};
    Persistent<int> InterstitialCount{"interstitial_count", 0};
    Persistent<List<std::string>> ActiveLevelOrder{"active_level_order", nullptr};
    // Empty: no language chosen.
    Persistent<std::string> SelectedLanguage{"selected_language", std::string()};
    Persistent<int> EliteRoundsLevelIndex{"elite_rounds_level_index", 0};
    Persistent<Meta::EliteRounds::EliteRoundsState> EliteRoundsState{
        "elite_rounds_state", Meta::EliteRounds::EliteRoundsState::Default(), Mode::Disk};
    Persistent<int> VisualLevelOffset{"visual_level_offset", 0};
    Persistent<std::string> PlayerName{"player_name", std::string()};
    Persistent<int> PlayerNameChangeCount{"player_name_change_count", 0};
    Persistent<int> PlayerProfilePicIndex{"player_picture_index", 0};
    Persistent<int> TotalDaysEntered{"total_days_entered", 0};
    Persistent<std::int64_t> LastAppStartTime{"last_login_time", 0};
    Persistent<std::int64_t> LastSessionEndTime{"last_session_time", 0};
    Persistent<List<LevelDurationData>> LevelDuration{"level_duration", nullptr};
    Persistent<List<LevelItemCountData>> LevelItemCount{"level_item_count", nullptr};
    Persistent<List<std::int64_t>> LevelCompletionTimestamps{"level_completion_timestamps", nullptr, Mode::Disk};
    Persistent<int> TotalItemsCollected{"total_items_collected", 0, Mode::Disk};
    Persistent<UI::ViewControllers::Support::SupportState> SupportState{"support_state",
                                                                        UI::ViewControllers::Support::SupportState()};
    Persistent<int> CoinCount{"coin_count", InitialCoinDefault()};
    Persistent<int> RewardedCoinDailyLimit{"rewarded_coin_daily_limit", RewardedCoinDailyLimitDefault()};
    Persistent<std::int64_t> LastWelcomeBackClaimTime{"last_welcome_back_claim_time", 0};
    Persistent<bool> UserHasSetBrightness{"user_has_set_brightness", false};
    Persistent<bool> HasUsedLevelSkip{"has_used_level_skip", false};
    Persistent<Meta::DailyTask::DailyTaskEventState> DailyTaskEventState{
        "daily_task_event_state", Meta::DailyTask::DailyTaskEventState::Default()};
    Persistent<Meta::Journey::JourneyState> JourneyState{"journey_state", Meta::Journey::JourneyState::Default()};
    Persistent<Meta::Mushroom::MushroomEventState> MushroomEventState{"mushroom_event_state",
                                                                      Meta::Mushroom::MushroomEventState()};
    Persistent<Meta::CityRush::CityRushEventState> CityRushEventState{
        "city_rush_event_state", Meta::CityRush::CityRushEventState::Default(), Mode::Disk};

    int CurrentLevelIndex() { return CurrentLevel.Value(); }
    // The level number the player sees: index + visual offset + 1.
    int CurrentVisualLevelNumber() { return CurrentLevelIndex() + VisualLevelOffset.Value() + 1; }
    // The level index is below the configured count of initial levels.
    bool IsInitialLevelState() const;

    // The level to load next: the arena's while it runs, else the one at the stored index of the
    // active order (past its end: the last one; an empty order: none, an empty id, logged).
    InGame::Session::LoadedLevelInfo GetLoadedLevelInfo();
    void IncrementLevel();
    // Whether the rating popup is offered at this level index, at most once per listed index.
    bool ShouldShowRateUsPopup();
    void OnAppStart();
    void TryClampLevelIndex();

    // Throws ArgumentOutOfRangeException("skillType") for another value.
    Persistent<InGame::Skill::SkillState>& GetSkillState(InGame::Skill::SkillType skillType);
    void ChangeSkill(InGame::Skill::SkillType skillType, int change, const std::string& reason,
                     const std::vector<EventParam>* extraParams = nullptr);
    void ChangeCoin(int change, const std::string& reason, bool willBeAnimated,
                    const std::vector<EventParam>* extraParams = nullptr);
    void AddRewards(const std::vector<Meta::Reward>& rewards, const std::string& reason, bool willBeAnimated,
                    const std::vector<EventParam>* extraParams = nullptr);
    // Throws ArgumentOutOfRangeException for a reward type outside the enum.
    void AddReward(const Meta::Reward& reward, const std::string& reason, bool willBeAnimated,
                   const std::vector<EventParam>* extraParams = nullptr);
    // On focus loss: now in "last_session_time".
    void SaveLastSessionEndTime(bool hasFocus);

    // One line per registered stored value of the program, in registration order.
    static std::string Dump();
    // Every registered stored value back to its default.
    static void Dev_ResetAll();

    // ---- developer inputs (read as text; writing reports through the developer panel's message)
    static std::string Dev_HintSkill();
    static void SetDev_HintSkill(const std::string& input);
    static std::string Dev_CompassSkill();
    static void SetDev_CompassSkill(const std::string& input);
    static std::string Dev_LevelNumber();
    static void SetDev_LevelNumber(const std::string& input);
    static std::string Dev_RoundNumber();
    static void SetDev_RoundNumber(const std::string& input);
    static std::string Dev_CoinCount();
    static void SetDev_CoinCount(const std::string& input);
    static std::string Dev_CollectItems();
    static void SetDev_CollectItems(const std::string& input);
    static void Dev_LogLevelDurations();
    static std::string Dev_SkipOnboarding();

private:
    static int InitialCoinDefault();
    static int RewardedCoinDailyLimitDefault();
    void MigrateLegacyLevelSave();
    void MigrateEliteRoundsRound();
    void RunSchemaMigrations();
    void Migration_V1_BackfillProfileStats();
    void ResetRewardedCoinDay();
    void CountDayEntered();

    // Held by the focus listener weakly: a handler that is gone hears nothing, and nothing has to
    // leave the focus event (which may be gone first at exit).
    std::shared_ptr<PersistentDataHandler*> _focusListenerTarget;
};

}  // namespace ZuvodoRazidav::PersistentData
