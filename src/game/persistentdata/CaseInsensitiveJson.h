#pragma once
// Reading stored game records from any of the JSON package's types with members matched by name,
// exactly first and else ignoring case. A member that is absent keeps the field's value; null
// gives an empty text or list.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::PersistentData::CaseInsensitiveJson {

bool EqualsIgnoringCase(std::string_view left, std::string_view right);

template <typename Json>
void RequireObject(const Json& json) {
    if (!json.is_object()) throw Platform::FormatException("A stored record must be a JSON object, not " + json.dump());
}

template <typename Json>
const Json* Find(const Json& object, std::string_view name) {
    if (const auto exact = object.find(name); exact != object.end()) return &*exact;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (EqualsIgnoringCase(it.key(), name)) return &it.value();
    return nullptr;
}

template <typename T>
inline constexpr bool NullMeansEmpty = false;
template <>
inline constexpr bool NullMeansEmpty<std::string> = true;
template <typename E>
inline constexpr bool NullMeansEmpty<std::vector<E>> = true;

template <typename Json, typename T>
void Read(const Json& object, std::string_view name, T& field) {
    const Json* member = Find(object, name);
    if (!member) return;
    if constexpr (NullMeansEmpty<T>) {
        if (member->is_null()) {
            field = T();
            return;
        }
    }
    field = member->template get<T>();
}

}  // namespace ZuvodoRazidav::PersistentData::CaseInsensitiveJson
