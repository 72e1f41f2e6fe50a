#pragma once

namespace Kivo::Core::EditorRuntime {

class MenuNames {
public:
    // The root of the engine layer's editor menus.
    static constexpr const char* KIVO = "Kivo/";
};

}  // namespace Kivo::Core::EditorRuntime
