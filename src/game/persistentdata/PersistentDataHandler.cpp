/*
 * Decides which level loads next, moves the level index, changes coins and skill uses, and brings
 * stored values up to date when the app starts. State lives in the handler's persistent members:
 * operations read one with Value and write it back with SetValue or Edit, and currency changes are
 * also reported to the tracker. OnAppStart runs its steps in a fixed order, since the schema
 * backfill counts items in the save that the legacy migration may just have produced. Limits and
 * defaults come from the game configuration when asked for, with fallbacks while none is loaded.
 */
#include "game/persistentdata/PersistentDataHandler.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/analytics/Tracker.h"
#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/ingame/skill/SkillStateExtensions.h"
#include "game/ingame/skill/SkillTypeExtensions.h"
#include "game/main/Game.h"
#include "game/persistentdata/LevelSaveDataMigrator.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/ApplicationFocusChangeHandler.h"
#include "kivo/core/tools/persistentdata/PersistentDataAdmin.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "kivo/core/utilities/lists/ListUtilities.h"
#include "platform/lang/DateTimeOffset.h"
#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::PersistentData {

using Kivo::Core::Logging::KivoLogger;
using Kivo::Core::Tools::PersistentData::PersistentDataAdmin;
using Kivo::Core::Tools::TimeTools::TimeProvider;
using Kivo::Core::Utilities::TypeUtilities::ListUtilities;

namespace {

// The configured economy; its class defaults before a configuration is loaded.
const Config::EconomyConfig& Economy() {
    // Static because the function returns a reference: the fallback has to outlive the call, just
    // as the loaded configuration does.
    static const Config::EconomyConfig defaults;
    const auto& config = Main::Game::Config();
    return config && config->EconomyConfig() ? *config->EconomyConfig() : defaults;
}

// The day number of Unix seconds, in UTC or in the device's zone.
std::int64_t UtcDay(std::int64_t unixSeconds) {
    // The integer division drops the time of day, so two times differ only when a midnight lies
    // between them: seconds 86399 and 86400 give consecutive days.
    return Platform::DateTimeOffset::FromUnixTimeSeconds(unixSeconds).UtcDateTime().Ticks() / Platform::DateTime::TicksPerDay;
}
std::int64_t LocalDay(std::int64_t unixSeconds) {
    // Shifting to the device's zone before dividing moves the day boundary to local midnight. At
    // two hours ahead of UTC, 23:30 UTC already counts as the next day.
    return Platform::DateTimeOffset::FromUnixTimeSeconds(unixSeconds).UtcDateTime().ToLocalTime().Ticks() /
           Platform::DateTime::TicksPerDay;
}

}  // namespace

// Runs the in-class initialisers, among them the two coin defaults below, so the game
// configuration is already consulted while the handler is being built.
PersistentDataHandler::PersistentDataHandler() = default;

// Static, like the limit below, because it is called from a member initialiser, before the handler
// is fully constructed.
int PersistentDataHandler::InitialCoinDefault() { return Economy().InitialCoin().Resolve(); }

// Resolved anew on each call: ResetRewardedCoinDay uses it too and so picks up the limit in force
// at that moment, not the one seen at construction.
int PersistentDataHandler::RewardedCoinDailyLimitDefault() { return Economy().RewardedCoinDailyLimit().Resolve(); }

bool PersistentDataHandler::IsInitialLevelState() const {
    const auto& config = Main::Game::Config();
    const int initialLevels = config ? config->InitialLevelCount() : 1;
    // The cast is needed because CurrentLevelIndex is not const, though it only reads. Without a
    // configuration the count is 1, so index 0 still counts as initial and index 1 does not.
    return const_cast<PersistentDataHandler*>(this)->CurrentLevelIndex() < initialLevels;
}

// ---- the level to play

InGame::Session::LoadedLevelInfo PersistentDataHandler::GetLoadedLevelInfo() {
    PersistentDataAdmin::Logger().Method();
    const Meta::EliteRounds::EliteRoundsState& elite = EliteRoundsState.Value();
    // An active elite run takes precedence over the normal order. Its level comes from the front
    // of the queue, which is read but not removed here, or from the configured list when the queue
    // is empty.
    if (elite.IsActive) {
        std::string levelId;
        if (elite.LevelQueue.empty()) {
            KivoLogger::Error("Elite rounds active but level queue is empty, Using elite rounds level config directly.");
            const auto& config = Main::Game::Config();
            const auto* arena = config && config->EliteRoundsConfig() ? config->EliteRoundsConfig()->LevelConfig_.get() : nullptr;
            const auto& levels = arena ? arena->Levels() : Meta::EliteRounds::EliteRoundsLevelConfig::References{};
            if (!levels.empty()) {
                const int count = static_cast<int>(levels.size());
                // Wraps the index into the list from either side. With 5 levels, 7 gives 2; -1
                // gives -1 from the first remainder, then 4 after adding the count, where a single
                // remainder would stay negative.
                const int index = ((EliteRoundsLevelIndex.Value() % count) + count) % count;
                // A null entry leaves the id empty, as does a missing or empty configured list.
                if (const auto& level = levels[static_cast<std::size_t>(index)]) levelId = level->LevelId();
            }
        } else {
            KivoLogger::Info("Elite rounds active, using queue.");
            levelId = elite.LevelQueue.front();
        }
        // The index is passed on unwrapped, so the loaded info keeps the real round position even
        // when the level was chosen by wrapping.
        return InGame::Session::LoadedLevelInfo(levelId, EliteRoundsLevelIndex.Value(), true);
    }
    const List<std::string>& order = ActiveLevelOrder.Value();
    const int count = order ? static_cast<int>(order->size()) : 0;
    const int index = CurrentLevelIndex();
    if (count == 0) {
        // Nothing to take the last level of: the load then finds no level under the empty id.
        KivoLogger::Error(fmt::format("CurrentLevelIndex {0}: the active level order is empty, no level to load.", index));
        return InGame::Session::LoadedLevelInfo(std::string(), index, false);
    }
    // IncrementLevel has no upper bound, so finishing the last of 10 levels stores index 10. Entry
    // 9 is then played again, while the info and the tracker still receive 10.
    if (index >= count) {
        KivoLogger::Error(fmt::format(
            "CurrentLevelIndex {0} at or past level order count ({1}) without elite rounds active.", index, count));
        Analytics::Tracker::LevelIndexClamp(index, count);
        return InGame::Session::LoadedLevelInfo((*order)[static_cast<std::size_t>(count - 1)], index, false);
    }
    // A negative index can be stored, for example by entering level number 0 in the developer
    // input, which gives -1. It is read as the first level.
    return InGame::Session::LoadedLevelInfo((*order)[static_cast<std::size_t>(std::max(index, 0))], index, false);
}

void PersistentDataHandler::IncrementLevel() { CurrentLevel.SetValue(CurrentLevelIndex() + 1); }

// Asking has a side effect: a true answer is recorded at once, so a second call at the same index
// returns false. Call it only when the popup will really be shown.
bool PersistentDataHandler::ShouldShowRateUsPopup() {
    if (Rated.Value()) return false;
    const int index = CurrentLevelIndex();
    const std::vector<int>& asked = RatedLevels.Value();
    if (std::find(asked.begin(), asked.end(), index) != asked.end()) return false;
    // A present rate-us parameter without indices resolves to no list: the popup is offered nowhere.
    const std::span<const int> listed = Economy().RateUsLevelIndices().Resolve();
    if (std::find(listed.begin(), listed.end(), index) == listed.end()) return false;
    RatedLevels.Edit(index, [](std::vector<int>& levels, int level) { levels.push_back(level); });
    return true;
}

// Lowers an index beyond the end of the order to the count, not to the last entry. With 10 levels,
// 12 becomes 10 and 10 stays, meaning all are finished; if the order grows later, play goes on at
// the first added level. An absent or empty order gives no bound, so nothing changes.
void PersistentDataHandler::TryClampLevelIndex() {
    const List<std::string>& order = ActiveLevelOrder.Value();
    if (!order || order->empty()) return;
    const int count = static_cast<int>(order->size());
    const int index = CurrentLevelIndex();
    if (index <= count) return;
    KivoLogger::Error(fmt::format("TryClampLevelIndex: CurrentLevelIndex {0} exceeds max ({1}), clamping.", index, count));
    Analytics::Tracker::LevelIndexClamp(index, count);
    CurrentLevel.SetValue(count);
}

// ---- maintenance at start

void PersistentDataHandler::OnAppStart() {
    PersistentDataAdmin::Logger().Method("OnAppStart");
    MigrateLegacyLevelSave();
    MigrateEliteRoundsRound();
    RunSchemaMigrations();
    ResetRewardedCoinDay();
    CountDayEntered();
    // The target doubles as a flag that the listener is registered, so calling OnAppStart again
    // does not add a second one.
    if (!_focusListenerTarget) {
        _focusListenerTarget = std::make_shared<PersistentDataHandler*>(this);
        Kivo::Core::Tools::ApplicationFocusChangeHandler::ApplicationFocusChanged.Add(
            [target = std::weak_ptr<PersistentDataHandler*>(_focusListenerTarget)](bool hasFocus) {
                if (const auto handler = target.lock()) (*handler)->SaveLastSessionEndTime(hasFocus);
            });
    }
}

// Moves an old-format save into the current one. An existing current save wins and the old one is
// then left alone.
void PersistentDataHandler::MigrateLegacyLevelSave() {
    if (CurrentLevelSave.Value()) return;
    const std::shared_ptr<LevelSaveData> legacy = Legacy_CurrentLevelSave.Value();
    if (!legacy) return;
    std::shared_ptr<LevelSaveDataV2> migrated;
    // A failed conversion keeps the old save, so the next start tries again.
    if (!LevelSaveDataMigrator::TryMigrate(legacy.get(), migrated)) return;
    // The new save is stored before the old one is cleared; in the reverse order, a stop between
    // the two writes would lose the progress.
    CurrentLevelSave.SetValue(migrated);
    Legacy_CurrentLevelSave.SetValue(nullptr);
}

void PersistentDataHandler::MigrateEliteRoundsRound() {
    const int round = EliteRoundsState.Value().Round;
    // Copies the round only while the separate index is still 0, so an index that has already
    // advanced is not overwritten.
    if (round == 0 || EliteRoundsLevelIndex.Value() != 0) return;
    EliteRoundsLevelIndex.SetValue(round);
    KivoLogger::Info(fmt::format("Migrated EliteRoundsState.Round ({0}) to EliteRoundsLevelIndex", round));
}

void PersistentDataHandler::RunSchemaMigrations() {
    const int version = DataSchemaVersion.Value();
    if (version >= SCHEMA_VERSION) {
        KivoLogger::Info(fmt::format("Schema migrations: up to date (v{0})", version));
        return;
    }
    Migration_V1_BackfillProfileStats();
    // The version is stamped only after the backfill. If the app stops before this, the backfill
    // runs again, which does no harm: it pads only up to the level count and sets the item total
    // only while that is 0.
    DataSchemaVersion.SetValue(SCHEMA_VERSION);
    KivoLogger::Info(fmt::format("Schema migrations: stamped v{0} -> v{1}", version, SCHEMA_VERSION));
}

void PersistentDataHandler::Migration_V1_BackfillProfileStats() {
    // The zero-based index equals the number of levels completed: at index 3, levels 0, 1 and 2
    // are done. A new player has nothing to fill in.
    const int completed = CurrentLevelIndex();
    if (completed <= 0) return;
    LevelCompletionTimestamps.Edit(completed, [](List<std::int64_t>& timestamps, int levels) {
        // The stored list is a shared pointer, so a copy is edited and other holders of the old
        // list do not see it change. This also creates the list when there was none.
        timestamps = timestamps ? std::make_shared<std::vector<std::int64_t>>(*timestamps)
                                : std::make_shared<std::vector<std::int64_t>>();
        // Padding goes in front because the missing entries belong to the earliest levels. With 5
        // completed levels and 2 timestamps, 3 sentinels are inserted and the real times stay
        // last.
        if (static_cast<int>(timestamps->size()) < levels)
            timestamps->insert(timestamps->begin(), static_cast<std::size_t>(levels) - timestamps->size(),
                               LEGACY_TIMESTAMP_SENTINEL);
    });
    if (TotalItemsCollected.Value() == 0) {
        const std::shared_ptr<LevelSaveDataV2>& save = CurrentLevelSave.Value();
        const int inProgress = save ? static_cast<int>(save->CollectedLevelItemIds.size()) : 0;
        // An estimate from the level count plus what the current save holds: 3 completed levels
        // and 4 collected items give 150 - 35 + 4 = 119.
        TotalItemsCollected.SetValue(completed * 50 - 35 + inProgress);
    }
    KivoLogger::Info(fmt::format("Migration v1: backfilled to {0} timestamps, total items = {1}",
                                 LevelCompletionTimestamps.Value()->size(), TotalItemsCollected.Value()));
}

void PersistentDataHandler::ResetRewardedCoinDay() {
    const std::int64_t lastSession = LastSessionEndTime.Value();
    // A time of 0 means no session end was ever stored, so the limit keeps its initial value. The
    // comparison is by UTC day, and a clock set back to an earlier day does not trigger a reset.
    if (lastSession == 0 || UtcDay(lastSession) >= UtcDay(TimeProvider::Now_UnixTimestampUtc())) return;
    RewardedCoinDailyLimit.SetValue(RewardedCoinDailyLimitDefault());
}

void PersistentDataHandler::CountDayEntered() {
    const std::int64_t now = TimeProvider::Now_UnixTimestampUtc();
    const std::int64_t lastStart = LastAppStartTime.Value();
    // Counts at most one entry per local day, however often the app starts, and the very first
    // start counts as day one. The start time is written afterwards because the comparison needs
    // the previous one.
    if (lastStart == 0 || LocalDay(lastStart) < LocalDay(now)) TotalDaysEntered.SetValue(TotalDaysEntered.Value() + 1);
    LastAppStartTime.SetValue(now);
}

void PersistentDataHandler::SaveLastSessionEndTime(bool hasFocus) {
    if (!hasFocus) LastSessionEndTime.SetValue(TimeProvider::Now_UnixTimestampUtc());
}

// ---- coins, skills and rewards

PersistentDataHandler::Persistent<InGame::Skill::SkillState>& PersistentDataHandler::GetSkillState(
    InGame::Skill::SkillType skillType) {
    switch (skillType) {
        case InGame::Skill::SkillType::Hint: return HintState;
        case InGame::Skill::SkillType::Compass: return CompassState;
    }
    throw Platform::ArgumentOutOfRangeException("skillType");
}

void PersistentDataHandler::ChangeSkill(InGame::Skill::SkillType skillType, int change, const std::string& reason,
                                        const std::vector<EventParam>* extraParams) {
    if (change == 0) return;
    Persistent<InGame::Skill::SkillState>& state = GetSkillState(skillType);
    if (change < 0)
        InGame::Skill::SkillStateExtensions::TryDecreasePersistent(state);
    else
        InGame::Skill::SkillStateExtensions::IncreasePersistent(state, change);
    Analytics::Tracker::Currency(InGame::Skill::SkillTypeExtensions::GetAnalyticsCurrencyType(skillType), change, reason,
                                 nullptr, extraParams);
}

void PersistentDataHandler::ChangeCoin(int change, const std::string& reason, bool willBeAnimated,
                                       const std::vector<EventParam>* extraParams) {
    if (change == 0) return;
    // Raised before the coin count changes, so anything reacting to that change already sees the
    // pending amount. The change is signed: 120 coins with -50 leave 70.
    if (willBeAnimated) UI::ViewControllers::Coin::CoinCountView::PendingAnimationCount += change;
    CoinCount.Edit(change, [](int& coins, int delta) { coins += delta; });
    Analytics::Tracker::Currency(Analytics::CurrencyType::Coin, change, reason, nullptr, extraParams);
}

void PersistentDataHandler::AddRewards(const std::vector<Meta::Reward>& rewards, const std::string& reason,
                                       bool willBeAnimated, const std::vector<EventParam>* extraParams) {
    PersistentDataAdmin::Logger().Method("AddRewards");
    for (const Meta::Reward& reward : rewards) AddReward(reward, reason, willBeAnimated, extraParams);
}

void PersistentDataHandler::AddReward(const Meta::Reward& reward, const std::string& reason, bool willBeAnimated,
                                      const std::vector<EventParam>* extraParams) {
    PersistentDataAdmin::Logger().Method(fmt::format("Adding reward: {0}", reward.ToString()));
    switch (reward.Type) {
        case Meta::RewardType::Coin: ChangeCoin(reward.Value, reason, willBeAnimated, extraParams); return;
        case Meta::RewardType::Skill:
            // Does not go through ChangeSkill, because the event uses the reward's own currency
            // string. Unlike a coin reward of 0, which ChangeCoin ignores, a skill reward of 0 is
            // still reported.
            InGame::Skill::SkillStateExtensions::IncreasePersistent(GetSkillState(reward.Skill), reward.Value);
            Analytics::Tracker::Currency(reward.AnalyticsCurrencyString(), reward.Value, reason, nullptr, extraParams);
            return;
    }
    throw Platform::ArgumentOutOfRangeException("reward");
}

// ---- the whole registry

std::string PersistentDataHandler::Dump() {
    std::string text;
    for (Kivo::Core::Tools::PersistentData::IPersistent* persistent : PersistentDataAdmin::PersistentDatas()) {
        if (!text.empty()) text.push_back('\n');
        // Caught per value, so one that fails gets an error line in its place and the rest of the
        // dump still appears.
        try {
            text += persistent->Dump();
        } catch (const std::exception& exception) {
            text += fmt::format("Failed to dump persistent data '{0}': {1}", persistent->Key(), exception.what());
        }
    }
    return text;
}

void PersistentDataHandler::Dev_ResetAll() { PersistentDataAdmin::ResetAll(); }

}  // namespace ZuvodoRazidav::PersistentData
