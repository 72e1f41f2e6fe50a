/*
 * Reads one journey theme from JSON and resolves its background template by name. The template
 * must already be in the PrefabLibrary, so registration comes before loading.
 */
#include "game/ui/viewcontrollers/journey/JourneyThemeConfig.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/PrefabLibrary.h"

namespace ZuvodoRazidav::UI::ViewControllers::Journey {

namespace RecordReader = Kivo::Core::Tools::PersistentData::RecordReader;

std::shared_ptr<JourneyThemeConfig> JourneyThemeConfig::FromJson(const nlohmann::json& json) {
    RecordReader::RequireObject(json);
    auto config = std::make_shared<JourneyThemeConfig>();
    RecordReader::ReadMember(json, "Name_", config->Name_);
    RecordReader::ReadMember(json, "JourneyPageImage_", config->JourneyPageImage_);
    RecordReader::ReadMember(json, "JourneyThemeImage_", config->JourneyThemeImage_);
    // A missing or null entry is allowed and leaves ThemeTemplate_ null; only a name that is given
    // but unknown is an error.
    if (const nlohmann::json* name = RecordReader::FindMember(json, "ThemeTemplate_"); name && !name->is_null()) {
        // A value that is not a string makes nlohmann throw its own type error here, not the
        // FormatException below.
        const std::string& templateName = name->get_ref<const std::string&>();
        config->ThemeTemplate_ = Platform::PrefabLibrary::Find(templateName);
        if (!config->ThemeTemplate_)
            throw Platform::FormatException(
                fmt::format("ThemeTemplate: no template named '{0}' is registered.", templateName));
    }
    return config;
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Journey
