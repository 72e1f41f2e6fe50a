/*
 * Reads and extends the level history kept in the game's stored values. The level-specific calls
 * pair a stored list with a selector or a record factory and leave the searching and appending to
 * the shared templates, while the timestamp and the running total are edited directly.
 */
#include "game/persistentdata/LevelRecording.h"

#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::PersistentData {

namespace {
// Fetched anew on each call and not cached; calling before the handler exists throws.
PersistentDataHandler& Data() {
    PersistentDataHandler* handler = Main::Game::PersistentDataHandler();
    if (!handler) throw Platform::NullReferenceException("The game's stored values are not made yet.");
    return *handler;
}

LevelDurationData MakeDuration(const std::string& levelId, double duration) {
    return {levelId, static_cast<float>(duration)};
}
// Both factories take a double so that they fit TryAdd's one signature. An int passes through
// double and back unchanged, as does a float in the factory above.
LevelItemCountData MakeItemCount(const std::string& levelId, double count) {
    return {levelId, static_cast<int>(count)};
}
}  // namespace

std::optional<float> LevelRecording::GetDuration(std::string_view levelId) {
    return GetValue<LevelDurationData, float>(Data().LevelDuration, levelId,
                                              [](const LevelDurationData& record) { return record.Duration; });
}

std::optional<int> LevelRecording::GetItemCount(std::string_view levelId) {
    return GetValue<LevelItemCountData, int>(Data().LevelItemCount, levelId,
                                             [](const LevelItemCountData& record) { return record.ItemCount; });
}

// If a level already has 42.5 recorded, adding 30 leaves 42.5 in place.
void LevelRecording::TryAddDuration(const std::string& levelId, float duration) {
    TryAdd<LevelDurationData>(Data().LevelDuration, &MakeDuration, levelId, duration);
}

void LevelRecording::TryAddItemCount(const std::string& levelId, int itemCount) {
    TryAdd<LevelItemCountData>(Data().LevelItemCount, &MakeItemCount, levelId, itemCount);
}

void LevelRecording::AddCompletionTimestamp() {
    const std::int64_t now = Kivo::Core::Tools::TimeTools::TimeProvider::Now_UnixTimestampUtc();
    Data().LevelCompletionTimestamps.Edit(now, [](std::shared_ptr<std::vector<std::int64_t>>& timestamps, std::int64_t time) {
        // The list is copied before the append, so whoever still holds the previous list sees it
        // unchanged. A value with no list yet starts from an empty one.
        timestamps = timestamps ? std::make_shared<std::vector<std::int64_t>>(*timestamps)
                                : std::make_shared<std::vector<std::int64_t>>();
        timestamps->push_back(time);
    });
}

void LevelRecording::IncrementItemsCollected() {
    Data().TotalItemsCollected.Edit([](int& total) { ++total; });
}

}  // namespace ZuvodoRazidav::PersistentData
