#pragma once
// A bone-animated sprite inside a canvas: a UI graphic that shows the vertices of a sprite
// deformation component (SpriteSkin.h) as its own mesh, so the figure sorts and masks with the
// UI. When enabled it builds the mesh's fixed part from the deformed sprite (its coordinates and
// triangles); late in each frame it copies the deformed positions times the scale into the mesh,
// with bounds around them, and hands the mesh to its canvas renderer. Without a deformation
// component it shows nothing. Main thread.

#include <memory>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/render/Mesh.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteSkin.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/Graphic.h"

namespace ZuvodoRazidav::SkinnedGraphic::Lib {

class SkinnedSpriteGraphic : public Platform::UI::Graphic {
public:
    // Designer-set: the deformation component shown, and the factor from its units to the
    // graphic's (100 by default).
    void SetSpriteSkin(Platform::SpriteSkin* skin) { _SpriteSkin = skin; }
    void SetScale(float scale) { _Scale = scale; }
    float Scale() const { return _Scale; }

    // The sprite's texture, else none (white).
    const Platform::Texture2D* MainTexture() const override;
    const Platform::Mesh* GetMesh() const { return _mesh.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RebuildStaticMesh();

    Platform::Ref<Platform::SpriteSkin> _SpriteSkin;
    float _Scale = 100;
    Platform::Ref<Platform::SpriteRenderer> _spriteRenderer;
    Platform::Ref<Platform::UI::CanvasRenderer> _canvasRenderer;
    std::unique_ptr<Platform::Mesh> _mesh;
    std::vector<Platform::Vector3> _vertexBuffer;
    int _vertexCount = 0;
    // Widened triangle indices, kept so a rebuild reuses them.
    std::vector<int> _triangles;
};

}  // namespace ZuvodoRazidav::SkinnedGraphic::Lib
