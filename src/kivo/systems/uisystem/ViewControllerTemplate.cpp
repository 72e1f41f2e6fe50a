/*
 * Keeps one process-wide table of screen templates by name and builds screens from them: Register
 * in the header stores a copy through Keep, and Find returns another copy sharing the same prefab,
 * so a template already handed out still works after a replacement or ClearRegistered.
 */
#include "kivo/systems/uisystem/ViewControllerTemplate.h"

#include <map>

#include "kivo/systems/uisystem/ViewControllerBase.h"

namespace Kivo::Systems::UISystem {
namespace {

// Built on first use, so a registration that runs during another source file's static
// initialisation finds the table ready.
std::map<std::string, ViewControllerTemplate, std::less<>>& Registered() {
    static std::map<std::string, ViewControllerTemplate, std::less<>> templates;
    return templates;
}

}  // namespace

void ViewControllerTemplate::Keep(const ViewControllerTemplate& made) { Registered().insert_or_assign(made.Name(), made); }

std::optional<ViewControllerTemplate> ViewControllerTemplate::Find(std::string_view name) {
    auto it = Registered().find(name);
    if (it == Registered().end()) return std::nullopt;
    return it->second;
}

void ViewControllerTemplate::ClearRegistered() { Registered().clear(); }

ViewControllerBase* ViewControllerTemplate::Instantiate(Platform::Transform* parent) const {
    Platform::GameObject* root = Platform::Instantiate(_prefab.get(), parent);
    return root->GetComponent<ViewControllerBase>();
}

}  // namespace Kivo::Systems::UISystem
