#pragma once
// A small history of the player's levels in four stored values: each level's first play time and
// collectible count, every completion's time, and the items collected in all. The first value
// recorded for a level stays for good. Every change goes through one edit of its stored value, so
// its change events fire even when nothing was added. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/persistentdata/LevelRecordingData.h"
#include "kivo/core/tools/persistentdata/Persistent.h"

namespace ZuvodoRazidav::PersistentData {

class LevelRecording {
public:
    template <typename T>
    using StoredList = Kivo::Core::Tools::PersistentData::Persistent<std::shared_ptr<std::vector<T>>>;

    LevelRecording() = delete;

    static std::optional<float> GetDuration(std::string_view levelId);
    static std::optional<int> GetItemCount(std::string_view levelId);
    static void TryAddDuration(const std::string& levelId, float duration);
    static void TryAddItemCount(const std::string& levelId, int itemCount);
    // Now, in Unix seconds, appended to "level_completion_timestamps".
    static void AddCompletionTimestamp();
    static void IncrementItemsCollected();

    // The selector's value of the first record of that level; none without one.
    template <ILevelRecordingData TRecord, typename TValue, typename Selector>
    static std::optional<TValue> GetValue(StoredList<TRecord>& list, std::string_view levelId, Selector selector) {
        const auto& records = list.Value();
        if (!records) return std::nullopt;
        for (const TRecord& record : *records)
            if (record.LevelID == levelId) return selector(record);
        return std::nullopt;
    }

    // Appends the factory's record unless its level has one already; stores the list either way.
    template <ILevelRecordingData TRecord>
    static void TryAdd(StoredList<TRecord>& list, TRecord (*factory)(const std::string&, double),
                       const std::string& levelId, double value) {
        list.Edit([&](std::shared_ptr<std::vector<TRecord>>& records) {
            records = records ? std::make_shared<std::vector<TRecord>>(*records)
                              : std::make_shared<std::vector<TRecord>>();
            TRecord record = factory(levelId, value);
            for (const TRecord& existing : *records)
                if (existing.LevelID == record.LevelID) return;
            records->push_back(std::move(record));
        });
    }
};

}  // namespace ZuvodoRazidav::PersistentData
