#pragma once
// The SDK's remote configuration: named text values the publisher changes without a new build.
// Every getter looks its key up anew (BaseRemoteConfigManager::GetValue: the admin panel's
// overrides, this run's fetched values while the fetch status is true, otherwise the last-fetched
// cache, then the built-in defaults) and turns the text into what it returns; a key found nowhere
// gives the getter's defaultValue. A key is a text or an RC handle.
//
// The service is made on first use and kept for the process: the vendor's adapter when both it and
// the vendor's remote-configuration SDK are in the build, else RemoteConfigManagerPlaceholder,
// whose Init reports a failed fetch at once. The splash phase runs EarlyInit (defaults, conditions
// and cache); the analytics vendor's start-up runs Init.
//
// Fetch listeners: one with a bool, added while the fetch status is unknown, hears every later
// announced result; added once it is known it is called at once with the status and not kept. One
// without arguments, added while the status is unknown, hears every later announced success;
// added once it is known it is dropped. Removing either works only while the status is unknown.
// Periodic listeners hear every successful periodic refetch. Every listener is called isolated
// (ListenerControlExtensions::SafeInvoke).
//
// Main thread only.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/tools/internal/Listener.h"
#include "sdk/gamedata/internal/BaseRemoteConfigManager.h"
#include "sdk/tools/JsonDictionary.h"
#include "sdk/tools/JsonObject.h"
#include "sdk/tools/JsonTypeTraits.h"
#include "sdk/tools/OstrelJson.h"
#include "sdk/tools/UnsafeConverter.h"

namespace Velmo::Ostrel::GameData {

class RemoteConfigManager {
public:
    RemoteConfigManager() = delete;

    static constexpr std::string_view LAST_SUCCESSFUL_FETCH_VERSION =
        Internal::BaseRemoteConfigManager::LAST_SUCCESSFUL_FETCH_VERSION;
    static constexpr std::string_view KEY_VALUE_SEPARATOR = Internal::BaseRemoteConfigManager::KEY_VALUE_SEPARATOR;
    static constexpr char CONFIG_SEPARATOR = Internal::BaseRemoteConfigManager::CONFIG_SEPARATOR;

    // Throws NullReferenceException when what the build gives is no remote-configuration service.
    static Internal::BaseRemoteConfigManager& Instance();
    // The service chosen anew at the next use, with no listener and no value kept (tests run many
    // in one process).
    static void ResetForTests();

    static std::optional<bool> FetchStatus() { return Instance().FetchStatus(); }
    // The app version of the last successful fetch; the empty text when there was none.
    static std::string LastSuccessfulFetchVersion();
    // "fetch status: " + "True", "False" or nothing + "\nlast successful fetch version: " + version.
    static std::string GetServiceLog();

    static void EarlyInit() { Instance().EarlyInit(); }
    static void Init() { Instance().Init(); }
    // A new fetch (the admin panel's fetch button); the status stays as it is meanwhile.
    static void Fetch() { Instance().Fetch(); }

    static void AddFetchListener(const Tools::Internal::Listener<bool>& listener);
    static void RemoveFetchListener(const Tools::Internal::Listener<bool>& listener);
    static void AddFetchListener(const Tools::Internal::Action& listener);
    static void RemoveFetchListener(const Tools::Internal::Action& listener);
    static void AddPeriodicFetchListener(const Tools::Internal::Action& listener);
    static void RemovePeriodicFetchListener(const Tools::Internal::Action& listener);

    // True when the value, trimmed, is "true", "on" or "1" in any case.
    static bool GetBoolValue(std::string_view key, bool defaultValue);
    // The value as a 32-bit integer (blanks around, a leading sign); defaultValue when it does not read.
    static int GetIntValue(std::string_view key, int defaultValue);
    // The value as a 32-bit real in the most permissive invariant style ("1,5" is 15);
    // defaultValue when it does not read.
    static float GetFloatValue(std::string_view key, float defaultValue);
    // The value as it is, the empty text too.
    static std::string GetStringValue(std::string_view key, std::string_view defaultValue);

    // The JSON getters read the value with the SDK's JSON library. A value that reads as nothing
    // (the empty value, or a null record) gives defaultValue and the crash reporter's log line
    // "<Getter> Deserialized value is null: " + key + ": " + value; a value that cannot be read
    // gives defaultValue without a line. They never throw.
    static Tools::JsonArray GetJsonArray(std::string_view key, Tools::JsonArray defaultValue = {});
    template <typename T>
    static std::vector<T> GetJsonArray(std::string_view key, std::vector<T> defaultValue = {}) {
        return ReadJson("<GetJsonArray>", key, std::move(defaultValue), Tools::OstrelJson::BINDING_FLAGS);
    }
    static Tools::JsonDictionary GetJsonDictionary(std::string_view key, Tools::JsonDictionary defaultValue = {});
    template <typename T>
    static std::map<std::string, T> GetJsonDictionary(std::string_view key,
                                                      std::map<std::string, T> defaultValue = {}) {
        return ReadJson("<GetJsonDictionary>", key, std::move(defaultValue), Tools::OstrelJson::BINDING_FLAGS);
    }
    template <typename T>
    static T GetJsonClass(std::string_view key, T defaultValue = T{},
                          int bindingFlags = Tools::OstrelJson::BINDING_FLAGS) {
        return ReadJson("<GetJsonClass>", key, std::move(defaultValue), bindingFlags);
    }

    // GetJsonDictionary without a default: none where that getter gives its defaultValue, so a
    // caller can keep what it has when the value is missing or unreadable.
    static std::optional<Tools::JsonDictionary> FindJsonDictionary(std::string_view key) {
        return TryReadJson<Tools::JsonDictionary>("<GetJsonDictionary>", key, Tools::OstrelJson::BINDING_FLAGS);
    }

private:
    template <typename T>
    static T ReadJson(std::string_view getter, std::string_view key, T defaultValue, int bindingFlags) {
        std::optional<T> read = TryReadJson<T>(getter, key, bindingFlags);
        return read ? std::move(*read) : std::move(defaultValue);
    }
    template <typename T>
    static std::optional<T> TryReadJson(std::string_view getter, std::string_view key, int bindingFlags);
    static void ReportNullJson(std::string_view getter, std::string_view key, std::string_view value);
};

template <typename T>
std::optional<T> RemoteConfigManager::TryReadJson(std::string_view getter, std::string_view key, int bindingFlags) {
    const std::optional<std::string> value = Instance().GetValue(key);
    if (!value) return std::nullopt;
    try {
        const Tools::JsonObject tree = Tools::OstrelJson::Deserialize(*value);
        if (!tree.IsEmpty()) {
            T result = Tools::UnsafeConverter(bindingFlags).Execute<T>(tree);
            if constexpr (Tools::Traits::SharedPointer<T>::value) {
                if (result) return result;
            } else {
                return result;
            }
        }
        ReportNullJson(getter, key, *value);
    } catch (...) {
        // An unreadable value is as good as none here.
    }
    return std::nullopt;
}

}  // namespace Velmo::Ostrel::GameData
