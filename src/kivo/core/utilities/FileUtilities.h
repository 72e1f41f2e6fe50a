#pragma once
// File compression and logged deletion for the log file and the diagnostic reports.

#include <filesystem>
#include <string>
#include <vector>

#include "kivo/core/types/Result.h"
#include "platform/task/Task.h"

namespace Kivo::Core::Utilities {

class FileUtilities {
public:
    // Gzip-compresses the file source into target (created or replaced), fastest level. Throws
    // Platform::IOException when source cannot be read or target cannot be written; a partly
    // written target is removed.
    static void CompressFile(const std::filesystem::path& source, const std::filesystem::path& target);

    // Creates the zip archive targetFilePath of every file under sourceDirectory, entries named by
    // their path relative to the folder, fastest level. Throws Platform::DirectoryNotFoundException
    // "Source directory does not exist: <folder>" for a missing folder and Platform::IOException
    // when targetFilePath exists or the archive cannot be written.
    static void CompressDirectory(const std::filesystem::path& sourceDirectory,
                                  const std::filesystem::path& targetFilePath);

    // A new zip archive at zipFilePath (one there is replaced) of the files, each entry named by
    // its file name, built on a pool worker: a missing file is skipped with the console warning
    // "File not found: <path>", one that cannot be added with the console error "Failed to add
    // file '<path>' to zip: <reason>". Completes on the main thread with zipFilePath, or, when the
    // archive itself fails, with the failure ("Error occurred while creating zip file: ..." on the
    // console) and no partial archive left.
    static Platform::Task<Types::Result<std::string>> ZipFiles(std::vector<std::string> filePaths,
                                                               std::string zipFilePath);

    // Deletes the file (a missing file counts as deleted) and returns true; on failure logs the
    // error "Failed to delete file '<path>': <reason>" and returns false.
    static bool TryDelete(const std::filesystem::path& path);
};

}  // namespace Kivo::Core::Utilities
