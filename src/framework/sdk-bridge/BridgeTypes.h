#pragma once

namespace Velmo::Tamber::Ostrel {

// Enters the bridge's wrappers in the by-name type registry, where the framework's facades look
// them up: the program calls it at start-up, beside the entry points, to build with the SDK.
void RegisterBridgeTypes();

}  // namespace Velmo::Tamber::Ostrel
