#pragma once
// Zip archives written with libzip the same way every time: entries in the order given, each with
// one fixed time (2024-01-01 00:00, as the archive's local time, whatever the clock and the time
// zone say) and fixed attributes, so the same entries give the same bytes.

#include <filesystem>
#include <string>
#include <vector>

namespace Spyglade::Tools {

struct ZipFileEntry {
    // A name ending in "/" is a folder (its bytes are ignored).
    std::string name;
    std::string bytes;
    // Stored as they are instead of deflated: for what is compressed already (PNG), or for tests
    // that damage the bytes in the archive.
    bool stored = false;
};

class ZipWriter {
public:
    static constexpr unsigned FixedDosDate = ((2024 - 1980) << 9) | (1 << 5) | 1;
    static constexpr unsigned FixedDosTime = 0;

    // Throws std::runtime_error when the archive cannot be written.
    static void Write(const std::filesystem::path& path, const std::vector<ZipFileEntry>& entries);
};

}  // namespace Spyglade::Tools
