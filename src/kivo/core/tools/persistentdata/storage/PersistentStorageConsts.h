#pragma once
// Where disk values live and how often they are written.

#include <string_view>

namespace Kivo::Core::Tools::PersistentData::Storage {

class PersistentStorageConsts {
public:
    // The folder of every save file, directly under the persistent-data folder.
    static constexpr std::string_view SAVE_DIRECTORY = "kivo_save";
    // Seconds of scaled game time between periodic saves.
    static constexpr int SAVE_INTERVAL_SECONDS = 150;
    // Appended to a save file's path to name its backup file.
    static constexpr std::string_view BACKUP_EXTENSION = ".bak";
    // Appended to a save file's path to name its temporary file.
    static constexpr std::string_view TEMP_EXTENSION = ".tmp";
    // Appended to a key to name its save file.
    static constexpr std::string_view FILE_EXTENSION = ".sav";
};

}  // namespace Kivo::Core::Tools::PersistentData::Storage
