#pragma once
// An optional plain value: a flag and a stored value, without a sentinel. The one optional that is
// stored, in designer data and in JSON records, as {"_HasValue": ..., "_Value": ...}.

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "kivo/core/logging/LogObject.h"
#include "kivo/core/types/optional/OptionalJson.h"
#include "kivo/core/types/optional/ValueEquality.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Core::Types::Optional {

template <typename T>
class OptionalValue {
public:
    // Changes the stored value in place, given caller state; made once, without captures.
    template <typename TState>
    using EditCallback = void (*)(T& value, TState state);

    OptionalValue() = default;
    OptionalValue(T value) : HasValue_(true), Value_(std::move(value)) {}

    static OptionalValue Null() { return OptionalValue(); }

    // The stored value whatever the flag (the default of T when never set).
    const T& Value() const { return Value_; }
    void SetValue(T value) {
        Value_ = std::move(value);
        HasValue_ = true;
    }
    bool HasValue() const { return HasValue_; }

    T Or(T other) const { return HasValue_ ? Value_ : std::move(other); }

    // The flag is left as it is; a null callback throws NullReferenceException.
    template <typename TState>
    void Edit(TState state, std::type_identity_t<EditCallback<TState>> editFunc) {
        if (!editFunc) throw Platform::NullReferenceException("The edit callback of OptionalValue is null.");
        editFunc(Value_, std::move(state));
    }

    operator std::optional<T>() const { return HasValue_ ? std::optional<T>(Value_) : std::nullopt; }

    std::string ToString() const {
        return HasValue_ ? std::string(Logging::LogObject(Value_).Text()) : std::string("No Value");
    }

    // The stored values are compared even when both are empty.
    bool Equals(const OptionalValue& other) const {
        return HasValue_ == other.HasValue_ && ValueEquals(Value_, other.Value_);
    }
    friend bool operator==(const OptionalValue& a, const OptionalValue& b) { return a.Equals(b); }

    std::size_t GetHashCode() const { return CombineHashes(std::hash<bool>{}(HasValue_), ValueHash(Value_)); }

    template <typename Json>
    friend void to_json(Json& json, const OptionalValue& optional) {
        json = Json::object();
        json["_HasValue"] = optional.HasValue_;
        json["_Value"] = optional.Value_;
    }

    // Sets both fields as read: "_HasValue" alone decides whether a value is present.
    template <typename Json>
    friend void from_json(const Json& json, OptionalValue& optional) {
        Detail::RequireJsonObject(json);
        OptionalValue read;
        Detail::ReadMember(json, "_HasValue", read.HasValue_);
        Detail::ReadMember(json, "_Value", read.Value_);
        optional = std::move(read);
    }

private:
    bool HasValue_ = false;
    T Value_{};
};

}  // namespace Kivo::Core::Types::Optional
