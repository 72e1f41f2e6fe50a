#pragma once
// A graphic that shows a texture, or the part of it uvRect names (fractions of the texture, origin
// at its lower left; the whole of it at first). The texture is referenced, not owned: one
// destroyed since reads as none.

#include "platform/math/Rect.h"
#include "platform/object/Ref.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Graphic.h"

namespace Platform::UI {

class RawImage : public Graphic {
public:
    Texture2D* GetTexture() const { return _texture.GetOrNull(); }
    void SetTexture(Texture2D* texture) {
        _texture = texture;
        RenderChanges::Note();
    }

    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uvRect) { RenderChanges::Set(_uvRect, uvRect); }

private:
    Ref<Texture2D> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace Platform::UI
