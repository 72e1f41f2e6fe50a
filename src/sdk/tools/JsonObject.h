#pragma once
// One JSON value of the SDK's JSON library: empty, a boolean, a 64-bit integer, a real, a text,
// an array of JsonObject or an object (a JsonDictionary, in insertion order). Arrays and objects
// are shared, never changed, between the copies of a value, so a tree may be read from several
// threads at once.
//
// The accessors coerce the value to what the caller asks for, the way the system's callers rely
// on (IntValue of the text "4294967297" is 1, BoolValue of " true" is false, StringValue of an
// object is its compact JSON text); none of them throws.

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Velmo::Ostrel::Tools {

class AnyValue;
class JsonDictionary;
class JsonObject;

using JsonArray = std::vector<JsonObject>;

enum class JsonKind { Empty, Boolean, Integer, Real, Text, Array, Object };

class JsonObject {
public:
    using Variant = std::variant<std::monostate, bool, std::int64_t, double, std::string,
                                 std::shared_ptr<const JsonArray>, std::shared_ptr<const JsonDictionary>>;

    // The empty value.
    JsonObject() = default;
    explicit JsonObject(bool value) : _value(value) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    explicit JsonObject(Integer value) : _value(static_cast<std::int64_t>(value)) {}
    template <std::floating_point Real>
    explicit JsonObject(Real value) : _value(static_cast<double>(value)) {}
    explicit JsonObject(std::string value) : _value(std::move(value)) {}
    explicit JsonObject(std::string_view value) : _value(std::string(value)) {}
    explicit JsonObject(const char* value) : _value(std::string(value)) {}
    explicit JsonObject(JsonArray value);
    explicit JsonObject(JsonDictionary value);
    explicit JsonObject(std::shared_ptr<const JsonArray> value);
    explicit JsonObject(std::shared_ptr<const JsonDictionary> value);

    JsonKind Kind() const { return static_cast<JsonKind>(_value.index()); }
    bool IsEmpty() const { return _value.index() == 0; }

    // The wrapped value itself: nothing, or a bool, a std::int64_t, a double, a std::string, a
    // JsonArray or a JsonDictionary.
    AnyValue Value() const;
    bool BoolValue() const;
    std::int32_t IntValue() const;
    std::int64_t LongValue() const;
    float FloatValue() const;
    double DoubleValue() const;
    // The empty text for the empty value (where the system has no text at all).
    std::string StringValue() const;
    // The wrapped array, or an empty one for every other kind.
    const JsonArray& ArrayValue() const;
    // The wrapped object, or an empty one for every other kind.
    const JsonDictionary& DictValue() const;
    std::string ToString() const { return StringValue(); }

    const Variant& Raw() const& { return _value; }
    // The value moved out, for a reader that keeps it in another form.
    Variant Raw() && { return std::move(_value); }

    // Same kind and value; arrays element by element, objects entry by entry in order.
    bool operator==(const JsonObject& other) const;

private:
    Variant _value;
};

}  // namespace Velmo::Ostrel::Tools

#include "sdk/tools/JsonDictionary.h"
