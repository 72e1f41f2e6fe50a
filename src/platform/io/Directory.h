#pragma once
// Folder operations. Failures throw Platform::IOException naming the folder and the reason.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::IO {

class Directory {
public:
    // Whether a folder exists there; false on any error.
    static bool Exists(const std::filesystem::path& path);
    // Creates the folder and every missing parent; a folder that exists is no error.
    static void CreateDirectory(const std::filesystem::path& path);
    // Deletes the folder with everything in it; a missing folder counts as deleted. A fault armed
    // for FileOperation::Delete on the folder's path fails it before anything is removed.
    static void Delete(const std::filesystem::path& path);
    // fsync of the folder, so that files created, renamed or removed in it stay so after a power
    // loss.
    static void Sync(const std::filesystem::path& path);
    // The names (without the folder part) of the files and folders in the folder, sorted.
    static std::vector<std::string> GetEntryNames(const std::filesystem::path& path);
    // The paths (folder joined with the name) of the regular files in the folder whose names match
    // the pattern, sorted: "*" stands for any run of characters, "?" for one, the rest for itself
    // ("*.json"). Folders are not listed; sub-folders are not searched.
    static std::vector<std::filesystem::path> GetFiles(const std::filesystem::path& path,
                                                       std::string_view searchPattern = "*");
    // The paths of the folders in the folder, sorted.
    static std::vector<std::filesystem::path> GetDirectories(const std::filesystem::path& path);
    // Whether the name matches the pattern of GetFiles; letter case counts.
    static bool MatchesPattern(std::string_view name, std::string_view searchPattern);
};

}  // namespace Platform::IO
