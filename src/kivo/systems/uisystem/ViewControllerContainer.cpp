/*
 * Turns the settings JSON into a container, resolving each name to its registered template and
 * keeping the list's order, because GetInstance takes the first that fits.
 */
#include "kivo/systems/uisystem/ViewControllerContainer.h"

#include <nlohmann/json.hpp>

#include "platform/object/Exceptions.h"

namespace Kivo::Systems::UISystem {

std::shared_ptr<ViewControllerContainer> ViewControllerContainer::FromJson(const nlohmann::json& json) {
    std::vector<ViewControllerTemplate> templates;
    // A missing "_Templates" key throws; an empty list gives a container without templates.
    for (const nlohmann::json& entry : json.at("_Templates")) {
        std::string name = entry.get<std::string>();
        std::optional<ViewControllerTemplate> found = ViewControllerTemplate::Find(name);
        if (!found) throw Platform::ArgumentException("No screen template is registered as '" + name + "'.");
        templates.push_back(*found);
    }
    return std::make_shared<ViewControllerContainer>(std::move(templates));
}

}  // namespace Kivo::Systems::UISystem
