#pragma once

#include "platform/render/Color.h"

namespace Kivo::Core::EditorRuntime::Tools::GraphDrawing {

// The colour of one point of a graph.
struct IndexedColor {
    int Index = 0;
    Platform::Color Color;

    bool operator==(const IndexedColor&) const = default;
};

}  // namespace Kivo::Core::EditorRuntime::Tools::GraphDrawing
