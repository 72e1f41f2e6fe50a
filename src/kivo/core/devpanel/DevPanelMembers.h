#pragma once
// The marked members of the program, filled at start-up in place of a scan of its modules: per
// module (by name, with the modules it references, in order) its types in order, and per type
// its marked operations and then its marked properties. Filling a module again replaces it, so a
// second start-up in one process gives the same table.

#include <string>
#include <string_view>
#include <vector>

#include "kivo/core/devpanel/DevInput.h"
#include "kivo/core/devpanel/DevMethod.h"

namespace Kivo::Core::DevPanel {

class DevPanelMembers {
public:
    struct Type {
        std::string Name;
        std::vector<DevMethod> Methods;
        std::vector<DevInput> Properties;
    };
    struct Module {
        std::string Name;
        std::vector<std::string> References;
        std::vector<Type> Types;
    };

    // The game's module, where the scan begins.
    static constexpr std::string_view MainModuleName = "ZuvodoRazidav";

    DevPanelMembers() = delete;

    // Starts (or restarts) the module's entry with no types.
    static void DeclareModule(std::string name, std::vector<std::string> references = {});
    static void AddButton(std::string_view module, std::string_view type, std::string name, DevMethod::Operation operation,
                          Attributes::DevPanelButtonAttribute attribute);
    static void AddInput(std::string_view module, std::string_view type, std::string name, DevInput::Getter getter,
                         DevInput::Setter setter, Attributes::DevPanelInputAttribute attribute);

    // The module of that name when it was declared, else nullptr.
    static const Module* FindModule(std::string_view name);
    static void ResetForTests();

private:
    static Type& TypeEntry(std::string_view module, std::string_view type);
    static std::vector<Module>& Modules();
};

}  // namespace Kivo::Core::DevPanel
