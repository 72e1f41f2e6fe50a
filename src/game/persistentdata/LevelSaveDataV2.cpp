#include "game/persistentdata/LevelSaveDataV2.h"

#include <fmt/format.h>

#include "game/ingame/data/LevelItemData.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/utilities/lists/ListUtilities.h"
#include "platform/lang/InvariantText.h"

namespace ZuvodoRazidav::PersistentData {

using Kivo::Core::Logging::KivoLogger;

std::string LevelSaveDataV2::LevelId() const {
    return Platform::InvariantText::HasUpper(LevelName) ? Platform::InvariantText::ToLower(LevelName) : LevelName;
}

void LevelSaveDataV2::Add(const InGame::Data::LevelItemData& itemData) {
    const std::string id = itemData.Id().ToString();
    const std::string itemName = itemData.GetItemData() ? itemData.GetItemData()->Name() : std::string();
    if (Kivo::Core::Utilities::TypeUtilities::ListUtilities::TryAddUnique(CollectedLevelItemIds, id)) {
        CollectedItemDataNames.push_back(itemName);
        return;
    }
    KivoLogger::Error(fmt::format("Item ID '{0}' already collected in level '{1}', ", id, LevelId()) + "itemData: " +
                      itemName);
}

void LevelSaveDataV2::RemoveAt(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= CollectedLevelItemIds.size() ||
        static_cast<std::size_t>(index) >= CollectedItemDataNames.size()) {
        KivoLogger::Error(fmt::format("Index '{0}' is out of range for level '{1}'", index, LevelId()));
        return;
    }
    CollectedLevelItemIds.erase(CollectedLevelItemIds.begin() + index);
    CollectedItemDataNames.erase(CollectedItemDataNames.begin() + index);
}

}  // namespace ZuvodoRazidav::PersistentData
