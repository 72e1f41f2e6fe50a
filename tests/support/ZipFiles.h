#pragma once
// Zip archives for tests of bundles: written with libzip from a list of entries.

#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

struct ZipEntry {
    // A name ending in "/" is a folder (its bytes are ignored).
    std::string name;
    std::string bytes;
    // Stored as they are instead of deflated, so a test can find and damage them in the file.
    bool stored = false;
};

// Throws std::runtime_error when the archive cannot be written.
void WriteZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries);
std::string ZipBytes(const std::vector<ZipEntry>& entries);

}  // namespace Testing
