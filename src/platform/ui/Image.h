#pragma once
// A graphic that shows a sprite. The sprite is only referenced here; drawing it comes with the
// renderer, and so does what each image type draws.

#include "platform/ui/Graphic.h"

namespace Platform {
struct Sprite;
}

namespace Platform::UI {

class Image : public Graphic {
public:
    // How the sprite fills the rectangle: stretched whole, nine-sliced, repeated, or partly filled.
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }

    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }

private:
    const Sprite* _sprite = nullptr;
    Type _type = Type::Simple;
};

}  // namespace Platform::UI
