/*
 * Builds an archive through libzip: open it, add each entry with its time, mode and compression,
 * then close it, which is when the file is written. A failed step drops the archive and throws.
 */
#include "make_content/ZipWriter.h"

#include <zip.h>

#include <stdexcept>

namespace Spyglade::Tools {

namespace {

// A regular file readable by all, writable by its owner.
constexpr zip_uint32_t FileAttributes = 0100644u << 16;
// The Unix mode sits in the upper 16 bits.
constexpr zip_uint32_t FolderAttributes = 040755u << 16;

// The reason is read first, because zip_discard frees the archive that holds it.
[[noreturn]] void Fail(zip_t* archive, const std::string& what) {
    std::string reason = archive ? zip_strerror(archive) : "cannot open";
    if (archive) zip_discard(archive);
    throw std::runtime_error("Cannot write the zip archive: " + what + ": " + reason);
}

void Add(zip_t* archive, const ZipFileEntry& entry) {
    const bool folder = !entry.name.empty() && entry.name.back() == '/';
    zip_int64_t index = -1;
    if (folder) {
        index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
        // The last 0 leaves the bytes with the entry: libzip reads them at zip_close, so the
        // entries must live until then.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        if (!source) Fail(archive, entry.name);
        index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        // zip_file_add takes over the source only when it succeeds.
        if (index < 0) zip_source_free(source);
    }
    if (index < 0) Fail(archive, entry.name);
    const auto at = static_cast<zip_uint64_t>(index);
    if (zip_file_set_dostime(archive, at, ZipWriter::FixedDosTime, ZipWriter::FixedDosDate, 0) != 0 ||
        zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX, folder ? FolderAttributes : FileAttributes) != 0)
        Fail(archive, entry.name);
    if (!folder && zip_set_file_compression(archive, at, entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9) != 0)
        Fail(archive, entry.name);
}

}  // namespace

void ZipWriter::Write(const std::filesystem::path& path, const std::vector<ZipFileEntry>& entries) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) Fail(nullptr, path.string());
    for (const ZipFileEntry& entry : entries) Add(archive, entry);
    // A failed zip_close leaves the archive open, so Fail still has to discard it.
    if (zip_close(archive) != 0) Fail(archive, path.string());
}

}  // namespace Spyglade::Tools
