#pragma once

namespace Kivo {

// Hands the engine layer's load-time entry points to the engine, each with its phase.
void RegisterEntryPoints();

// The engine layer's static state back to a fresh process's (tests run many in one process).
void ResetForTests();

}  // namespace Kivo
