#pragma once
// One domain of the SDK store (PersistentData.h): a map from text keys to primitives and texts,
// loaded from its file when the object is made and written back by a background save.
//
// The file is "<persistent-data folder>/OST.Preferences/<file name>", the JSON object of the map,
// gzip-compressed, then enciphered (OstrelEncryption) under the key text: the Base64 text of the
// domain's name (as the callers give it) followed by KEY_SUFFIX. Loading prefers a readable
// "<file>.tmp" left by an interrupted save (it then replaces the file) and sets an unreadable file
// aside as "<file>.corrupted".
//
// A change schedules a save: it waits 100 ms of the engine's clock for more changes, then takes the
// values (Writing); changes during the write make it Pending and one more save follows, started
// from the main thread. A save writes the temporary file, reads it back to verify it (three tries)
// and renames it over the file; an empty map deletes the files instead. SaveImmediate ends the
// wait at once and makes the running save write synchronously. A save whose three tries failed
// leaves the file as it was and the domain dirty, so the next change or SaveImmediate saves again.
// A domain made in place of a removed one of the same name waits for the removed one's save before
// its own writes.
//
// Set, Delete, Clear, Has and Get may be called from any thread and never wait for a save; the
// values lock is always taken before the write-status lock. Loading and saving never throw: their
// failures are reported (OSTPDException to the analytics service's exception log).

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>

#include "platform/task/CancellationTokenRegistration.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/PoolTimer.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "sdk/core/PersistentDataValues.h"
#include "sdk/tools/AnyValue.h"

namespace Velmo::Ostrel::Core {

class PersistentDataDomain : public std::enable_shared_from_this<PersistentDataDomain> {
public:
    enum class WriteStatus { Idle = 0, Collecting = 1, Writing = 2, Pending = 3 };

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Values = PersistentDataValues;

    // The store's folder under the persistent-data folder.
    static constexpr const char* FOLDER = "OST.Preferences";
    // The four digits after the name's Base64 text in every domain's key.
    static constexpr const char* KEY_SUFFIX = "7351";
    static constexpr double SAVE_DELAY_SECONDS = 0.1;
    static constexpr int SAVE_ATTEMPTS = 3;

    // Loads the file. The predecessor is the removed domain object of the same name, whose save
    // this one's saves wait for.
    PersistentDataDomain(std::string name, std::shared_ptr<PersistentDataDomain> predecessor);
    ~PersistentDataDomain();
    PersistentDataDomain(const PersistentDataDomain&) = delete;
    PersistentDataDomain& operator=(const PersistentDataDomain&) = delete;

    const std::string& Name() const { return _name; }
    const std::filesystem::path& FilePath() const { return _filePath; }
    const std::filesystem::path& TmpFilePath() const { return _tmpFilePath; }

    // Stores the value (a primitive or a text) unless an equal one (same type, same value) is
    // stored; a change schedules a save. An empty value deletes the key.
    void Set(std::string_view key, Tools::AnyValue value);
    bool Has(std::string_view key) const;
    // Calls read with the stored value, or nullptr, under the values lock.
    template <typename Read>
    decltype(auto) Get(std::string_view key, Read&& read) const {
        std::shared_lock lock(_valuesLock);
        return read(_values.Find(key));
    }
    // A save is scheduled only when a key was removed.
    void Delete(std::string_view key);
    // A save is scheduled only when the map held something.
    void Clear();
    std::size_t Count() const;
    // A copy of the values, as they are now.
    Values Snapshot() const;

    void ScheduleSave();
    // Ends the scheduled save's wait so that it writes now, synchronously; nothing when no save
    // is scheduled and the domain is not dirty.
    void SaveImmediate();
    WriteStatus Status() const;
    // A save is scheduled or running.
    bool IsSaving() const { return Status() != WriteStatus::Idle; }
    // Completes once the save under way has ended (at once when there is none).
    Platform::Task<> SaveEnded() const;

    // The file name of a domain: the name without "/" and NUL, trimmed of blanks, cut to its
    // first 100 characters; "Default" for an empty result; "." and ".." become "_." and "_..".
    static std::string FormatFileName(std::string_view name);
    static std::string KeyText(std::string_view name);
    static std::filesystem::path Folder();

    // The file's bytes deciphered and inflated (or taken as text when they are not gzip data).
    static std::string Decompress(std::string_view data);
    // The JSON text gzip-compressed; the text itself when compression fails.
    static std::string Compress(std::string_view json);

private:
    void Load();
    // The map in the file, nothing for a missing file; cleanValues turns objects and arrays into
    // their JSON text. Throws on any failure.
    std::optional<Values> ReadFile(const std::filesystem::path& path, bool cleanValues) const;
    // ReadFile with its failure reported.
    std::optional<Values> TryLoadFile(const std::filesystem::path& path);
    void BackupCorruptedFile(const std::filesystem::path& path);
    static void LogException(const std::string& message);

    void StartSave();
    // The end of the save's wait, from its timer or its cancellation; the first call starts the write.
    void BeginWrite();
    Platform::Task<> SaveContentAsync(std::shared_ptr<PersistentDataDomain> self, Platform::CancellationToken token);
    Platform::Task<> WaitForPredecessor();
    // Writes, verifies and renames the temporary file; whether the file now holds the bytes.
    Platform::Task<bool> WriteVerified(std::string bytes, Platform::CancellationToken token);
    // Makes the folder when it is missing; false, reported, when that fails.
    bool FolderForSave() const;
    void DeleteFiles();
    // The last step of every save; failed: the domain stays dirty.
    void FinishSave(bool failed);

    const std::string _name;
    const std::string _key;
    std::filesystem::path _filePath;
    std::filesystem::path _tmpFilePath;
    Values _values;
    WriteStatus _writeStatus = WriteStatus::Idle;
    mutable std::mutex _writeStatusLock;
    mutable std::shared_mutex _valuesLock;
    // Shared, so that a cancel outside the lock never meets a source being replaced.
    std::shared_ptr<Platform::CancellationTokenSource> _delayCts;
    // Guarded by the write-status lock: the save's wait and its end.
    Platform::PoolTimer _saveTimer;
    Platform::CancellationTokenRegistration _delayRegistration;
    std::optional<Platform::TaskCompletionSource<>> _saveEnded;
    std::atomic<bool> _writeBegun{false};
    bool _dirty = false;
    std::shared_ptr<PersistentDataDomain> _predecessor;
};

}  // namespace Velmo::Ostrel::Core
