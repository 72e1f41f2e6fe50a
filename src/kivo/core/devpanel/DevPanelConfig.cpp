/*
 * Builds a DevPanelConfig from a JSON object by turning registered template names into shared
 * Prefab references. FromJson passes each member to Read, which resolves it through Named. A bad
 * value throws FormatException out of the whole call, so a caller never receives a half-filled
 * config.
 */
#include "kivo/core/devpanel/DevPanelConfig.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "platform/object/Exceptions.h"
#include "platform/scene/PrefabLibrary.h"

namespace Kivo::Core::DevPanel {

namespace {

// Null gives an empty template, while a non-string or an unregistered name throws. The member name
// goes into the message to show which setting is at fault.
DevPanelConfig::Template Named(const nlohmann::json& value, std::string_view member) {
    if (value.is_null()) return nullptr;
    if (!value.is_string()) throw Platform::FormatException(std::string(member) + ": a template name is expected.");
    DevPanelConfig::Template found = Platform::PrefabLibrary::Find(value.get_ref<const std::string&>());
    if (!found)
        throw Platform::FormatException(std::string(member) + ": no template named '" +
                                        value.get_ref<const std::string&>() + "' is registered.");
    return found;
}

// An absent member leaves the field as it was, which here is the empty pointer of a new config.
void Read(const nlohmann::json& json, std::string_view member, DevPanelConfig::Template& field) {
    auto found = json.find(member);
    if (found != json.end()) field = Named(*found, member);
}

}  // namespace

std::shared_ptr<DevPanelConfig> DevPanelConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw Platform::FormatException("DevPanelConfig: an object is expected.");
    auto config = std::make_shared<DevPanelConfig>();
    Read(json, "ViewTemplate", config->ViewTemplate_);
    Read(json, "ButtonTemplate", config->ButtonTemplate_);
    Read(json, "InputButtonTemplate", config->InputButtonTemplate_);
    Read(json, "DevPanelTriggerButtonTemplate", config->DevPanelTriggerButtonTemplate_);
    Read(json, "DevOverlay", config->DevOverlay_);
    if (auto subPanels = json.find("SubPanelTemplates"); subPanels != json.end() && !subPanels->is_null()) {
        if (!subPanels->is_array()) throw Platform::FormatException("SubPanelTemplates: a list is expected.");
        // Null entries are dropped, so the list holds no empty pointers and keeps the JSON order.
        for (const nlohmann::json& entry : *subPanels)
            if (Template found = Named(entry, "SubPanelTemplates")) config->SubPanelTemplates_.push_back(found);
    }
    return config;
}

}  // namespace Kivo::Core::DevPanel
