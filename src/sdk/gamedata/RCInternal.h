#pragma once
// The handle of one remote-configuration key, with its category and whether this build reads it.
// The generated table RC holds one per known key. A handle stands wherever a key is asked for, and
// its getters look the key up through RemoteConfigManager with the usual defaults: false, 0, 0,
// none, an empty array or map, the type's default value (JSON records read with binding flags 60).
//
// A handle keeps views of its texts: they are the table's literals, which outlive it.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/tools/JsonDictionary.h"
#include "sdk/tools/JsonObject.h"

namespace Velmo::Ostrel::GameData {

class RCInternal {
public:
    constexpr RCInternal(std::string_view value, std::string_view category, bool isUsed)
        : _value(value), _category(category), _isUsed(isUsed) {}

    // The key.
    constexpr std::string_view ToString() const { return _value; }
    constexpr operator std::string_view() const { return _value; }
    constexpr std::string_view GetCategory() const { return _category; }
    constexpr bool IsUsed() const { return _isUsed; }

    bool GetBoolValue() const { return RemoteConfigManager::GetBoolValue(_value, false); }
    int GetIntValue() const { return RemoteConfigManager::GetIntValue(_value, 0); }
    float GetFloatValue() const { return RemoteConfigManager::GetFloatValue(_value, 0.0f); }
    // None when the key has no value anywhere.
    std::optional<std::string> GetStringValue() const;
    Tools::JsonArray GetJsonArray() const { return RemoteConfigManager::GetJsonArray(_value); }
    Tools::JsonDictionary GetJsonDictionary() const { return RemoteConfigManager::GetJsonDictionary(_value); }
    template <typename T>
    std::vector<T> GetJsonArray() const {
        return RemoteConfigManager::GetJsonArray<T>(_value);
    }
    template <typename T>
    std::map<std::string, T> GetJsonDictionary() const {
        return RemoteConfigManager::GetJsonDictionary<T>(_value);
    }
    template <typename T>
    T GetJsonClass() const {
        return RemoteConfigManager::GetJsonClass<T>(_value);
    }

private:
    std::string_view _value;
    std::string_view _category;
    bool _isUsed;
};

}  // namespace Velmo::Ostrel::GameData
