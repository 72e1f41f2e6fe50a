#pragma once
// The one way to keep a named, typed value between runs. Key, default and storage mode are fixed
// at construction:
// - Prefs: the value lives in a preferences entry and every change is written through at once;
// - Disk: the value lives in a save file of its own; a change marks it dirty until the background
//   save (PersistentStorageAdmin) writes it.
// Reads load lazily, once per run; construction touches no entry and no file. Every store logs a
// "SET" line and raises ValueChanged, then OldValueChanged; there is no comparison with the old
// value. A listener that throws stops the remaining listeners and its exception reaches the caller
// of the store, after the value is stored and logged.
//
// Every value registers with PersistentDataAdmin, disk values also with PersistentStorageAdmin;
// both hold it by address, so it is neither copied nor moved, and it leaves both when destroyed.
// A reference-held value (std::shared_ptr) is shared, not copied: Value hands out the object held
// and SetValue keeps the object given. Main thread.

#include <fmt/format.h>

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "kivo/core/tools/persistentdata/PersistentDataAdmin.h"
#include "kivo/core/tools/persistentdata/PersistentStorageMode.h"
#include "kivo/core/tools/persistentdata/PersistentTypeName.h"
#include "kivo/core/tools/persistentdata/containers/DiskContainer.h"
#include "kivo/core/tools/persistentdata/containers/PrefContainer.h"
#include "kivo/core/tools/persistentdata/storage/IDiskPersistent.h"
#include "kivo/core/tools/persistentdata/storage/PersistentStorageAdmin.h"
#include "platform/lang/DateTime.h"
#include "platform/object/Event.h"
#include "platform/object/Exceptions.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/task/Task.h"

namespace Kivo::Core::Tools::PersistentData {

namespace Detail {
template <typename T>
struct IsSharedPointer : std::false_type {};
template <typename T>
struct IsSharedPointer<std::shared_ptr<T>> : std::true_type {};
}  // namespace Detail

template <typename T>
class Persistent final : public IDiskPersistent {
public:
    // Changes the value in place; the stateful form gets the caller's state, so that one fixed
    // function (no captures, no allocation) serves every call.
    template <typename... TState>
    using EditCallback = std::function<void(T& value, TState... state)>;

    // The new value, after every store.
    Platform::Event<T> ValueChanged;
    // The values before and after the store, after ValueChanged.
    Platform::Event<T, T> OldValueChanged;

    // Throws ArgumentException for a mode that is neither Prefs nor Disk.
    explicit Persistent(std::string key, T defaultValue = T{},
                        PersistentStorageMode storageMode = PersistentStorageMode::Prefs)
        : _storageMode(storageMode), _defaultValue(std::move(defaultValue)), _key(std::move(key)) {
        if (_storageMode == PersistentStorageMode::Disk) {
            _diskContainer = std::make_shared<Containers::DiskContainer<T>>(
                _key, _defaultValue, nullptr, nullptr, MakeMigrationFallback(_key, _defaultValue));
            Storage::PersistentStorageAdmin::RegisterDiskPersistent(this);
        } else if (_storageMode == PersistentStorageMode::Prefs) {
            _prefContainer.emplace(_key, _defaultValue);
        } else {
            throw Platform::ArgumentException("Unknown storage mode for the persistent '" + _key + "'.");
        }
        PersistentDataAdmin::RegisterPersistent(this);
    }

    ~Persistent() override {
        PersistentDataAdmin::UnregisterPersistent(this);
        if (_diskContainer) Storage::PersistentStorageAdmin::UnregisterDiskPersistent(this);
    }

    Persistent(const Persistent&) = delete;
    Persistent& operator=(const Persistent&) = delete;

    const std::string& Key() const override { return _key; }

    // The current value, loaded on the first read; valid until the next store.
    const T& Value() { return IsDiskMode() ? _diskContainer->Value() : _prefContainer->Value(); }

    void SetValue(T value) {
        T old = Value();
        SetValueNoNotify(value);
        if (ValueChanged.HasSubscribers()) ValueChanged.Invoke(value);
        if (OldValueChanged.HasSubscribers()) OldValueChanged.Invoke(std::move(old), std::move(value));
    }

    void SetValueNoNotify(T value) {
        if (IsDiskMode()) {
            _diskContainer->SetValue(std::move(value));
            PersistentDataAdmin::Logger().Info(fmt::format("SET {0} = {1} (disk, dirty)", _diskContainer->FileName(),
                                                           GeneralText(_diskContainer->Value())));
        } else {
            _prefContainer->SetValue(std::move(value));
            const std::optional<std::string>& text = _prefContainer->ValueString();
            PersistentDataAdmin::Logger().Info("SET " + _prefContainer->Key() + " = " + text.value_or(std::string()));
        }
    }

    // Lets the callback change a copy of the value, then stores it, changed or not. An empty
    // callback throws ArgumentNullException("callback") before anything is read.
    void Edit(const EditCallback<>& callback) {
        if (!callback) throw Platform::ArgumentNullException("callback");
        T copy = Value();
        callback(copy);
        SetValue(std::move(copy));
    }

    template <typename TState>
    void Edit(TState state, const std::type_identity_t<EditCallback<TState>>& callback) {
        if (!callback) throw Platform::ArgumentNullException("callback");
        T copy = Value();
        callback(copy, std::move(state));
        SetValue(std::move(copy));
    }

    bool IsDirty() const override { return IsDiskMode() && _diskContainer->IsDirty(); }

    // Disk: the disk container's save, failing when it fails. Prefs: done at once, nothing written.
    Platform::Task<bool> SaveToDisk() override {
        if (!IsDiskMode()) return Platform::Task<bool>::FromResult(true);
        return _diskContainer->SaveToDisk();
    }

    void Dev_Reset() override { SetValue(_defaultValue); }

    // "<key>:\t <encoded value> (<type>, Disk, dirty|clean)" or "<key>:\t <encoded value> (<type>,
    // Prefs)"; loads the value first when needed.
    std::string Dump() override {
        const std::string typeName = PersistentTypeName<T>::Short();
        if (!IsDiskMode())
            return fmt::format("{0}:\t {1} ({2}, Prefs)", _prefContainer->Key(), _prefContainer->Dump(), typeName);
        // The state is read after the dump, which may have loaded the value.
        const std::string text = _diskContainer->Dump();
        return fmt::format("{0}:\t {1} ({2}, Disk, {3})", _diskContainer->FileName(), text, typeName,
                           IsDirty() ? "dirty" : "clean");
    }

private:
    using DiskContainerType = Containers::DiskContainer<T>;

    bool IsDiskMode() const { return _storageMode == PersistentStorageMode::Disk; }

    // The value a preferences-mode value of the same key left in the store, if any.
    static typename DiskContainerType::MigrationFallback MakeMigrationFallback(const std::string& key,
                                                                               const T& defaultValue) {
        return [key, defaultValue]() -> typename DiskContainerType::MigrationResult {
            if (!Platform::PlayerPrefs::HasKey(key)) return {false, T{}};
            Containers::PrefContainer<T> entry(key, defaultValue);
            return {true, entry.Value()};
        };
    }

    // The value's general text form (not its stored encoding); lists and records have none of
    // their own and show their type's qualified name, a none reference shows nothing.
    static std::string GeneralText(const T& value) {
        if constexpr (std::same_as<T, std::string>) return value;
        else if constexpr (std::same_as<T, bool>) return value ? "True" : "False";
        else if constexpr (std::is_arithmetic_v<T>) return fmt::format("{}", value);
        else if constexpr (std::same_as<T, Platform::DateTime>) return value.ToString("MM/dd/yyyy HH:mm:ss");
        else if constexpr (Detail::IsSharedPointer<T>::value)
            return value ? PersistentTypeName<T>::Qualified() : std::string();
        else return PersistentTypeName<T>::Qualified();
    }

    PersistentStorageMode _storageMode;
    std::optional<Containers::PrefContainer<T>> _prefContainer;
    std::shared_ptr<DiskContainerType> _diskContainer;
    T _defaultValue;
    std::string _key;
};

}  // namespace Kivo::Core::Tools::PersistentData
