#pragma once

#include <optional>
#include <string_view>

#include "platform/object/Object.h"

namespace Kivo::Core::Utilities::Engine {

class ComponentUtilities {
public:
    // Editor builds only, and there are none: renames nothing.
    static void RenameInEditor(Platform::Object* /*obj*/, std::optional<std::string_view> /*name*/ = std::nullopt) {}
};

}  // namespace Kivo::Core::Utilities::Engine
