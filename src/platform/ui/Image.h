#pragma once
// A graphic that shows a sprite. The sprite is only referenced here (its owner keeps it alive);
// drawing it comes with the renderer, and so does what each image type draws.
//
// Preferred size (what layout asks of it): the sprite's size in canvas units, its pixels scaled
// by the canvas's reference pixels per unit over the sprite's own pixels per unit (1:1 at the
// default 100 and 100). Sliced and tiled images prefer the size of the sprite's borders, the
// least they can be drawn at. Without a sprite, or a sprite with no pixels per unit, 0.

#include "platform/ui/Graphic.h"

namespace Platform {
struct Sprite;
}

namespace Platform::UI {

class Image : public Graphic {
public:
    // How the sprite fills the rectangle: stretched whole, nine-sliced, repeated, or partly filled.
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    // How a filled image grows with its fill amount; the numbers are the engine's.
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    const Sprite* GetSprite() const { return _sprite; }
    // Notes a change even for the same sprite, which may have been changed in place.
    void SetSprite(const Sprite* sprite) {
        _sprite = sprite;
        RenderChanges::Note();
    }

    Type GetType() const { return _type; }
    void SetType(Type type) { RenderChanges::Set(_type, type); }

    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { RenderChanges::Set(_fillMethod, method); }
    // The filled part, 0..1 (clamped; NaN reads as 0).
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { RenderChanges::Set(_fillClockwise, clockwise); }
    // The edge or corner the fill starts from, as the fill method numbers them.
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { RenderChanges::Set(_fillOrigin, origin); }

    float PreferredWidth() const { return PreferredSize().x; }
    float PreferredHeight() const { return PreferredSize().y; }

private:
    Vector2 PreferredSize() const;

    const Sprite* _sprite = nullptr;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    int _fillOrigin = 0;
};

}  // namespace Platform::UI
