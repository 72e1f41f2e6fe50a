#pragma once
// Reading the two-member JSON objects of the optional types: members are matched by name and a
// missing member leaves its field at its default.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Kivo::Core::Types::Optional::Detail {

template <typename Json>
void RequireJsonObject(const Json& json) {
    if (!json.is_object())
        throw nlohmann::json::type_error::create(
            302, std::string("type must be object, but is ") + json.type_name(), &json);
}

// Reads the member into field when present; returns whether it was.
template <typename Json, typename Field>
bool ReadMember(const Json& json, std::string_view name, Field& field) {
    auto member = json.find(name);
    if (member == json.end()) return false;
    member->get_to(field);
    return true;
}

}  // namespace Kivo::Core::Types::Optional::Detail
