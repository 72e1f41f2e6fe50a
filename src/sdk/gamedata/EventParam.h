#pragma once
// One analytics event parameter: a text key and a value (none, a boolean, a 32- or 64-bit integer,
// a float, a double or a text). An event is a name and a list of them, in the order the vendor
// receives them.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace Velmo::Ostrel::GameData {

class EventParam {
public:
    using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

    EventParam(std::string key, Value value) : key(std::move(key)), value(std::move(value)) {}
    EventParam(std::string key, const char* text) : EventParam(std::move(key), Value(std::string(text ? text : ""))) {}

    const std::string& Key() const { return key; }
    const Value& GetValue() const { return value; }

private:
    std::string key;
    Value value;
};

}  // namespace Velmo::Ostrel::GameData
