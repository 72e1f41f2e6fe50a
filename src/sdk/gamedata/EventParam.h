#pragma once
// One analytics event parameter: a text key and a value (none, a boolean, a 32- or 64-bit integer,
// a float, a double, a text or a structured value: a list, a map or a record as its JSON tree). An
// event is a name and a list of them, in the order the vendor receives them.
//
// Numbers become text in the invariant form (decimal point "."); a boolean is "true" or "false"
// for the vendors, as the game's events send it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>

#include "sdk/tools/JsonObject.h"

namespace Velmo::Ostrel::Tools {
class Serializer;
}

namespace Velmo::Ostrel::GameData {

class EventParam {
public:
    using Value =
        std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, Tools::JsonObject>;

    EventParam(std::string key, Value value) : key(std::move(key)), value(std::move(value)) {}
    EventParam(std::string key, const char* text) : EventParam(std::move(key), Value(std::string(text ? text : ""))) {}

    const std::string& Key() const { return key; }
    const Value& GetValue() const { return value; }
    bool HasValue() const { return !std::holds_alternative<std::monostate>(value); }

    // The key, ": " and the value's compact JSON text ("level: 3", "name: \"blue\"").
    std::string ToString() const;
    // The key and the value as the attribution SDK takes it: integers in decimal, reals in the
    // invariant form, text as it is, none as none, a boolean "true"/"false", anything else its
    // compact JSON text.
    std::pair<std::string, std::optional<std::string>> ToAppsflyerParameter() const;
    // The value's invariant text, as sampling compares it: numbers with ".", booleans "True" or
    // "False", none as the empty text, a structured value its compact JSON text.
    std::string ToInvariantString() const;

    // The compact JSON of a parameter list as the log lines show it:
    // [{"key":"level","value":3},...], written by the SDK's JSON library.
    static std::string ToJson(std::span<const EventParam> parameters);
    static void WriteJson(Tools::Serializer& serializer, const EventParam& parameter);

private:
    std::string key;
    Value value;
};

}  // namespace Velmo::Ostrel::GameData
