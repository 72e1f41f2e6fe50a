#pragma once
// The accessor of one kind of tracked value (Prefs... for the preferences store, PersistentData...
// for a domain of the SDK store): reads the stored value, turns a cloud value (as the SDK's JSON
// library read it) into the key's type, compares the two and writes by a merge rule. Stateless;
// main thread.
//
// "Present" is the store's has-key test; cmp is Compare(cloud, local). CheckIfDifferent: true when
// absent, else cmp != 0. SetPrefsIfDifferent: writes when absent or cmp != 0. CheckIfSuperior: 1
// (the cloud value wins) when absent, 0 when equal, else by the rule (Higher: cmp > 0, Lower:
// cmp < 0, First: always, Latest: never; 1 when the cloud wins, -1 when the local value does).
// SetPrefsIfSuperior: writes the cloud value when absent or when CheckIfSuperior would give 1;
// whether it wrote. A cloud value the accessor cannot convert throws (IsConvertible tells first).

#include <cstdint>
#include <optional>
#include <string_view>

#include "sdk/cloud/ComparisonType.h"
#include "sdk/tools/JsonObject.h"

namespace Velmo::Ostrel::Tools::Cloud {

class TypeOperator {
public:
    virtual ~TypeOperator() = default;

    // The stored value as a JSON value: an integer, a real or a text.
    virtual JsonObject GetPrefsUntyped(std::string_view key, std::string_view domain) const = 0;
    // The same, none when the key is missing.
    virtual std::optional<JsonObject> TryGetPrefsUntyped(std::string_view key, std::string_view domain) const = 0;
    virtual bool CheckIfDifferent(std::string_view key, std::string_view domain, const JsonObject& value) const = 0;
    virtual bool SetPrefsIfDifferent(std::string_view key, std::string_view domain, const JsonObject& value) const = 0;
    virtual std::int32_t CheckIfSuperior(std::string_view key, std::string_view domain, const JsonObject& value,
                                         ComparisonType comparisonType) const = 0;
    virtual bool SetPrefsIfSuperior(std::string_view key, std::string_view domain, const JsonObject& value,
                                    ComparisonType comparisonType) const = 0;
    // Whether the cloud value converts to the key's type.
    virtual bool IsConvertible(const JsonObject& value) const = 0;
    // CheckIfDifferent of a present key whose stored value was read as local (GetPrefsUntyped),
    // without reading the store again.
    virtual bool IsDifferent(const JsonObject& local, const JsonObject& value) const = 0;

protected:
    // Who wins by the rule when the values differ (cmp != 0): 1 the cloud, -1 the device.
    static std::int32_t Winner(std::int32_t cmp, ComparisonType comparisonType) {
        switch (comparisonType) {
            case ComparisonType::Higher: return cmp > 0 ? 1 : -1;
            case ComparisonType::Lower: return cmp < 0 ? 1 : -1;
            case ComparisonType::First: return 1;
            case ComparisonType::Latest: return -1;
        }
        return -1;
    }
};

}  // namespace Velmo::Ostrel::Tools::Cloud
