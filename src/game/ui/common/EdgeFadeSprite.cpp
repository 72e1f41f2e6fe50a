/*
 * Paints a white texture whose alpha alone varies along its long axis and wraps it in a sprite.
 * Make lays the curve of AlphaAt along x or y, and each accessor keeps its result in a static
 * built on the first call.
 */
#include "game/ui/common/EdgeFadeSprite.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace ZuvodoRazidav::UI::Common {

namespace {

constexpr int Length = 128, Breadth = 4, Edge = Length / 8;

// Smoothstep over the first and the last Edge texels of the length.
float AlphaAt(int along) {
    // Distance to the nearer end in units of 16 texels: texels 0 and 127 give 0, texel 8 gives 0.5
    // and so alpha 0.5, and texels 16 to 111 give 1.
    const float t = std::clamp(float(std::min(along, Length - 1 - along)) / float(Edge), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

std::shared_ptr<Platform::Sprite> Make(bool vertical, const std::string& name) {
    const int width = vertical ? Breadth : Length, height = vertical ? Length : Breadth;
    auto texture = std::make_shared<Platform::Texture2D>(width, height);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) texture->SetPixel(x, y, {1, 1, 1, AlphaAt(vertical ? y : x)});
    texture->Apply();
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->name = name;
    sprite->texture = std::move(texture);
    sprite->rect = {0, 0, float(width), float(height)};
    return sprite;
}

}  // namespace

const Platform::Sprite* EdgeFadeSprite::Horizontal() {
    static const std::shared_ptr<Platform::Sprite> sprite = Make(false, "HorizontalEdgeFade");
    // The static keeps ownership; callers only borrow the pointer and must not delete it.
    return sprite.get();
}

const Platform::Sprite* EdgeFadeSprite::Vertical() {
    static const std::shared_ptr<Platform::Sprite> sprite = Make(true, "VerticalEdgeFade");
    return sprite.get();
}

}  // namespace ZuvodoRazidav::UI::Common
