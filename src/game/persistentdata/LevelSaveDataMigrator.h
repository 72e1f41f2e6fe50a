#pragma once
// Turns a legacy level record into the current one through the level's packaged migration map
// ("Migration/<legacy level id>.json": {"levelName", "items": {old placement id: item-type
// name}}). Collected ids the map knows are kept with their item-type names; collection times and
// removed items are not carried over. The new record names the level's bundle at version 0.
//
// The legacy id comes from stored data and is joined into a packaged path, so only an id of
// letters, digits, "_" and "-" (at most 64 characters) is looked up; any other has no map. A map
// without "items" counts as no map. Main thread.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/persistentdata/LevelSaveData.h"
#include "game/persistentdata/LevelSaveDataV2.h"
#include "kivo/core/tools/OrderedDictionary.h"

namespace ZuvodoRazidav::PersistentData {

class LevelSaveDataMigrator {
public:
    LevelSaveDataMigrator() = delete;

    static constexpr std::string_view MIGRATION_FOLDER = "Migration";
    static constexpr std::size_t MAX_LEVEL_ID_LENGTH = 64;

    struct LevelMigrationData {
        std::string levelName;
        // None when the map has no table.
        std::optional<Kivo::Core::Tools::OrderedDictionary<std::string, std::string>> items;
    };

    // The new record in migratedData and true, or false (migratedData none) with the reason
    // logged.
    static bool TryMigrate(const LevelSaveData* legacySaveData, std::shared_ptr<LevelSaveDataV2>& migratedData);
    // The level's map; none when there is none, it cannot be read or it is no map.
    static std::optional<LevelMigrationData> LoadMigrationMap(std::string_view levelName);
    static std::shared_ptr<LevelSaveDataV2> Migrate(const LevelSaveData& legacySaveData,
                                                    const LevelMigrationData& migrationMap, std::string bundleName);

    // Whether the id may name a packaged map file.
    static bool IsSafeLevelId(std::string_view levelId);
};

}  // namespace ZuvodoRazidav::PersistentData
