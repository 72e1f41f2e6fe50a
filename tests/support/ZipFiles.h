#pragma once
// Zip archives for tests of bundles, written by the content generator's zip writer from a list of
// entries.

#include <filesystem>
#include <string>
#include <vector>

#include "make_content/ZipWriter.h"

namespace Testing {

using ZipEntry = Spyglade::Tools::ZipFileEntry;

// Throws std::runtime_error when the archive cannot be written.
void WriteZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries);
std::string ZipBytes(const std::vector<ZipEntry>& entries);

}  // namespace Testing
