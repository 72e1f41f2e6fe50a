#pragma once
// The save files of disk values, for every value type alike: their paths, the crash-safe writer
// and the save's failure report.
//
// A key K has, in the folder "kivo_save" of the persistent-data folder, the save file "K.sav", its
// backup "K.sav.bak" (the save file as it stood before the last completed write that found one)
// and its temporary file "K.sav.tmp" (the new text during a write; never read). Each holds exactly
// the value's text, UTF-8 without a byte-order mark, unless the text itself begins with bytes that
// would be read as one: then a UTF-8 mark goes first, so that it loads back whole.

#include <exception>
#include <source_location>
#include <string>
#include <string_view>

#include "kivo/core/logging/DomainLogger.h"
#include "platform/task/Task.h"

namespace Kivo::Core::Tools::PersistentData::Containers {

class SaveFiles {
public:
    // Domain "DiskContainer": the lines of the disk containers and of their saves.
    static const Logging::DomainLogger& Logger();

    // The save file of the key; the persistent-data folder is asked anew on every call (main
    // thread). Throws InvalidOperationException when there is no persistent-data folder and
    // ArgumentException for a key that is not a plain file name ("." or "..", or holding '/' or a
    // NUL character), so that no key can reach outside the save folder.
    static std::string FilePath(std::string_view key);
    static std::string BackupPath(std::string_view filePath);
    static std::string TempPath(std::string_view filePath);

    // Replaces the save file with text, keeping the previous save file as the backup:
    //   1. creates the save file's folder, with its parents, when it is missing;
    //   2. deletes a temporary file left over (logging "Cleaned up existing temp file: <path>");
    //   3. writes text (ByteOrderMark::EncodeText) to the temporary file and syncs it to the disk;
    //   4. when a save file exists: deletes an old backup, then moves the save file to the backup;
    //   5. moves the temporary file to the save file;
    //   6. syncs the folder, so the moves survive a power loss.
    // Moves never replace a file. The first failing step throws and ends the write. Any thread.
    static void WriteSaveFiles(const std::string& filePath, const std::string& tempPath,
                               const std::string& backupPath, const std::string& text);

    // Runs WriteSaveFiles on a thread-pool worker and goes on on the main thread (at its next
    // Update) whether it succeeded or failed; a failure is rethrown there.
    static Platform::Task<> WriteInBackground(std::string filePath, std::string tempPath, std::string backupPath,
                                              std::string text);

    // After a failed save, on the main thread: the error "Failed to save disk persistent '<key>' to
    // <filePath>" with the failure and the save's caller, then the removal of the temporary file,
    // whose own failure is swallowed.
    static void ReportFailedSave(std::string_view key, const std::string& filePath, const std::string& tempPath,
                                 const std::exception_ptr& failure, const std::source_location& caller);
};

}  // namespace Kivo::Core::Tools::PersistentData::Containers
