#pragma once
// Read only by the editor's property panel; members carry it only in editor builds, and there are
// none.

namespace Kivo::Core::EditorRuntime::Inspector {

// A field or property the property panel shows as fed from remote configuration.
struct KivoRcAttribute {};

}  // namespace Kivo::Core::EditorRuntime::Inspector
