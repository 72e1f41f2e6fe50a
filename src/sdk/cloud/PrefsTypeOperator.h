#pragma once
// The accessors of preference entries (TypeOperator.h); the domain is ignored. The cloud value is
// converted before the key's presence is tested, except for CheckIfSuperior, which converts only
// when the key is present.

#include <string>
#include <string_view>

#include "platform/storage/PlayerPrefs.h"
#include "sdk/cloud/TrackedValue.h"
#include "sdk/cloud/TypeOperator.h"

namespace Velmo::Ostrel::Tools::Cloud {

template <typename T>
class PrefsTypeOperator : public TypeOperator {
public:
    JsonObject GetPrefsUntyped(std::string_view key, std::string_view) const override {
        return TrackedValue::ToJson(GetPrefs(key));
    }

    bool CheckIfDifferent(std::string_view key, std::string_view, const JsonObject& value) const override {
        const T cloud = GetTypedValue(value);
        if (!Platform::PlayerPrefs::HasKey(key)) return true;
        return Compare(cloud, GetPrefs(key)) != 0;
    }

    bool SetPrefsIfDifferent(std::string_view key, std::string_view, const JsonObject& value) const override {
        const T cloud = GetTypedValue(value);
        if (Platform::PlayerPrefs::HasKey(key) && Compare(cloud, GetPrefs(key)) == 0) return false;
        SetPrefs(key, cloud);
        return true;
    }

    std::int32_t CheckIfSuperior(std::string_view key, std::string_view, const JsonObject& value,
                                 ComparisonType comparisonType) const override {
        if (!Platform::PlayerPrefs::HasKey(key)) return 1;
        const std::int32_t cmp = Compare(GetTypedValue(value), GetPrefs(key));
        return cmp == 0 ? 0 : Winner(cmp, comparisonType);
    }

    bool SetPrefsIfSuperior(std::string_view key, std::string_view, const JsonObject& value,
                            ComparisonType comparisonType) const override {
        const T cloud = GetTypedValue(value);
        if (Platform::PlayerPrefs::HasKey(key)) {
            const std::int32_t cmp = Compare(cloud, GetPrefs(key));
            if (cmp == 0 || Winner(cmp, comparisonType) != 1) return false;
        }
        SetPrefs(key, cloud);
        return true;
    }

    bool IsDifferent(const JsonObject& local, const JsonObject& value) const override {
        return Compare(GetTypedValue(value), GetTypedValue(local)) != 0;
    }

    bool IsConvertible(const JsonObject& value) const override {
        try {
            GetTypedValue(value);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    // Negative, 0 or positive as a is below, equal to or above b.
    virtual std::int32_t Compare(const T& a, const T& b) const = 0;
    // The stored value, T's default when the key is missing.
    virtual T GetPrefs(std::string_view key) const = 0;
    virtual void SetPrefs(std::string_view key, const T& value) const = 0;
    // Throws InvalidCastException, FormatException or OverflowException for a value that is no T.
    virtual T GetTypedValue(const JsonObject& value) const = 0;
};

}  // namespace Velmo::Ostrel::Tools::Cloud
