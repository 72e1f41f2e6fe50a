/*
 * Keeps a list of armed faults behind one mutex, with an atomic flag that mirrors whether the list
 * holds anything. FailNth adds to the list, Reset empties it, and ShouldFail reads the flag first
 * and takes the lock only when it is set.
 */
#include "platform/io/FileSystemFaults.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/object/Exceptions.h"

namespace Platform::IO {

namespace {

struct Fault {
    FileOperation operation;
    int remaining;
    std::string pathSuffix;
};

// Allocated once and never destroyed, like the list below, so threads still running during program
// exit find both intact.
std::mutex& FaultsMutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}

std::vector<Fault>& Faults() {
    static auto* faults = new std::vector<Fault>();
    return *faults;
}

}  // namespace

std::atomic<bool> FileSystemFaults::_armed{false};

const char* FileOperationName(FileOperation operation) {
    switch (operation) {
        case FileOperation::CreateDirectory: return "CreateDirectory";
        case FileOperation::Read: return "Read";
        case FileOperation::Write: return "Write";
        case FileOperation::Sync: return "Sync";
        case FileOperation::Delete: return "Delete";
        case FileOperation::Move: return "Move";
    }
    return "Unknown";
}

void FileSystemFaults::FailNth(FileOperation operation, int nth, std::string pathSuffix) {
    if (nth < 1) throw ArgumentException("FailNth counts calls from 1.");
    std::lock_guard lock(FaultsMutex());
    Faults().push_back(Fault{operation, nth, std::move(pathSuffix)});
    // The flag changes only under the mutex, here as in Reset and Match, so it cannot drift from
    // the list.
    _armed.store(true, std::memory_order_release);
}

void FileSystemFaults::Reset() {
    std::lock_guard lock(FaultsMutex());
    Faults().clear();
    _armed.store(false, std::memory_order_release);
}

bool FileSystemFaults::ShouldFail(FileOperation operation, const std::filesystem::path& path) {
    if (!_armed.load(std::memory_order_relaxed)) return false;
    return Match(operation, path.native());
}

bool FileSystemFaults::Match(FileOperation operation, std::string_view path) {
    std::lock_guard lock(FaultsMutex());
    std::vector<Fault>& faults = Faults();
    bool fires = false;
    for (Fault& fault : faults) {
        if (fault.operation != operation || !path.ends_with(fault.pathSuffix)) continue;
        // Every matching fault counts the call, even after one has fired. With nth 2 the first
        // match leaves 1 and the second reaches 0 and fires; two faults reaching 0 together make
        // one failure.
        if (--fault.remaining == 0) fires = true;
    }
    std::erase_if(faults, [](const Fault& fault) { return fault.remaining <= 0; });
    _armed.store(!faults.empty(), std::memory_order_release);
    return fires;
}

}  // namespace Platform::IO
