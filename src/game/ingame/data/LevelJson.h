#pragma once
// Reading the level assets' JSON form: members named as the stored fields without the leading
// underscore, 2D vectors as [x, y], optional values as {"_HasValue", "_Value"}, other assets by
// name. A member that is absent or null keeps the field's default; a member of the wrong kind
// throws the JSON package's type_error.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "kivo/core/types/optional/OptionalValue.h"
#include "platform/math/Vector2.h"

namespace ZuvodoRazidav::InGame::Data::LevelJson {

using Json = nlohmann::json;

// The member, or nullptr when it is absent or null.
const Json* Find(const Json& object, std::string_view name);
void RequireObject(const Json& json, std::string_view what);

Platform::Vector2 ReadVector2(const Json& json);
// The member's text; empty when absent or null.
std::string ReadName(const Json& object, std::string_view name);

template <typename T>
void Read(const Json& object, std::string_view name, T& field) {
    if (const Json* member = Find(object, name)) field = member->get<T>();
}

inline void Read(const Json& object, std::string_view name, Platform::Vector2& field) {
    if (const Json* member = Find(object, name)) field = ReadVector2(*member);
}

template <typename T>
void Read(const Json& object, std::string_view name, Kivo::Core::Types::Optional::OptionalValue<T>& field) {
    const Json* member = Find(object, name);
    if (!member) return;
    RequireObject(*member, name);
    bool hasValue = false;
    Read(*member, "_HasValue", hasValue);
    if (!hasValue) {
        field = Kivo::Core::Types::Optional::OptionalValue<T>::Null();
        return;
    }
    T value{};
    Read(*member, "_Value", value);
    field = Kivo::Core::Types::Optional::OptionalValue<T>(value);
}

}  // namespace ZuvodoRazidav::InGame::Data::LevelJson
