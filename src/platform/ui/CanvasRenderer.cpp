/*
 * Stores the mesh reference and notes a render change on each call.
 */
#include "platform/ui/CanvasRenderer.h"

#include "platform/render/RenderChanges.h"

namespace Platform::UI {

void CanvasRenderer::SetMesh(Mesh* mesh) {
    _mesh = mesh;
    RenderChanges::Note();
}

}  // namespace Platform::UI
