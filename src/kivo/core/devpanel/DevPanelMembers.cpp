/*
 * Keeps the table in one process-wide vector that Modules() owns and the other methods search by
 * name. DeclareModule opens or empties a module's entry, AddButton and AddInput append to a type
 * through TypeEntry, and FindModule reads the result. Declare a module before adding its members,
 * since declaring it afterwards clears them.
 */
#include "kivo/core/devpanel/DevPanelMembers.h"

#include <algorithm>

namespace Kivo::Core::DevPanel {

std::vector<DevPanelMembers::Module>& DevPanelMembers::Modules() {
    static std::vector<Module> modules;
    return modules;
}

void DevPanelMembers::DeclareModule(std::string name, std::vector<std::string> references) {
    std::vector<Module>& modules = Modules();
    auto found = std::ranges::find(modules, name, &Module::Name);
    if (found == modules.end()) found = modules.insert(modules.end(), Module{name, {}, {}});
    found->References = std::move(references);
    found->Types.clear();
}

// Finds the module and the type, appending whichever is missing, so an undeclared module appears
// here with no references. The result points into a vector: use it at once, as a later insertion
// can move the entry.
DevPanelMembers::Type& DevPanelMembers::TypeEntry(std::string_view module, std::string_view type) {
    std::vector<Module>& modules = Modules();
    auto found = std::ranges::find(modules, module, &Module::Name);
    if (found == modules.end()) found = modules.insert(modules.end(), Module{std::string(module), {}, {}});
    auto entry = std::ranges::find(found->Types, type, &Type::Name);
    if (entry == found->Types.end()) entry = found->Types.insert(found->Types.end(), Type{std::string(type), {}, {}});
    return *entry;
}

void DevPanelMembers::AddButton(std::string_view module, std::string_view type, std::string name,
                                DevMethod::Operation operation, Attributes::DevPanelButtonAttribute attribute) {
    TypeEntry(module, type).Methods.emplace_back(std::string(type), std::move(name), std::move(operation),
                                                 std::move(attribute));
}

void DevPanelMembers::AddInput(std::string_view module, std::string_view type, std::string name, DevInput::Getter getter,
                               DevInput::Setter setter, Attributes::DevPanelInputAttribute attribute) {
    TypeEntry(module, type).Properties.emplace_back(std::move(name), std::move(getter), std::move(setter),
                                                    std::move(attribute));
}

// The pointer holds only until the table grows or is cleared, so look modules up after the filling
// is done.
const DevPanelMembers::Module* DevPanelMembers::FindModule(std::string_view name) {
    const std::vector<Module>& modules = Modules();
    auto found = std::ranges::find(modules, name, &Module::Name);
    return found == modules.end() ? nullptr : &*found;
}

void DevPanelMembers::ResetForTests() { Modules().clear(); }

}  // namespace Kivo::Core::DevPanel
