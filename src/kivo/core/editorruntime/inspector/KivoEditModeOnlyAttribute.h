#pragma once
// Read only by the editor's inspector; members carry it only in editor builds, and there are
// none.

namespace Kivo::Core::EditorRuntime::Inspector {

// The member can be changed in the inspector only outside play mode.
struct KivoEditModeOnlyAttribute {};

}  // namespace Kivo::Core::EditorRuntime::Inspector
