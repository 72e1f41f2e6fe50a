#pragma once
// Object templates by name: settings assets refer to templates by name, and the code that builds a
// template registers it here at start-up. A later registration under a name replaces the earlier one.
#include <memory>
#include <string>
#include <string_view>
#include "platform/scene/Prefab.h"

namespace Platform {

class PrefabLibrary {
public:
    // Registers the builder as the template of that name (a UI template's root is a RectTransform)
    // and returns it. An empty name or builder
    // throws ArgumentException.
    static std::shared_ptr<const Prefab> Register(std::string name, Prefab::Builder builder,
                                                  Prefab::Root root = Prefab::Root::Object);
    // The template of that name, or nullptr when none is registered.
    static std::shared_ptr<const Prefab> Find(std::string_view name);
    // Forgets every template (tests start from an empty library).
    static void Clear();
};

}  // namespace Platform
