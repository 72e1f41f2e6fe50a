#pragma once
// The level progress of older versions, kept under "current_level_save" only until it has been
// migrated: the level, the collected placements of the old level layout, the time played and the
// collection times. The game only reads it. Stored as a JSON object with levelId,
// collectedItemIds, elapsedTime and itemCollectionTimes (read ignoring case).

#include <string>
#include <vector>

#include "game/persistentdata/CaseInsensitiveJson.h"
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
    CaseInsensitiveJson::RequireObject(json);
    LevelSaveData read;
    CaseInsensitiveJson::Read(json, "levelId", read.levelId);
    CaseInsensitiveJson::Read(json, "collectedItemIds", read.collectedItemIds);
    CaseInsensitiveJson::Read(json, "elapsedTime", read.elapsedTime);
    if (const BasicJsonType* times = CaseInsensitiveJson::Find(json, "itemCollectionTimes"); times && times->is_object())
        for (auto it = times->begin(); it != times->end(); ++it)
            read.itemCollectionTimes.Set(it.key(), it.value().template get<int>());
    record = std::move(read);
}

}  // namespace ZuvodoRazidav::PersistentData
