/*
 * Implements the untyped accessor interface once for SDK-store entries and leaves only the
 * ordering to derived classes. A cloud value is converted to T and compared with the stored one,
 * and the result decides whether the store is written. Presence is asked separately, because
 * GetPrefs gives T's default for a missing key and so cannot reveal the absence. The class keeps
 * no state, so each call reads the store afresh.
 */
#pragma once
// The accessors of SDK-store entries (TypeOperator.h): the cloud value is converted with the SDK's
// JSON library, which takes any kind (a text that is no number reads as 0). A missing key written
// by SetPrefsIfDifferent takes the cloud value as it was read, unconverted; every other write is of
// the converted value.

#include <optional>
#include <string_view>

#include "sdk/cloud/TrackedValue.h"
#include "sdk/cloud/TypeOperator.h"
#include "sdk/core/PersistentData.h"
#include "sdk/tools/OstrelJson.h"

namespace Velmo::Ostrel::Tools::Cloud {

template <typename T>
class PersistentDataTypeOperator : public TypeOperator {
public:
    JsonObject GetPrefsUntyped(std::string_view key, std::string_view domain) const override {
        return TrackedValue::ToJson(GetPrefs(key, domain));
    }

    std::optional<JsonObject> TryGetPrefsUntyped(std::string_view key, std::string_view domain) const override {
        if (!Core::PersistentData::Has(key, domain)) return std::nullopt;
        return GetPrefsUntyped(key, domain);
    }

    bool CheckIfDifferent(std::string_view key, std::string_view domain, const JsonObject& value) const override {
        // A missing key counts as different before any conversion, so a value that T cannot take
        // raises nothing here.
        if (!Core::PersistentData::Has(key, domain)) return true;
        return Compare(GetTypedValue(value), GetPrefs(key, domain)) != 0;
    }

    bool SetPrefsIfDifferent(std::string_view key, std::string_view domain, const JsonObject& value) const override {
        if (!Core::PersistentData::Has(key, domain)) {
            Core::PersistentData::Set(key, value.Value(), domain);
            return true;
        }
        const T cloud = GetTypedValue(value);
        if (Compare(cloud, GetPrefs(key, domain)) == 0) return false;
        SetPrefs(key, cloud, domain);
        return true;
    }

    std::int32_t CheckIfSuperior(std::string_view key, std::string_view domain, const JsonObject& value,
                                 ComparisonType comparisonType) const override {
        // 1 means that the cloud value wins; a missing key gives it under every comparison type.
        if (!Core::PersistentData::Has(key, domain)) return 1;
        const std::int32_t cmp = Compare(GetTypedValue(value), GetPrefs(key, domain));
        // Equal values give 0 before the rule is consulted, so Latest and First cannot turn a tie
        // into a win.
        return cmp == 0 ? 0 : Winner(cmp, comparisonType);
    }

    bool SetPrefsIfSuperior(std::string_view key, std::string_view domain, const JsonObject& value,
                            ComparisonType comparisonType) const override {
        // Converting first means that a value which fails to convert throws before anything is
        // written, even when the key is missing.
        const T cloud = GetTypedValue(value);
        if (Core::PersistentData::Has(key, domain)) {
            const std::int32_t cmp = Compare(cloud, GetPrefs(key, domain));
            // Only a win for the cloud goes on to the write. With cloud 3 and device 5, Higher
            // returns false and leaves 5, while Lower stores 3.
            if (cmp == 0 || Winner(cmp, comparisonType) != 1) return false;
        }
        SetPrefs(key, cloud, domain);
        return true;
    }

    bool IsDifferent(const JsonObject& local, const JsonObject& value) const override {
        // Both sides are converted to T before comparing, and the store is not read.
        return Compare(GetTypedValue(value), GetTypedValue(local)) != 0;
    }

    bool IsConvertible(const JsonObject& value) const override {
        try {
            // Run only for its exceptions; the converted result is dropped.
            GetTypedValue(value);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    // Negative, 0 or positive as a is below, equal to or above b. Callers pass the cloud value as
    // a, and swapping the two would reverse the winners.
    virtual std::int32_t Compare(const T& a, const T& b) const = 0;

    T GetPrefs(std::string_view key, std::string_view domain) const {
        return Core::PersistentData::Get<T>(key, T{}, domain);
    }
    void SetPrefs(std::string_view key, const T& value, std::string_view domain) const {
        Core::PersistentData::Set(key, value, domain);
    }

protected:
    static T GetTypedValue(const JsonObject& value) { return OstrelJson::ConvertTo<T>(value); }
};

}  // namespace Velmo::Ostrel::Tools::Cloud
