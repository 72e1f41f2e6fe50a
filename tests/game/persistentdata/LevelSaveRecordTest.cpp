/*
 * Exercises the save record of a level in progress: its JSON form, its rules for adding and
 * removing collected items, its rewriting through a Persistent value, and its creation from a
 * legacy record. Items are built by Placement and share one ItemData, so only their ids differ.
 * The migration tests first write map files with PutMap into the read-only data folder that
 * MakeOptions sets up, then call TryMigrate and look at both the resulting record and the logged
 * lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

#include "game/ModelTest.h"
#include "game/ingame/data/ItemData.h"
#include "game/ingame/data/LevelItemData.h"
#include "game/persistentdata/KivoSaveDataExtensions.h"
#include "game/persistentdata/LevelSaveDataMigrator.h"
#include "game/persistentdata/LevelSaveDataV2.h"
#include "kivo/core/tools/persistentdata/Persistent.h"
#include "kivo/core/tools/persistentdata/SerializationUtility.h"
#include "platform/storage/PlayerPrefs.h"

namespace GameTests {
namespace {

using namespace ZuvodoRazidav::PersistentData;
using ZuvodoRazidav::InGame::Data::ItemData;
using ZuvodoRazidav::InGame::Data::LevelItemData;
using ZuvodoRazidav::InGame::Data::SimpleGuid;
using Record = std::shared_ptr<LevelSaveDataV2>;
using Serialization = Kivo::Core::Tools::PersistentData::SerializationUtility<Record>;

// Only the last of the 16 id bytes is set, so two calls with the same number give placements with
// equal ids. The tests use this to collect one item twice and to recompute an expected id string.
LevelItemData Placement(std::uint8_t id, const std::shared_ptr<ItemData>& item) {
    std::array<std::uint8_t, 16> bytes{};
    bytes[15] = id;
    return LevelItemData(item, {}, 0, false, SimpleGuid(bytes), {}, false, 0, {1, 1}, nullptr);
}

class LevelSaveRecordTest : public ModelTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = ModelTest::MakeOptions();
        // Must be the same folder that PutMap writes below, otherwise the migrator would find none
        // of the maps.
        options.readOnlyDataPath = TempDir() / "readonly";
        return options;
    }

    // The file name is the level id plus ".json", which is how a map is matched to a legacy
    // record. The text is written unchecked, so a test can also store broken JSON.
    void PutMap(const std::string& levelId, const std::string& json) {
        const auto folder = TempDir() / "readonly" / "Migration";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (levelId + ".json")) << json;
    }

    std::shared_ptr<ItemData> shell = std::make_shared<ItemData>("Shell", ItemData::Fields{});
};

TEST_F(LevelSaveRecordTest, RecordRoundTripsAndTheReadingConstructorHasNoCollectionTimes) {
    auto record = std::make_shared<LevelSaveDataV2>("Beach01", "beach01_v2");
    record->Add(Placement(1, shell));
    record->RemovedItemIds = {"r1"};
    record->ElapsedTime = 12.5f;
    record->ItemCollectionTimes->Set("b", 4);
    record->ItemCollectionTimes->Set("a", 9);
    const std::string text = Serialization::GetSerializer()(record);
    // LevelId is derived from LevelName, so it is not written; a stored copy could disagree with
    // the name.
    EXPECT_EQ(text.find("LevelId"), std::string::npos);
    const Record back = Serialization::GetDeserializer()(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->LevelName, "Beach01");
    EXPECT_EQ(back->LevelBundleName, "beach01_v2");
    EXPECT_EQ(back->CollectedLevelItemIds, record->CollectedLevelItemIds);
    EXPECT_THAT(back->CollectedItemDataNames, testing::ElementsAre("Shell"));
    EXPECT_THAT(back->RemovedItemIds, testing::ElementsAre("r1"));
    EXPECT_EQ(back->ElapsedTime, 12.5f);
    ASSERT_TRUE(back->ItemCollectionTimes);
    // "b" was set before "a" and still comes first after reading: the keys keep their insertion
    // order and are not sorted.
    EXPECT_EQ(back->ItemCollectionTimes->Keys()[0], "b");
    EXPECT_EQ(back->ItemCollectionTimes->Get("a"), 9);

    // A default record comes back without a collection-times object, unlike one built from a name
    // and a bundle. Code that reads a stored record has to check the pointer before using it.
    const Record empty = Serialization::GetDeserializer()(Serialization::GetSerializer()(std::make_shared<LevelSaveDataV2>()));
    EXPECT_FALSE(empty->ItemCollectionTimes);
    EXPECT_TRUE(empty->LevelName.empty());
    // A missing record is stored as the JSON word null and read back as a null pointer, so "no
    // save" survives the round trip as well.
    EXPECT_EQ(Serialization::GetSerializer()(nullptr), "null");
    EXPECT_EQ(Serialization::GetDeserializer()("null"), nullptr);
}

TEST_F(LevelSaveRecordTest, TheRecordsOwnWriterGivesTheJsonPackagesText) {
    std::vector<Record> records;
    records.push_back(std::make_shared<LevelSaveDataV2>());
    records.push_back(std::make_shared<LevelSaveDataV2>("Beach01", "beach01_v2"));
    auto full = std::make_shared<LevelSaveDataV2>("Beach01", "beach01_v2");
    for (std::uint8_t i = 1; i <= 3; ++i) full->Add(Placement(i, shell));
    full->RemovedItemIds = {"r1", "r2"};
    full->ItemCollectionTimes->Set("03020100", 7);
    full->ItemCollectionTimes->Set("00000001", -2);
    records.push_back(full);
    // Number formatting is where two writers differ most easily: a zero, a whole number, an exact
    // fraction, 0.1f, which has no exact binary form, and values up to nearly the largest float.
    // Each must give the same characters as the JSON package.
    for (float elapsed : {0.0f, 83.0f, 12.5f, 0.1f, 1e20f, 3.4e38f}) {
        auto timed = std::make_shared<LevelSaveDataV2>(*full);
        timed->ElapsedTime = elapsed;
        records.push_back(timed);
    }
    // Mixes non-ASCII letters, which are valid UTF-8, with a quote, a line break, a backslash, a
    // tab and the control character 0x7f, so the escaping of both writers is compared too.
    auto escaped = std::make_shared<LevelSaveDataV2>("Çay \"ocağı\"\n", "b\\v1");
    escaped->CollectedItemDataNames = {"tab\tname", "\x7f"};
    records.push_back(escaped);
    for (const Record& record : records) {
        Kivo::Core::Tools::PersistentData::StoredJson json = record;
        EXPECT_EQ(LevelSaveDataV2::ToStoredText(record), json.dump(2));
        EXPECT_EQ(Serialization::GetSerializer()(record), json.dump(2));
    }
    // The byte 0xff cannot occur in UTF-8. The record's own writer has to throw here as well,
    // instead of producing text that the reader could not take back.
    auto invalid = std::make_shared<LevelSaveDataV2>("\xff", "");
    EXPECT_ANY_THROW(LevelSaveDataV2::ToStoredText(invalid)) << "the JSON package refuses what is not UTF-8";
}

TEST_F(LevelSaveRecordTest, MembersAreReadIgnoringCaseAndUnknownOnesSkipped) {
    const Record record = Serialization::GetDeserializer()(
        R"({"levelname": "Forest", "COLLECTEDLEVELITEMIDS": ["x"], "collectedItemDataNames": ["Star"], "elapsedtime": 3,
            "Extra": 1, "itemcollectiontimes": {"x": 2}})");
    EXPECT_EQ(record->LevelName, "Forest");
    EXPECT_THAT(record->CollectedLevelItemIds, testing::ElementsAre("x"));
    // The JSON holds the integer 3, which is accepted for the float member. RemovedItemIds is
    // absent from the text and is simply left empty.
    EXPECT_EQ(record->ElapsedTime, 3.0f);
    EXPECT_TRUE(record->RemovedItemIds.empty());
    EXPECT_EQ(record->ItemCollectionTimes->Get("x"), 2);
}

TEST_F(LevelSaveRecordTest, LevelIdIsTheLowerCaseName) {
    EXPECT_EQ(LevelSaveDataV2("Beach01", "").LevelId(), "beach01");
    EXPECT_EQ(LevelSaveDataV2("beach01", "").LevelId(), "beach01");
    // Lower-casing has to work on whole characters: a conversion limited to ASCII would leave the
    // first letter of this name unchanged.
    EXPECT_EQ(LevelSaveDataV2("ÄPFEL", "").LevelId(), "äpfel");
}

TEST_F(LevelSaveRecordTest, AddingTwiceKeepsOneEntryAndLogsOnce) {
    LevelSaveDataV2 record("Beach01", "b");
    record.Add(Placement(1, shell));
    record.Add(Placement(1, shell));
    // The second Add is refused as a whole. Ids and data names are parallel lists, so adding to
    // just one of them would pair later ids with the wrong names.
    EXPECT_EQ(record.CollectedLevelItemIds.size(), 1u);
    EXPECT_EQ(record.CollectedItemDataNames.size(), 1u);
    EXPECT_THAT(console.ErrorTexts(),
                testing::ElementsAre(testing::HasSubstr("Item ID '" + Placement(1, shell).Id().ToString() +
                                                        "' already collected in level 'beach01', itemData: Shell")));
}

TEST_F(LevelSaveRecordTest, RemoveAtOutOfRangeChangesNothing) {
    LevelSaveDataV2 record("L", "b");
    record.Add(Placement(1, shell));
    record.Add(Placement(2, shell));
    // With two entries the valid indices are 0 and 1, so -1 and 2 are the nearest values outside
    // on either side. Each logs an error and returns without throwing.
    record.RemoveAt(-1);
    record.RemoveAt(2);
    EXPECT_EQ(record.CollectedLevelItemIds.size(), 2u);
    EXPECT_THAT(console.ErrorTexts(), testing::ElementsAre(testing::HasSubstr("Index '-1' is out of range for level 'l'"),
                                                           testing::HasSubstr("Index '2' is out of range for level 'l'")));
    record.RemoveAt(0);
    EXPECT_THAT(record.CollectedLevelItemIds, testing::ElementsAre(Placement(2, shell).Id().ToString()));
    EXPECT_EQ(record.CollectedItemDataNames.size(), 1u);
}

TEST_F(LevelSaveRecordTest, PersistentWritesRewriteThePreferenceEntryAtOnce) {
    Kivo::Core::Tools::PersistentData::Persistent<Record> stored("current_level_save_v2", nullptr);
    // The stored value is still null, and collecting into it throws instead of creating a record.
    // This runs before the listener is added, so it plays no part in the count below.
    EXPECT_THROW(KivoSaveDataExtensions::CollectItemPersistent(stored, Placement(1, shell)), Platform::NullReferenceException);
    int changes = 0;
    stored.ValueChanged.Add([&](const Record&) { ++changes; });
    stored.SetValue(std::make_shared<LevelSaveDataV2>("Beach01", "beach01_v1"));
    KivoSaveDataExtensions::CollectItemPersistent(stored, Placement(1, shell));
    KivoSaveDataExtensions::SetElapsedPersistent(stored, 42.0f);
    // One change each for SetValue, the collected item and the elapsed time. The last two alter
    // the record inside the stored value and still have to notify.
    EXPECT_EQ(changes, 3);
    // Reads the preference entry directly, past the Persistent object, to show that the edits
    // reached the stored text and not just the record in memory.
    const Record onDisk = Serialization::GetDeserializer()(Platform::PlayerPrefs::GetString("current_level_save_v2"));
    EXPECT_EQ(onDisk->CollectedLevelItemIds.size(), 1u);
    EXPECT_EQ(onDisk->ElapsedTime, 42.0f);
}

TEST_F(LevelSaveRecordTest, MigrationKeepsMappedIdsAndNamesTheVersionZeroBundle) {
    PutMap("Old_Beach", R"({"levelName": "Old Beach", "items": {"A": "Shell", "C": "Star"}})");
    LevelSaveData legacy("Old_Beach");
    legacy.collectedItemIds = {"A", "B", "C"};
    legacy.elapsedTime = 77;
    legacy.itemCollectionTimes.Set("A", 3);
    Record migrated;
    ASSERT_TRUE(LevelSaveDataMigrator::TryMigrate(&legacy, migrated));
    // B has no entry in the map, so its id is dropped with a log line, while A and C keep their
    // order and take their data names from the map.
    EXPECT_THAT(migrated->CollectedLevelItemIds, testing::ElementsAre("A", "C"));
    EXPECT_THAT(migrated->CollectedItemDataNames, testing::ElementsAre("Shell", "Star"));
    EXPECT_EQ(migrated->ElapsedTime, 77);
    EXPECT_EQ(migrated->LevelName, "Old_Beach");
    EXPECT_EQ(migrated->LevelBundleName, "old_beach_v0");
    // The legacy time for A is not carried over: a migrated record has no collection times.
    EXPECT_FALSE(migrated->ItemCollectionTimes);
    EXPECT_TRUE(migrated->RemovedItemIds.empty());
    EXPECT_THAT(ConsoleLines("No mapping found"),
                testing::ElementsAre(testing::HasSubstr(
                    "No mapping found for level item ID 'B' during migration. This item will be skipped.")));
    EXPECT_THAT(LogLines("Successfully migrated"),
                testing::ElementsAre(testing::HasSubstr(
                    "Successfully migrated save data for level 'Old_Beach' with 2 collected items.")));
}

TEST_F(LevelSaveRecordTest, NoUsableMapMeansNoMigration) {
    PutMap("NoItems", R"({"levelName": "x"})");
    PutMap("NullItems", R"({"levelName": "x", "items": null})");
    PutMap("Broken", R"({"items": )");
    PutMap("WrongKind", R"({"items": [1, 2]})");
    // Besides missing, incomplete and malformed maps, the list has an id whose path leads back to
    // the NoItems file and an id of 65 characters. They all have to end the same way, without a
    // record.
    for (const std::string& id : std::vector<std::string>{"Missing", "NoItems", "NullItems", "Broken", "WrongKind", "../Migration/NoItems",
                                 std::string(65, 'a')}) {
        LevelSaveData legacy(id);
        legacy.collectedItemIds = {"A"};
        // Starts as a real record, so the null check below proves that a failed migration clears
        // its output.
        Record migrated = std::make_shared<LevelSaveDataV2>();
        EXPECT_FALSE(LevelSaveDataMigrator::TryMigrate(&legacy, migrated)) << id;
        EXPECT_EQ(migrated, nullptr);
        // The opening quote in the search text keeps 'NoItems' from also matching the line logged
        // for '../Migration/NoItems', so each id finds exactly one line.
        EXPECT_THAT(ConsoleLines("No migration map found for level '" + id + "'. Legacy progress will be lost."),
                    testing::SizeIs(1))
            << id;
    }
    EXPECT_THAT(ConsoleLines("Failed to parse migration map JSON: "), testing::SizeIs(2));
    Record none;
    EXPECT_FALSE(LevelSaveDataMigrator::TryMigrate(nullptr, none));
    // A legacy record without a level id counts as no legacy data, just like a null pointer; that
    // is why the line below appears twice.
    LevelSaveData unnamed;
    EXPECT_FALSE(LevelSaveDataMigrator::TryMigrate(&unnamed, none));
    EXPECT_THAT(LogLines("No legacy save data to migrate."), testing::SizeIs(2));
}

}  // namespace
}  // namespace GameTests
