#pragma once
// The accessors of preference entries (TypeOperator.h); the domain is ignored. The cloud value is
// converted before the key's presence is tested, except for CheckIfSuperior, which converts only
// when the key is present. Presence and value come from one read of the store where they can.

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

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

    std::optional<JsonObject> TryGetPrefsUntyped(std::string_view key, std::string_view) const override {
        const std::optional<T> stored = Stored(key);
        if (!stored) return std::nullopt;
        return TrackedValue::ToJson(*stored);
    }

    bool CheckIfDifferent(std::string_view key, std::string_view, const JsonObject& value) const override {
        const T cloud = GetTypedValue(value);
        const std::optional<T> stored = Stored(key);
        return !stored || Compare(cloud, *stored) != 0;
    }

    bool SetPrefsIfDifferent(std::string_view key, std::string_view, const JsonObject& value) const override {
        const T cloud = GetTypedValue(value);
        if (const std::optional<T> stored = Stored(key); stored && Compare(cloud, *stored) == 0) return false;
        SetPrefs(key, cloud);
        return true;
    }

    std::int32_t CheckIfSuperior(std::string_view key, std::string_view, const JsonObject& value,
                                 ComparisonType comparisonType) const override {
        const std::optional<T> stored = Stored(key);
        if (!stored) return 1;
        const std::int32_t cmp = Compare(GetTypedValue(value), *stored);
        return cmp == 0 ? 0 : Winner(cmp, comparisonType);
    }

    bool SetPrefsIfSuperior(std::string_view key, std::string_view, const JsonObject& value,
                            ComparisonType comparisonType) const override {
        const T cloud = GetTypedValue(value);
        if (const std::optional<T> stored = Stored(key)) {
            const std::int32_t cmp = Compare(cloud, *stored);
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
    T GetPrefs(std::string_view key) const { return ReadPrefs(key, T{}); }
    // The stored value, the fallback when the key is missing or holds another type.
    virtual T ReadPrefs(std::string_view key, const T& fallback) const = 0;
    virtual void SetPrefs(std::string_view key, const T& value) const = 0;
    // Throws InvalidCastException, FormatException or OverflowException for a value that is no T.
    virtual T GetTypedValue(const JsonObject& value) const = 0;

private:
    // A fallback that stored entries hardly ever hold: a read that does not give it found the key,
    // so presence and value take one query of the store, not two.
    static T Unlikely() {
        if constexpr (std::is_same_v<T, std::string>)
            return "\x1f(missing)\x1f";
        else
            return std::numeric_limits<T>::lowest();
    }

    // The stored value (as GetPrefs reads it), none when the key is missing.
    std::optional<T> Stored(std::string_view key) const {
        const T unlikely = Unlikely();
        T value = ReadPrefs(key, unlikely);
        if (!(value == unlikely)) return value;
        // The key holds that value, holds another type (read as the default) or is missing.
        if (!Platform::PlayerPrefs::HasKey(key)) return std::nullopt;
        return GetPrefs(key);
    }
};

}  // namespace Velmo::Ostrel::Tools::Cloud
