#pragma once
// The level progress of older versions, kept under "current_level_save" only until it has been
// migrated: the level, the collected placements of the old level layout, the time played and the
// collection times. The game only reads it. Stored as a JSON object with levelId,
// collectedItemIds, elapsedTime and itemCollectionTimes (read ignoring case).

#include <string>
#include <vector>

#include "game/persistentdata/StoredRecordJson.h"
#include "kivo/core/tools/OrderedDictionary.h"

namespace ZuvodoRazidav::PersistentData {

class LevelSaveData {
public:
    LevelSaveData() = default;
    explicit LevelSaveData(std::string levelId) : levelId(std::move(levelId)) {}

    std::string levelId;
    std::vector<std::string> collectedItemIds;
    float elapsedTime = 0;
    Kivo::Core::Tools::OrderedDictionary<std::string, int> itemCollectionTimes;
};

template <typename BasicJsonType, std::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>
void to_json(BasicJsonType& json, const LevelSaveData& record) {
    json = BasicJsonType::object();
    json["levelId"] = record.levelId.empty() ? BasicJsonType(nullptr) : BasicJsonType(record.levelId);
    json["collectedItemIds"] = record.collectedItemIds;
    json["elapsedTime"] = record.elapsedTime;
    BasicJsonType& times = json["itemCollectionTimes"];
    times = BasicJsonType::object();
    for (const auto& [id, seconds] : record.itemCollectionTimes) times[id] = seconds;
}

template <typename BasicJsonType, std::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>
void from_json(const BasicJsonType& json, LevelSaveData& record) {
    using namespace Kivo::Core::Tools::PersistentData;
    const RecordReader::Json plain = StoredRecordJson::Plain(json);
    LevelSaveData read;
    RecordReader::ReadMember(plain, "levelId", read.levelId);
    RecordReader::ReadMember(plain, "collectedItemIds", read.collectedItemIds);
    RecordReader::ReadMember(plain, "elapsedTime", read.elapsedTime);
    if (const BasicJsonType* times = StoredRecordJson::FindOrdered(json, "itemCollectionTimes"); times && !times->is_null())
        read.itemCollectionTimes = StoredRecordJson::ReadCounts(*times);
    record = std::move(read);
}

}  // namespace ZuvodoRazidav::PersistentData
