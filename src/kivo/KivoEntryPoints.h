#pragma once

namespace Kivo {

// Hands the engine layer's load-time entry points to the engine, each with its phase.
void RegisterEntryPoints();

}  // namespace Kivo
