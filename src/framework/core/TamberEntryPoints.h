#pragma once

namespace Velmo::Tamber {

// Hands the framework's load-time entry point to the engine (the root contexts, before the first
// scene loads) and enters its admin page in the template library.
void RegisterEntryPoints();

// Forgets everything the framework keeps for the process: the root and scene contexts, the active
// contexts, the registered descriptors and modules, the facades' bindings and the event pause
// counter. For tests, which start each from a fresh framework.
void ResetForTests();

}  // namespace Velmo::Tamber
