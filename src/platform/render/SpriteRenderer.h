#pragma once
// Draws a sprite at its object's place: the sprite's own space is the transform's, so the sprite
// turns, scales and moves with it. Flipping mirrors the picture about the pivot without touching
// the transform (colliders do not follow it). Renderers are drawn by sorting layer value, then by
// sorting order within a layer, lowest first.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/math/Bounds.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/RenderChanges.h"
#include "platform/render/SortingPlace.h"
#include "platform/render/SpriteOutline.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace Platform {

class SpriteRenderer : public Component, public SortingPlace {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    // Notes a change even for the same sprite, which may have been changed in place.
    void SetSprite(std::shared_ptr<const Sprite> sprite) {
        _sprite = std::move(sprite);
        RenderChanges::Note();
    }

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { RenderChanges::Set(_color, color); }

    const Material& GetMaterial() const { return _material; }
    void SetMaterial(Material material);

    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { RenderChanges::Set(_flipX, flip); }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { RenderChanges::Set(_flipY, flip); }

    // The outline drawn behind the sprite (SpriteOutline.h); none by default.
    const SpriteOutline* Outline() const { return _outline; }
    void SetOutline(const SpriteOutline* outline) {
        _outline = outline;
        RenderChanges::Note();
    }


    // The world box around the drawn sprite; with no sprite, an empty box at the object's place.
    Bounds GetBounds() const;

    // The renderers enabled on active objects, in the order they were enabled: what the frame
    // draws. The view is valid until a renderer is enabled or disabled.
    static std::span<SpriteRenderer* const> EnabledRenderers();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const Sprite> _sprite;
    Color _color{1, 1, 1, 1};
    Material _material;
    bool _flipX = false;
    bool _flipY = false;
    const SpriteOutline* _outline = nullptr;
};

}  // namespace Platform
