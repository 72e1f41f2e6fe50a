/*
 * Decides whether a pointer over an image hits it, by the alpha of the sprite texel under it. The
 * screen point becomes a local point, then a fraction of the image's rectangle, then a texel
 * within the sprite's span of the texture. The threshold tests come first, so a threshold of 0 or
 * less accepts the point without reading a pixel.
 */
#include "kivo/core/engineuireplacements/SimpleImage.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Kivo::Core::EngineUIReplacements {

namespace {
// The texel column or row at fraction t of the sprite's span [start, start + length), kept inside
// the span and the texture.
int TexelAt(float t, float start, float length, int textureSize) {
    const int first = static_cast<int>(std::floor(start));
    // The max keeps last from falling below first for a span of zero length, as clamp needs
    // ordered bounds.
    const int last = std::max(first, static_cast<int>(std::ceil(start + length)) - 1);
    if (!std::isfinite(t)) t = 0;  // a pointer at a non-number position
    // For start 10 and length 20, t = 1 gives 30, one past the span, and the clamp brings it back
    // to 29.
    const int texel = static_cast<int>(std::floor(start + std::clamp(t, 0.0f, 1.0f) * length));
    return std::clamp(std::clamp(texel, first, last), 0, textureSize - 1);
}
}  // namespace

bool SimpleImage::IsRaycastLocationValid(Platform::Vector2 screenPoint, const Platform::Camera* eventCamera) const {
    if (_alphaHitTestMinimumThreshold <= 0) return true;
    if (_alphaHitTestMinimumThreshold > 1) return false;
    const Platform::Sprite* sprite = GetSprite();
    const Platform::RectTransform* rect = GetRectTransform();
    // Without a texture there is no alpha to test, so the point counts as a hit.
    if (!sprite || !sprite->texture || !rect) return true;
    Platform::Vector2 local;
    if (!Platform::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, eventCamera, local))
        return false;
    const Platform::Rect area = rect->GetRect();
    // An empty rectangle would make the divisions below divide by zero.
    if (area.width <= 0 || area.height <= 0) return false;
    const Platform::Texture2D& texture = *sprite->texture;
    // For an area starting at -50 and 100 wide, local x 25 is the fraction 0.75; a sprite at 64,
    // 32 wide, then gives texel 88.
    const int x = TexelAt((local.x - area.x) / area.width, sprite->rect.x, sprite->rect.width, texture.Width());
    const int y = TexelAt((local.y - area.y) / area.height, sprite->rect.y, sprite->rect.height, texture.Height());
    return texture.GetPixel(x, y).a >= _alphaHitTestMinimumThreshold;
}

}  // namespace Kivo::Core::EngineUIReplacements
