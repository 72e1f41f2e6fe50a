#pragma once
// The picture of a soft mask that fades a strip out towards two opposite edges: opaque in the
// middle, clear at the ends over an eighth of its length each, smoothly. One per axis, made once
// for the process.

namespace Platform {
struct Sprite;
}

namespace ZuvodoRazidav::UI::Common {

class EdgeFadeSprite {
public:
    EdgeFadeSprite() = delete;

    // Fading towards the left and right edges.
    static const Platform::Sprite* Horizontal();
    // Fading towards the top and bottom edges.
    static const Platform::Sprite* Vertical();
};

}  // namespace ZuvodoRazidav::UI::Common
