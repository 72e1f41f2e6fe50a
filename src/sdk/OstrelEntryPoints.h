#pragma once

namespace Velmo::Ostrel {

// Hands the SDK's load-time entry points to the engine, each with its phase: the start-up phases
// and the load timer.
void RegisterEntryPoints();

}  // namespace Velmo::Ostrel
