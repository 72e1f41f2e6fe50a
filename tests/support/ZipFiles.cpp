/*
 * Writes zip archives through the shared zip writer, which works on paths; to get the bytes alone,
 * an archive goes through a temporary file that is read back and removed.
 */
#include "support/ZipFiles.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Testing {

void WriteZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries) {
    Spyglade::Tools::ZipWriter::Write(path, entries);
}

std::string ZipBytes(const std::vector<ZipEntry>& entries) {
    std::string pattern = (std::filesystem::temp_directory_path() / "spyglade-zip-XXXXXX").string();
    // Creates the file, which reserves a unique name; the descriptor is not needed, since WriteZip
    // takes the path.
    int fd = mkstemp(pattern.data());
    if (fd < 0) throw std::runtime_error("Cannot make a temporary file for a zip archive.");
    ::close(fd);
    WriteZip(pattern, entries);
    std::ifstream in(pattern, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(pattern);
    return bytes;
}

}  // namespace Testing
