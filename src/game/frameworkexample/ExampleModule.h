#pragma once
// The module the framework's examples belong to (the game's), as the framework's registries name it.

#include <string_view>

namespace Velmo::Tamber::Example {

struct ExampleModule {
    static constexpr std::string_view Name = "Spyglade.Game";
};

}  // namespace Velmo::Tamber::Example
