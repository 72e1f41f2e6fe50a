#pragma once
// The value of one disk value for the whole run. Its first read loads it once, trying in turn the
// save file, the backup file, the migration fallback (a value found there counts as changed) and
// the default, and logs which one it used; later reads come from memory. A set only replaces the
// value in memory and marks it dirty; SaveToDisk writes it in the background (SaveFiles.h).
//
// A reference-held value (std::shared_ptr) is the very object given or loaded: a change made
// inside it without a set does not mark it dirty.
//
// Main thread, no lock. The text a save writes is encoded on the main thread when the save hands
// the write off, and a change counter tells at the end whether the value changed meanwhile: only
// a value unchanged since the hand-off becomes clean. Own it through std::shared_ptr, as
// Persistent does: a running save keeps it alive, and SaveToDisk on a container owned otherwise
// fails its task with std::bad_weak_ptr.

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <utility>

#include "kivo/core/tools/persistentdata/SerializationUtility.h"
#include "kivo/core/tools/persistentdata/containers/SaveFiles.h"
#include "platform/io/File.h"
#include "platform/task/Task.h"

namespace Kivo::Core::Tools::PersistentData::Containers {

template <typename T>
class DiskContainer final : public std::enable_shared_from_this<DiskContainer<T>> {
public:
    using Serializer = typename SerializationUtility<T>::Serializer;
    using Deserializer = typename SerializationUtility<T>::Deserializer;

    struct MigrationResult {
        bool found = false;
        T value{};
    };
    // Asked once, when neither file loads.
    using MigrationFallback = std::function<MigrationResult()>;

    static const Logging::DomainLogger& Logger() { return SaveFiles::Logger(); }

    DiskContainer(std::string fileName, T defaultValue, Deserializer deserializeFunc = nullptr,
                  Serializer serializeFunc = nullptr, MigrationFallback migrationFallback = nullptr)
        : _fileName(std::move(fileName)),
          _defaultValue(std::move(defaultValue)),
          _deserializeFunc(SerializationUtility<T>::GetDeserializer(std::move(deserializeFunc))),
          _serializeFunc(SerializationUtility<T>::GetSerializer(std::move(serializeFunc))),
          _migrationFallback(std::move(migrationFallback)) {}

    DiskContainer(const DiskContainer&) = delete;
    DiskContainer& operator=(const DiskContainer&) = delete;

    // Valid until the next set.
    const T& Value() { return Get(); }
    void SetValue(T value) { Set(std::move(value)); }
    const std::string& FileName() const { return _fileName; }
    bool IsDirty() const { return _isDirty; }

    // The encoder's text of the current value, loaded first when needed; a failing encoder throws.
    std::string Dump() { return _serializeFunc(Get()); }

    // Writes the value when it is loaded and dirty; ends at once otherwise. The write runs on a
    // worker; the rest on the main thread. The result is false when the write failed: the failure
    // is logged, the temporary file removed and the value stays dirty. A failure to build the
    // paths fails the task instead.
    Platform::Task<bool> SaveToDisk() {
        if (!_cacheExists || !_isDirty) co_return true;
        const std::shared_ptr<DiskContainer> keepAlive = this->shared_from_this();
        const std::string filePath = GetFilePath();
        const std::string tempPath = SaveFiles::TempPath(filePath);
        const std::string backupPath = SaveFiles::BackupPath(filePath);
        const std::uint64_t handedOff = _changeCount;
        std::exception_ptr failure;
        try {
            co_await SaveFiles::WriteInBackground(filePath, tempPath, backupPath, _serializeFunc(_valueCache));
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            SaveFiles::ReportFailedSave(_fileName, filePath, tempPath, failure, std::source_location::current());
            co_return false;
        }
        if (_changeCount == handedOff) _isDirty = false;
        Logger().Info(fmt::format("SAVED {0} to disk", _fileName));
        co_return true;
    }

private:
    const T& Get() {
        if (_cacheExists) return _valueCache;
        std::string line;
        if (_loadAttempted) {
            // An earlier load broke off with an exception: no file is tried again in this run.
            _valueCache = _defaultValue;
            line = DefaultLine();
        } else {
            _loadAttempted = true;
            line = Load();
        }
        _cacheExists = true;
        Logger().Info(line);
        return _valueCache;
    }

    // Fills the cache; returns the line that says from where.
    std::string Load() {
        const std::string filePath = GetFilePath();
        const std::string backupPath = SaveFiles::BackupPath(filePath);
        T loaded{};
        if (TryLoadFromFile(filePath, loaded)) {
            _valueCache = std::move(loaded);
            return fmt::format("LOADED {0} from disk", _fileName);
        }
        if (TryLoadFromFile(backupPath, loaded)) {
            _valueCache = std::move(loaded);
            return fmt::format("LOADED {0} from BACKUP", _fileName);
        }
        if (_migrationFallback) {
            MigrationResult migrated = _migrationFallback();
            if (migrated.found) {
                _valueCache = std::move(migrated.value);
                MarkChanged();
                return fmt::format("MIGRATED {0} from migration fallback", _fileName);
            }
        }
        _valueCache = _defaultValue;
        return DefaultLine();
    }

    std::string DefaultLine() const {
        return fmt::format("Using default value for '{0}' (no valid save file found)", _fileName);
    }

    // A file that exists but cannot be read or decoded is logged and left as it is.
    bool TryLoadFromFile(const std::string& path, T& value) {
        value = T{};
        if (!Platform::IO::File::Exists(path)) return false;
        try {
            value = _deserializeFunc(Platform::IO::File::ReadAllText(path));
            return true;
        } catch (const std::exception& e) {
            Logger().Error("Failed to load from '" + path + "'", &e);
        } catch (...) {
            Logger().Error("Failed to load from '" + path + "'");
        }
        return false;
    }

    void Set(T value) {
        _valueCache = std::move(value);
        _cacheExists = true;
        MarkChanged();
    }

    void MarkChanged() {
        _isDirty = true;
        ++_changeCount;
    }

    std::string GetFilePath() const { return SaveFiles::FilePath(_fileName); }

    std::string _fileName;
    T _defaultValue;
    Deserializer _deserializeFunc;
    Serializer _serializeFunc;
    MigrationFallback _migrationFallback;
    bool _cacheExists = false;
    T _valueCache{};
    bool _isDirty = false;
    bool _loadAttempted = false;
    // Counts the changes, so that a save knows whether one came after its hand-off.
    std::uint64_t _changeCount = 0;
};

}  // namespace Kivo::Core::Tools::PersistentData::Containers
