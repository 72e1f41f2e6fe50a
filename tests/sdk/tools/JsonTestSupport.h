#pragma once
// Building and printing JSON trees for the tests of the SDK's JSON library.

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>

#include "sdk/tools/JsonObject.h"
#include "sdk/tools/OstrelJson.h"

namespace Velmo::Ostrel::Tools {

// Shows a tree in a failure message as its compact text, with its kind where the text hides it.
inline void PrintTo(const JsonObject& value, std::ostream* out) {
    *out << (value.IsEmpty() ? std::string("<empty>") : OstrelJson::Serialize(value));
}

}  // namespace Velmo::Ostrel::Tools

namespace JsonTest {

using Velmo::Ostrel::Tools::JsonArray;
using Velmo::Ostrel::Tools::JsonDictionary;
using Velmo::Ostrel::Tools::JsonObject;

inline JsonObject Empty() { return JsonObject(); }
inline JsonObject Int(std::int64_t value) { return JsonObject(value); }
inline JsonObject Real(double value) { return JsonObject(value); }
inline JsonObject Text(std::string value) { return JsonObject(std::move(value)); }
inline JsonObject Bool(bool value) { return JsonObject(value); }
inline JsonObject Array(std::initializer_list<JsonObject> elements) { return JsonObject(JsonArray(elements)); }
inline JsonObject Object(std::initializer_list<std::pair<std::string, JsonObject>> members) {
    JsonDictionary object;
    for (const auto& [key, value] : members) object.Set(key, value);
    return JsonObject(std::move(object));
}

// count arrays, one inside the other, around value.
inline std::string Nested(int count, const std::string& value = "") {
    return std::string(static_cast<std::size_t>(count), '[') + value + std::string(static_cast<std::size_t>(count), ']');
}

}  // namespace JsonTest
