#pragma once
// One typed value bound to one entry of the preferences store: read at most once, kept in memory
// for the rest of the run, every change written through at once. A 32-bit integer lives in the
// store's integer entry, every other type in a text entry holding the encoder's text. A failed
// read logs an error and pins the default; a failed write logs and keeps the new value in memory;
// neither reaches the caller. A value type: a copy carries its own cache. Main thread.

#include <cstdint>
#include <exception>
#include <optional>
#include <source_location>
#include <string>
#include <type_traits>
#include <utility>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/persistentdata/SerializationUtility.h"
#include "platform/object/Exceptions.h"
#include "platform/storage/PlayerPrefs.h"

namespace Kivo::Core::Tools::PersistentData::Containers {

template <typename T>
class PrefContainer {
public:
    using Serializer = typename SerializationUtility<T>::Serializer;
    using Deserializer = typename SerializationUtility<T>::Deserializer;

    PrefContainer(std::string key, T defaultValue, Deserializer deserializeFunc = nullptr,
                  Serializer serializeFunc = nullptr)
        : _key(std::move(key)),
          _defaultValue(std::move(defaultValue)),
          _deserializeFunc(SerializationUtility<T>::GetDeserializer(std::move(deserializeFunc))),
          _serializeFunc(SerializationUtility<T>::GetSerializer(std::move(serializeFunc))),
          _prefsGetterFunc(GetPrefsGetter()),
          _prefsSetterFunc(GetPrefsSetter()) {}

    // Valid until the next write.
    const T& Value() { return Get(); }
    void SetValue(T value) { Set(std::move(value)); }
    const std::string& Key() const { return _key; }

    // The text last read from the entry or last encoded for it; none when there is none (after an
    // integer read or a missing entry). Loads first when nothing is loaded.
    const std::optional<std::string>& ValueString() {
        if (!_cacheExists) Get();
        return _valueString;
    }

    // The encoder's text of the current value, loaded first when needed; a failing encoder throws.
    std::string Dump() { return _serializeFunc(Get()); }

private:
    using PrefsGetter = T (*)(const std::string& key);
    using PrefsSetter = void (*)(const std::string& key, const T& value);

    const T& Get() {
        if (_cacheExists) return _valueCache;
        // A missing entry is no failure: the default, with nothing logged.
        _valueCache = Platform::PlayerPrefs::HasKey(_key) ? ReadEntry() : _defaultValue;
        _cacheExists = true;
        return _valueCache;
    }

    T ReadEntry() {
        try {
            if (_prefsGetterFunc) return _prefsGetterFunc(_key);
            _valueString = Platform::PlayerPrefs::GetString(_key, "");
            return _deserializeFunc(*_valueString);
        } catch (const std::exception& e) {
            ReportReadFailure(&e);
        } catch (...) {
            ReportReadFailure(nullptr);
        }
        return _defaultValue;
    }

    void ReportReadFailure(const std::exception* failure,
                           std::source_location caller = std::source_location::current()) const {
        Logging::KivoLogger::Error("Failed to get Pref value for key '" + _key + "'", nullptr, std::nullopt, failure,
                                   Logging::CallerLocation{"Get", caller.file_name(), static_cast<int>(caller.line())});
    }

    void Set(T value) {
        try {
            std::string text = _serializeFunc(value);
            _valueString = std::move(text);
            _valueCache = std::move(value);
            _cacheExists = true;
            if (_prefsSetterFunc)
                _prefsSetterFunc(_key, _valueCache);
            else
                Platform::PlayerPrefs::SetString(_key, *_valueString);
        } catch (const std::exception& e) {
            ReportWriteFailure(e);
        } catch (...) {
            ReportWriteFailure(Platform::InvalidOperationException("A non-standard exception was thrown."));
        }
    }

    void ReportWriteFailure(const std::exception& failure,
                            std::source_location caller = std::source_location::current()) const {
        Logging::CallerLocation location{"Set", caller.file_name(), static_cast<int>(caller.line())};
        Logging::KivoLogger::Error("Failed to serialize Pref value for key '" + _key + "'", nullptr, std::nullopt,
                                   &failure, location);
        Logging::KivoLogger::Exception(failure, nullptr, std::nullopt, location);
    }

    static int ReadIntEntry(const std::string& key) { return Platform::PlayerPrefs::GetInt(key, 0); }
    static void WriteIntEntry(const std::string& key, const int& value) { Platform::PlayerPrefs::SetInt(key, value); }

    // The store's native integer entry serves exactly the 32-bit integer.
    static PrefsGetter GetPrefsGetter() {
        if constexpr (std::is_same_v<T, std::int32_t>) return &ReadIntEntry;
        else return nullptr;
    }
    static PrefsSetter GetPrefsSetter() {
        if constexpr (std::is_same_v<T, std::int32_t>) return &WriteIntEntry;
        else return nullptr;
    }

    std::string _key;
    T _defaultValue;
    Deserializer _deserializeFunc;
    Serializer _serializeFunc;
    PrefsGetter _prefsGetterFunc;
    PrefsSetter _prefsSetterFunc;
    bool _cacheExists = false;
    T _valueCache{};
    std::optional<std::string> _valueString;
};

}  // namespace Kivo::Core::Tools::PersistentData::Containers
