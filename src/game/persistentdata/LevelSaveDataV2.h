#pragma once
// The saved progress of the level in play: which level and bundle, the collected placements (by
// id and, at the same index, by item-type name), the placements the item reduction removed, the
// time played and when each item was collected. Held by a stored value as a shared record; each
// change is stored by setting the same record again.
//
// Stored as a JSON object with LevelName, LevelBundleName, CollectedLevelItemIds,
// CollectedItemDataNames, RemovedItemIds, ElapsedTime and ItemCollectionTimes (an object, or null
// when the record has none); LevelId is never written. An empty level or bundle name stands for
// none and is written null. Reading matches members ignoring case, keeps the () constructor's
// values for absent members and skips unknown ones. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/persistentdata/StoredRecordJson.h"
#include "kivo/core/tools/OrderedDictionary.h"
#include "kivo/core/tools/persistentdata/SerializationUtility.h"

namespace ZuvodoRazidav::InGame::Data {
class LevelItemData;
}

namespace ZuvodoRazidav::PersistentData {

class LevelSaveDataV2 {
public:
    using CollectionTimes = Kivo::Core::Tools::OrderedDictionary<std::string, int>;

    // As a record read from JSON starts: empty lists, no names, no collection times.
    LevelSaveDataV2() = default;
    // A level started anew: empty lists and collection times.
    LevelSaveDataV2(std::string levelId, std::string levelBundleName)
        : LevelName(std::move(levelId)), LevelBundleName(std::move(levelBundleName)), ItemCollectionTimes(CollectionTimes()) {}

    std::string LevelName;
    std::string LevelBundleName;
    std::vector<std::string> CollectedLevelItemIds;
    std::vector<std::string> CollectedItemDataNames;
    std::vector<std::string> RemovedItemIds;
    float ElapsedTime = 0;
    std::optional<CollectionTimes> ItemCollectionTimes;

    // LevelName lower-cased (unchanged when it has no upper-case letter).
    std::string LevelId() const;

    // Appends the placement's id and its item type's name unless the id is already there (then
    // an error is logged and nothing changes).
    void Add(const InGame::Data::LevelItemData& itemData);
    // Removes the entry at index from both lists; out of range: an error, nothing changes.
    void RemoveAt(int index);

    // The stored text of a record (none: "null"), the JSON package's indented form, written
    // without building its document first: the record is rewritten at every collected item.
    static std::string ToStoredText(const std::shared_ptr<LevelSaveDataV2>& record);
    static std::shared_ptr<LevelSaveDataV2> FromStoredText(const std::string& text);
};

template <typename BasicJsonType, std::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>
void to_json(BasicJsonType& json, const LevelSaveDataV2& record) {
    const auto name = [](const std::string& text) { return text.empty() ? BasicJsonType(nullptr) : BasicJsonType(text); };
    json = BasicJsonType::object();
    json["LevelName"] = name(record.LevelName);
    json["LevelBundleName"] = name(record.LevelBundleName);
    json["CollectedLevelItemIds"] = record.CollectedLevelItemIds;
    json["CollectedItemDataNames"] = record.CollectedItemDataNames;
    json["RemovedItemIds"] = record.RemovedItemIds;
    json["ElapsedTime"] = record.ElapsedTime;
    BasicJsonType& times = json["ItemCollectionTimes"];
    if (record.ItemCollectionTimes) {
        times = BasicJsonType::object();
        for (const auto& [id, seconds] : *record.ItemCollectionTimes) times[id] = seconds;
    }
}

template <typename BasicJsonType, std::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>
void from_json(const BasicJsonType& json, LevelSaveDataV2& record) {
    using namespace Kivo::Core::Tools::PersistentData;
    const RecordReader::Json plain = StoredRecordJson::Plain(json);
    LevelSaveDataV2 read;
    RecordReader::ReadMember(plain, "LevelName", read.LevelName);
    RecordReader::ReadMember(plain, "LevelBundleName", read.LevelBundleName);
    RecordReader::ReadMember(plain, "CollectedLevelItemIds", read.CollectedLevelItemIds);
    RecordReader::ReadMember(plain, "CollectedItemDataNames", read.CollectedItemDataNames);
    RecordReader::ReadMember(plain, "RemovedItemIds", read.RemovedItemIds);
    RecordReader::ReadMember(plain, "ElapsedTime", read.ElapsedTime);
    if (const BasicJsonType* times = StoredRecordJson::FindOrdered(json, "ItemCollectionTimes"); times && !times->is_null())
        read.ItemCollectionTimes = StoredRecordJson::ReadCounts(*times);
    record = std::move(read);
}

}  // namespace ZuvodoRazidav::PersistentData

// The level record's stored text comes from its own writer (above); reading goes through the JSON
// package as for every record.
template <>
class Kivo::Core::Tools::PersistentData::SerializationUtility<std::shared_ptr<ZuvodoRazidav::PersistentData::LevelSaveDataV2>> {
public:
    using Record = std::shared_ptr<ZuvodoRazidav::PersistentData::LevelSaveDataV2>;
    using Serializer = std::function<std::string(const Record& value)>;
    using Deserializer = std::function<Record(const std::string& text)>;

    static Serializer GetSerializer(Serializer customSerializer = nullptr) {
        return customSerializer ? customSerializer : Serializer(&ZuvodoRazidav::PersistentData::LevelSaveDataV2::ToStoredText);
    }
    static Deserializer GetDeserializer(Deserializer customDeserializer = nullptr) {
        return customDeserializer ? customDeserializer
                                  : Deserializer(&ZuvodoRazidav::PersistentData::LevelSaveDataV2::FromStoredText);
    }
};
