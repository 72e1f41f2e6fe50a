#pragma once
// Folder operations. Failures throw Platform::IOException naming the folder and the reason.

#include <filesystem>
#include <string>
#include <vector>

namespace Platform::IO {

class Directory {
public:
    // Whether a folder exists there; false on any error.
    static bool Exists(const std::filesystem::path& path);
    // Creates the folder and every missing parent; a folder that exists is no error.
    static void CreateDirectory(const std::filesystem::path& path);
    // fsync of the folder, so that files created, renamed or removed in it stay so after a power
    // loss.
    static void Sync(const std::filesystem::path& path);
    // The names (without the folder part) of the files and folders in the folder, sorted.
    static std::vector<std::string> GetEntryNames(const std::filesystem::path& path);
};

}  // namespace Platform::IO
