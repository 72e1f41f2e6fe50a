#pragma once
// Read only by the editor's property panel; members carry it only in editor builds, and there are
// none.

namespace Kivo::Core::EditorRuntime::Inspector {

// The member can be changed in the property panel only outside play mode.
struct KivoEditModeOnlyAttribute {};

}  // namespace Kivo::Core::EditorRuntime::Inspector
