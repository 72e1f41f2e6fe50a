/*
 * Does the lookups and kind checks behind the typed Read overloads, treating an absent member and
 * a null one alike.
 */
#include "game/ingame/data/LevelJson.h"

#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::InGame::Data::LevelJson {

const Json* Find(const Json& object, std::string_view name) {
    // find gives end() for a missing key and also when the value is not an object, so neither case
    // throws here.
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
}

void RequireObject(const Json& json, std::string_view what) {
    if (!json.is_object())
        throw Platform::FormatException("'" + std::string(what) + "' is not a JSON object: " + json.dump());
}

Platform::Vector2 ReadVector2(const Json& json) {
    if (!json.is_array() || json.size() != 2)
        throw Platform::FormatException("A 2D vector is written [x, y], not " + json.dump());
    return Platform::Vector2{json[0].get<float>(), json[1].get<float>()};
}

std::string ReadName(const Json& object, std::string_view name) {
    const Json* member = Find(object, name);
    return member ? member->get<std::string>() : std::string();
}

}  // namespace ZuvodoRazidav::InGame::Data::LevelJson
