#pragma once
// The records of the level history: a level's first play time and its collectible count then.
// Stored as JSON objects {"LevelID", "Duration"} and {"LevelID", "ItemCount"}. A level id is the
// level asset's name as the session knows it, compared exactly.

#include <concepts>
#include <string>

#include "kivo/core/tools/persistentdata/PersistentRecord.h"

namespace ZuvodoRazidav::PersistentData {

// A record of the level history: it names its level.
template <typename T>
concept ILevelRecordingData = requires(const T& record) {
    { record.LevelID } -> std::convertible_to<const std::string&>;
};

struct LevelDurationData {
    std::string LevelID;
    float Duration = 0;
};
KIVO_PERSISTENT_RECORD(LevelDurationData, LevelID, Duration)

struct LevelItemCountData {
    std::string LevelID;
    int ItemCount = 0;
};
KIVO_PERSISTENT_RECORD(LevelItemCountData, LevelID, ItemCount)

}  // namespace ZuvodoRazidav::PersistentData
