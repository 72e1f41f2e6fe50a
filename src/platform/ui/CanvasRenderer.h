#pragma once
// What a UI graphic that builds its own mesh draws: the canvas drawer draws the mesh given here
// (render/Mesh.h) in the graphic's place in the draw order, its positions in the graphic's local
// space, textured with the graphic's main texture (white without one) in its colour. The mesh is
// only referenced: it reads as none once destroyed. Main thread.

#include "platform/object/Ref.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace Platform::UI {

class CanvasRenderer : public Component {
public:
    Mesh* GetMesh() const { return _mesh.GetOrNull(); }
    void SetMesh(Mesh* mesh);
    // Nothing to draw.
    void Clear() { SetMesh(nullptr); }

private:
    Ref<Mesh> _mesh;
};

}  // namespace Platform::UI
