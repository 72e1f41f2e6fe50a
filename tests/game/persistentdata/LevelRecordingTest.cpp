/*
 * Checks how LevelRecording adds per-level durations and item counts, completion times and a
 * running item total to the stored values. The LevelRecording calls are static and take no
 * handler, so each test calls MakeHandler first, then reads the results back through
 * LevelRecording, the handler's members or the text of Dump.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/StoredValuesTest.h"
#include "game/persistentdata/LevelRecording.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/core/tools/timetools/TimeProvider.h"

namespace GameTests {
namespace {

using namespace ZuvodoRazidav::PersistentData;

class LevelRecordingTest : public StoredValuesTest {};

TEST_F(LevelRecordingTest, TheFirstValueOfALevelStays) {
    PersistentDataHandler& data = MakeHandler();
    EXPECT_EQ(LevelRecording::GetDuration("Level01"), std::nullopt);
    EXPECT_EQ(LevelRecording::GetItemCount("Level01"), std::nullopt);
    int durationChanges = 0;
    data.LevelDuration.ValueChanged.Add([&](const auto&) { ++durationChanges; });
    LevelRecording::TryAddDuration("Level01", 95.5f);
    LevelRecording::TryAddDuration("Level01", 60.0f);
    LevelRecording::TryAddDuration("level01", 30.0f);  // another case: another level
    LevelRecording::TryAddItemCount("Level01", 12);
    LevelRecording::TryAddItemCount("Level01", 9);
    EXPECT_EQ(LevelRecording::GetDuration("Level01"), 95.5f);
    EXPECT_EQ(LevelRecording::GetDuration("level01"), 30.0f);
    EXPECT_EQ(LevelRecording::GetItemCount("Level01"), 12);
    EXPECT_EQ(LevelRecording::GetItemCount("Level02"), std::nullopt);
    EXPECT_EQ(data.LevelDuration.Value()->size(), 2u);
    // Three TryAddDuration calls give three notifications. The second, 60.0 for the already
    // present Level01, leaves the list as it was and still raises ValueChanged, so a listener must
    // not take the event as proof of a new entry.
    EXPECT_EQ(durationChanges, 3) << "an unchanged list is stored again";
}

TEST_F(LevelRecordingTest, CompletionsAndItemsGrow) {
    PersistentDataHandler& data = MakeHandler();
    LevelRecording::AddCompletionTimestamp();
    RunFrames(60, 1.0);
    LevelRecording::AddCompletionTimestamp();
    LevelRecording::IncrementItemsCollected();
    LevelRecording::IncrementItemsCollected();
    const std::int64_t now = Kivo::Core::Tools::TimeTools::TimeProvider::Now_UnixTimestampUtc();
    // RunFrames moves the clock by 60 steps of one second, so the first stamp lies exactly 60
    // below the second, and the list runs from oldest to newest.
    EXPECT_THAT(*data.LevelCompletionTimestamps.Value(), testing::ElementsAre(now - 60, now));
    EXPECT_EQ(data.TotalItemsCollected.Value(), 2);
}

TEST_F(LevelRecordingTest, ListsAreStoredInTheirJsonForm) {
    MakeHandler();
    LevelRecording::TryAddDuration("Level01", 95.5f);
    LevelRecording::TryAddItemCount("Level01", 12);
    const std::string dump = PersistentDataHandler::Dump();
    EXPECT_THAT(dump, testing::HasSubstr("level_duration:\t [\n  {\n    \"LevelID\": \"Level01\",\n    \"Duration\": 95.5\n  }\n]"));
    EXPECT_THAT(dump, testing::HasSubstr("\"ItemCount\": 12"));
}

}  // namespace
}  // namespace GameTests
