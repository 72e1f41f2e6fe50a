/*
 * Resolves a template name held in JSON to the registered template, so templates must be
 * registered before the settings naming them are read.
 */
#include "game/config/TemplateJson.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <string>

#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/PrefabLibrary.h"

namespace ZuvodoRazidav::Config {

void TemplateJson::ReadMember(const nlohmann::json& json, std::string_view member,
                              std::shared_ptr<const Platform::Prefab>& field) {
    const nlohmann::json* value = Kivo::Core::Tools::PersistentData::RecordReader::FindMember(json, member);
    if (!value || value->is_null()) return;
    // A value that is not text makes get_ref throw the JSON library's type error.
    const std::string& name = value->get_ref<const std::string&>();
    // The field is overwritten before the check, so it is empty when the exception leaves.
    field = Platform::PrefabLibrary::Find(name);
    if (!field) throw Platform::FormatException(fmt::format("{0}: no template named '{1}' is registered.", member, name));
}

}  // namespace ZuvodoRazidav::Config
