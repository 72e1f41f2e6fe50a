#pragma once
// A graphic that shows a sprite. The sprite is only referenced here; drawing it comes with the
// renderer.

#include "platform/ui/Graphic.h"

namespace Platform {
class Sprite;
}

namespace Platform::UI {

class Image : public Graphic {
public:
    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }

private:
    const Sprite* _sprite = nullptr;
};

}  // namespace Platform::UI
