#include "support/ZipFiles.h"

#include <stdlib.h>
#include <unistd.h>
#include <zip.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Testing {

namespace {

[[noreturn]] void Fail(zip_t* archive, const std::string& what) {
    std::string reason = archive ? zip_strerror(archive) : "cannot open";
    if (archive) zip_discard(archive);
    throw std::runtime_error("Cannot write the zip archive: " + what + ": " + reason);
}

void Add(zip_t* archive, const ZipEntry& entry) {
    if (!entry.name.empty() && entry.name.back() == '/') {
        if (zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8) < 0) Fail(archive, entry.name);
        return;
    }
    zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    if (!source) Fail(archive, entry.name);
    zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        Fail(archive, entry.name);
    }
    if (entry.stored && zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) != 0)
        Fail(archive, entry.name);
}

}  // namespace

void WriteZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) Fail(nullptr, path.string());
    for (const ZipEntry& entry : entries) Add(archive, entry);
    if (zip_close(archive) != 0) Fail(archive, path.string());
}

std::string ZipBytes(const std::vector<ZipEntry>& entries) {
    std::string pattern = (std::filesystem::temp_directory_path() / "spyglade-zip-XXXXXX").string();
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
