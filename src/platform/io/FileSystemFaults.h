#pragma once
// A seam for tests: makes one chosen file-system step fail, as a full disk, a read-only folder or a
// dying device would. Each armed fault fires once, at the Nth call of its operation whose path
// ends with the given suffix (a move matches on its source path), and is then gone. Unarmed, a
// check is one relaxed atomic load. Thread-safe: the save writers run on pool threads.

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>

namespace Platform::IO {

enum class FileOperation {
    CreateDirectory,
    // Reading a file.
    Read,
    // Creating or writing a file; the fault leaves the file with the first half of its bytes.
    Write,
    // fsync of a file or a folder.
    Sync,
    // Deleting a file or a folder.
    Delete,
    Move,
};

const char* FileOperationName(FileOperation operation);

class FileSystemFaults {
public:
    // nth counts from 1 and from this call on; an empty suffix matches every path.
    static void FailNth(FileOperation operation, int nth = 1, std::string pathSuffix = {});
    // Drops every armed fault.
    static void Reset();

    // For the file operations: whether this call is the one that must fail. Counts the call
    // against every armed fault that matches it.
    static bool ShouldFail(FileOperation operation, const std::filesystem::path& path);

private:
    static bool Match(FileOperation operation, std::string_view path);

    static std::atomic<bool> _armed;
};

}  // namespace Platform::IO
