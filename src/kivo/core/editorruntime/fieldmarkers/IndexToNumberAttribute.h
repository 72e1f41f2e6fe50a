#pragma once
// Read only by the editor's property panel; members carry it only in editor builds, and there are
// none.

namespace Kivo::Core::EditorRuntime::Inspector {

// The property panel shows a list's indices counted from 1.
struct IndexToNumberAttribute {};

}  // namespace Kivo::Core::EditorRuntime::Inspector
