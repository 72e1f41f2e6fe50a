#pragma once

#include <string_view>

namespace Velmo::Tamber::Ostrel {

// The bridge's module, as the facades name it.
inline constexpr std::string_view Module = "Tamber.Ostrel";

// Enters the bridge's wrappers in the by-name type registry, where the framework's facades look
// them up: the program calls it at start-up, beside the entry points, to build with the SDK. A
// static library's own registration would be dropped by the linker, so it is an explicit call.
void RegisterBridgeTypes();
// Takes them out again: a test's build without the bridge.
void UnregisterBridgeTypes();

}  // namespace Velmo::Tamber::Ostrel
