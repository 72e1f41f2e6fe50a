/*
 * Turns a key into its save, backup and temporary paths and replaces the save file in steps on a
 * worker thread. DiskContainer builds the three paths first, then awaits WriteInBackground, which
 * runs WriteSaveFiles off the main thread and brings any exception back to it. On failure the
 * container passes that exception to ReportFailedSave, which logs it and clears the temporary
 * file.
 */
#include "kivo/core/tools/persistentdata/containers/SaveFiles.h"

#include <filesystem>

#include "kivo/core/tools/persistentdata/storage/PersistentStorageConsts.h"
#include "platform/app/Application.h"
#include "platform/io/ByteOrderMark.h"
#include "platform/io/Directory.h"
#include "platform/io/File.h"
#include "platform/object/Exceptions.h"
#include "platform/task/SwitchToMainThreadAwaiter.h"
#include "platform/task/SwitchToThreadPoolAwaiter.h"

namespace Kivo::Core::Tools::PersistentData::Containers {

namespace {

using Platform::IO::Directory;
using Platform::IO::File;
using Storage::PersistentStorageConsts;

// The key becomes one path component, so a separator or a dot name must not lead out of the save
// folder: "a.b" passes, "a/b" and ".." do not.
bool IsPlainFileName(std::string_view key) {
    return key != "." && key != ".." && key.find('/') == std::string_view::npos &&
           key.find('\0') == std::string_view::npos;
}

void DeleteStaleTempFile(const std::string& tempPath) {
    if (!File::Exists(tempPath)) return;
    File::Delete(tempPath);
    SaveFiles::Logger().Info("Cleaned up existing temp file: " + tempPath);
}

// With no current save file the existing backup stays untouched, so a save after a load from
// backup does not delete that backup.
void MoveSaveFileToBackup(const std::string& filePath, const std::string& backupPath) {
    if (!File::Exists(filePath)) return;
    if (File::Exists(backupPath)) File::Delete(backupPath);
    File::Move(filePath, backupPath);
}

}  // namespace

const Logging::DomainLogger& SaveFiles::Logger() {
    static const Logging::DomainLogger logger("DiskContainer", Platform::Color{0.3f, 0.7f, 0.9f, 1.0f});
    return logger;
}

std::string SaveFiles::FilePath(std::string_view key) {
    std::string dataPath = Platform::Application::PersistentDataPath();
    if (dataPath.empty()) throw Platform::InvalidOperationException("There is no persistent-data folder.");
    if (!IsPlainFileName(key))
        throw Platform::ArgumentException("The key '" + std::string(key) + "' is not a plain file name.");
    std::string fileName = std::string(key).append(PersistentStorageConsts::FILE_EXTENSION);
    return (std::filesystem::path(dataPath) / PersistentStorageConsts::SAVE_DIRECTORY / fileName).string();
}

std::string SaveFiles::BackupPath(std::string_view filePath) {
    return std::string(filePath).append(PersistentStorageConsts::BACKUP_EXTENSION);
}

std::string SaveFiles::TempPath(std::string_view filePath) {
    return std::string(filePath).append(PersistentStorageConsts::TEMP_EXTENSION);
}

void SaveFiles::WriteSaveFiles(const std::string& filePath, const std::string& tempPath,
                               const std::string& backupPath, const std::string& text) {
    const std::filesystem::path folder = std::filesystem::path(filePath).parent_path();
    if (!Directory::Exists(folder)) Directory::CreateDirectory(folder);
    DeleteStaleTempFile(tempPath);
    // The whole text goes to the temporary file before the save or backup is touched, so a write
    // that throws here leaves both as they were.
    File::WriteAllBytes(tempPath, Platform::IO::ByteOrderMark::EncodeText(text));
    MoveSaveFileToBackup(filePath, backupPath);
    // Until this move succeeds no file stands at the save path; a load in that gap finds the
    // previous value in the backup, if there was one.
    File::Move(tempPath, filePath);
    Directory::Sync(folder);
}

// The strings are taken by value so that the coroutine owns them across its thread switches.
Platform::Task<> SaveFiles::WriteInBackground(std::string filePath, std::string tempPath, std::string backupPath,
                                              std::string text) {
    co_await Platform::SwitchToThreadPool();
    // A handler cannot contain co_await, so the exception is kept here and rethrown only after the
    // switch back; the caller then resumes on the main thread on failure too.
    std::exception_ptr failure;
    try {
        WriteSaveFiles(filePath, tempPath, backupPath, text);
    } catch (...) {
        failure = std::current_exception();
    }
    co_await Platform::SwitchToMainThread();
    if (failure) std::rethrow_exception(failure);
}

void SaveFiles::ReportFailedSave(std::string_view key, const std::string& filePath, const std::string& tempPath,
                                 const std::exception_ptr& failure, const std::source_location& caller) {
    const std::string message = "Failed to save disk persistent '" + std::string(key) + "' to " + filePath;
    try {
        // Rethrowing is how the stored exception's type is recovered, so that a std::exception
        // reaches the log with its details.
        if (failure) std::rethrow_exception(failure);
        Logger().Error(message, nullptr, caller);
    } catch (const std::exception& e) {
        Logger().Error(message, &e, caller);
    } catch (...) {
        Logger().Error(message, nullptr, caller);
    }
    try {
        if (File::Exists(tempPath)) File::Delete(tempPath);
    } catch (...) {
        // The next write of this value deletes it first.
    }
}

}  // namespace Kivo::Core::Tools::PersistentData::Containers
