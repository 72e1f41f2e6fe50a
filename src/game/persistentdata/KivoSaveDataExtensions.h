#pragma once
// The level session's two writes of the stored level record: each changes the record and sets it
// as the stored value again, so the preference entry is rewritten at once. The record must exist
// (a missing one throws NullReferenceException).

#include <memory>

#include "game/persistentdata/LevelSaveDataV2.h"
#include "kivo/core/tools/persistentdata/Persistent.h"

namespace ZuvodoRazidav::PersistentData {

class KivoSaveDataExtensions {
public:
    using StoredRecord = Kivo::Core::Tools::PersistentData::Persistent<std::shared_ptr<LevelSaveDataV2>>;

    KivoSaveDataExtensions() = delete;

    static void CollectItemPersistent(StoredRecord& saveData, const InGame::Data::LevelItemData& itemData);
    static void SetElapsedPersistent(StoredRecord& saveData, float elapsedTime);
};

}  // namespace ZuvodoRazidav::PersistentData
