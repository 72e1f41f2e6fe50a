#pragma once
// File operations for code that must know what reached the disk. Failures throw
// Platform::IOException naming the file and the reason.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/lang/DateTime.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace Platform::IO {

class File {
public:
    // Whether a regular file exists there; false on any error.
    static bool Exists(const std::filesystem::path& path);
    // Whether the name names a file inside a folder: not empty, ".", "..", nor holding a separator
    // or a NUL, so outside input joined to a folder never leaves it.
    static bool IsPlainFileName(std::string_view name);

    // A fault armed for FileOperation::Read fails it.
    static std::string ReadAllBytes(const std::filesystem::path& path);
    // The file as UTF-8 text; a byte-order mark selects the encoding and is dropped
    // (ByteOrderMark.h).
    static std::string ReadAllText(const std::filesystem::path& path);

    // Reads from the start of the file into the buffer until it is full or the file ends, and
    // returns the bytes read. The file is opened for reading only, so a writer may go on writing
    // it meanwhile (what the writer changes during the read may or may not be seen).
    static std::size_t ReadShared(const std::filesystem::path& path, std::span<char> buffer);

    // Copies source to destination, which must not exist: an existing destination fails and
    // stays as it was (O_EXCL). A failed copy removes the partial destination.
    static void CopyNoOverwrite(const std::filesystem::path& source, const std::filesystem::path& destination);

    // Creates the file (emptying one that exists), writes the bytes and returns once they are on
    // the disk (fsync). On failure the file may be left partly written.
    static void WriteAllBytes(const std::filesystem::path& path, std::string_view bytes);
    // The same on a ThreadPool::Shared() worker, never on the calling thread; the task finishes
    // there (its awaiter resumes on that worker). The token is looked at before the file is opened
    // and between pieces of 64 KiB: once it is cancelled the write stops and the task ends
    // cancelled, the file possibly partly written. A failure faults the task with the IOException.
    static Task<> WriteAllBytesAsync(std::filesystem::path path, std::string bytes,
                                     CancellationToken token = {});

    // When the file was last written, as a UTC time (kind Utc), to the file system's precision
    // (100 ns at best). A missing file throws.
    static DateTime GetLastWriteTimeUtc(const std::filesystem::path& path);
    // Sets it; a time of another kind is taken as UTC, as it stands.
    static void SetLastWriteTimeUtc(const std::filesystem::path& path, const DateTime& time);

    // A missing file counts as deleted.
    static void Delete(const std::filesystem::path& path);

    // Renames source to destination and never replaces a file there: fails when destination
    // exists. Atomic through renameat2 with RENAME_NOREPLACE; where the file system does not
    // offer that, through link (which also refuses an existing name) and unlink of the source.
    static void Move(const std::filesystem::path& source, const std::filesystem::path& destination);

    // The first free "<stem>.corrupt-N<extension>" beside the file, where a file that cannot be
    // read is moved out of the way.
    static std::filesystem::path CorruptAsideName(const std::filesystem::path& file);
};

}  // namespace Platform::IO
