/*
 * Changes a stored level record in two steps: fetch the shared record or throw, then alter it and
 * hand it back through SetValue.
 */
#include "game/persistentdata/KivoSaveDataExtensions.h"

#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::PersistentData {

namespace {
// Throws before anything is changed, so a missing record never leads to a write.
std::shared_ptr<LevelSaveDataV2> Existing(KivoSaveDataExtensions::StoredRecord& saveData) {
    std::shared_ptr<LevelSaveDataV2> record = saveData.Value();
    if (!record) throw Platform::NullReferenceException("No level record is stored under '" + saveData.Key() + "'.");
    return record;
}
}  // namespace

void KivoSaveDataExtensions::CollectItemPersistent(StoredRecord& saveData, const InGame::Data::LevelItemData& itemData) {
    std::shared_ptr<LevelSaveDataV2> record = Existing(saveData);
    record->Add(itemData);
    // The record was altered in place through its shared pointer; this call is what gets it
    // stored.
    saveData.SetValue(std::move(record));
}

void KivoSaveDataExtensions::SetElapsedPersistent(StoredRecord& saveData, float elapsedTime) {
    std::shared_ptr<LevelSaveDataV2> record = Existing(saveData);
    record->ElapsedTime = elapsedTime;
    saveData.SetValue(std::move(record));
}

}  // namespace ZuvodoRazidav::PersistentData
