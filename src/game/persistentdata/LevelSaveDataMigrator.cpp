/*
 * Converts old level progress in three stages: check that there is a record, load the packaged map
 * for its level, then translate the collected ids through that map. Failures while loading are
 * logged or reported as no map, and they end the migration without a new record. Ids the map lacks
 * are dropped one by one and do not stop the rest.
 */
#include "game/persistentdata/LevelSaveDataMigrator.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>

#include "game/assetbundles/AssetBundleAdmin.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/StreamingAssetsHelper.h"
#include "platform/app/Application.h"

namespace ZuvodoRazidav::PersistentData {

using Kivo::Core::Logging::KivoLogger;

// The ranges are spelled out so that the result does not depend on the locale. "level_12" passes,
// while "a/b", "a.b" and an empty id do not, so an accepted id can neither leave the migration
// folder nor change the extension.
bool LevelSaveDataMigrator::IsSafeLevelId(std::string_view levelId) {
    return !levelId.empty() && levelId.size() <= MAX_LEVEL_ID_LENGTH &&
           std::all_of(levelId.begin(), levelId.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '-';
           });
}

bool LevelSaveDataMigrator::TryMigrate(const LevelSaveData* legacySaveData,
                                       std::shared_ptr<LevelSaveDataV2>& migratedData) {
    // Cleared first, so a false return never leaves the caller with an earlier record.
    migratedData = nullptr;
    if (!legacySaveData || legacySaveData->levelId.empty()) {
        KivoLogger::Info("No legacy save data to migrate.");
        return false;
    }
    const std::string& levelId = legacySaveData->levelId;
    const std::optional<LevelMigrationData> map = LoadMigrationMap(levelId);
    // A map whose table is present but empty passes this test; the migration then succeeds with no
    // collected items.
    if (!map || !map->items) {
        KivoLogger::Warning("No migration map found for level '" + levelId + "'. Legacy progress will be lost.");
        return false;
    }
    migratedData = Migrate(*legacySaveData, *map, AssetBundles::AssetBundleAdmin::GetLevelBundleInfo(levelId, 0).BundleName);
    KivoLogger::Info("Successfully migrated save data for level '" + levelId + "' " +
                     fmt::format("with {0} collected items.", migratedData->CollectedLevelItemIds.size()));
    return true;
}

std::optional<LevelSaveDataMigrator::LevelMigrationData> LevelSaveDataMigrator::LoadMigrationMap(
    std::string_view levelName) {
    // This test must come before the path is built, since the id becomes part of a file name.
    if (!IsSafeLevelId(levelName)) return std::nullopt;
    const std::string path = Platform::Application::StreamingAssetsPath() + "/" + std::string(MIGRATION_FOLDER) + "/" +
                             std::string(levelName) + ".json";
    using Kivo::Core::Tools::StreamingAssetsHelper;
    // A level without a map file is an ordinary case and returns quietly; a file that exists but
    // yields no text is logged as an error.
    if (!StreamingAssetsHelper::FileExists(path)) return std::nullopt;
    const auto text = StreamingAssetsHelper::LoadTextFile(path);
    if (!text.HasValue() || text.Value().empty()) {
        KivoLogger::Error("Failed to load migration map from: " + path);
        return std::nullopt;
    }
    try {
        const nlohmann::json json = nlohmann::json::parse(text.Value());
        // Thrown by hand so that a wrong shape ends in the same handler as a syntax error: logged,
        // with no map returned.
        if (!json.is_object()) throw nlohmann::json::type_error::create(302, "a migration map must be an object", &json);
        LevelMigrationData map;
        // A missing or non-text name is tolerated and stays empty, as the migration takes the
        // level's name from the legacy record.
        if (const auto name = json.find("levelName"); name != json.end() && name->is_string()) map.levelName = *name;
        if (const auto items = json.find("items"); items != json.end() && !items->is_null()) {
            if (!items->is_object()) throw nlohmann::json::type_error::create(302, "'items' must be an object", &*items);
            Kivo::Core::Tools::OrderedDictionary<std::string, std::string> table;
            // A single value that is not text makes get throw, which rejects the whole map and not
            // just that entry. The table is filled in nlohmann's sorted key order, not the order
            // in the file.
            for (auto it = items->begin(); it != items->end(); ++it) table.Set(it.key(), it.value().get<std::string>());
            map.items = std::move(table);
        }
        return map;
    } catch (const nlohmann::json::exception& error) {
        KivoLogger::Error(std::string("Failed to parse migration map JSON: ") + error.what());
        return std::nullopt;
    }
}

std::shared_ptr<LevelSaveDataV2> LevelSaveDataMigrator::Migrate(const LevelSaveData& legacySaveData,
                                                                const LevelMigrationData& migrationMap,
                                                                std::string bundleName) {
    auto record = std::make_shared<LevelSaveDataV2>();
    record->LevelName = legacySaveData.levelId;
    record->LevelBundleName = std::move(bundleName);
    record->ElapsedTime = legacySaveData.elapsedTime;
    for (const std::string& id : legacySaveData.collectedItemIds) {
        std::string itemName;
        // The id and its name are appended together, so the two lists keep equal lengths and
        // matching indexes. With collected ids a, b, c and a map that knows a and c, both lists
        // end with two entries.
        if (migrationMap.items && migrationMap.items->TryGetValue(id, itemName)) {
            record->CollectedLevelItemIds.push_back(id);
            record->CollectedItemDataNames.push_back(std::move(itemName));
        } else {
            KivoLogger::Warning("No mapping found for level item ID '" + id +
                                "' during migration. This item will be skipped.");
        }
    }
    return record;
}

}  // namespace ZuvodoRazidav::PersistentData
