/*
 * Keeps an image's fill amount in range and works out its preferred size from its sprite and
 * canvas.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"

namespace Platform::UI {

namespace {
constexpr float DefaultReferencePixelsPerUnit = 100;
}  // namespace

void Image::SetFillAmount(float amount) {
    // NaN is caught first because clamp would let it through.
    RenderChanges::Set(_fillAmount, std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f));
}

Vector2 Image::PreferredSize() const {
    if (!_sprite || _sprite->pixelsPerUnit <= 0) return {};
    const Canvas* canvas = GetCanvas();
    const float reference = canvas ? canvas->ReferencePixelsPerUnit() : DefaultReferencePixelsPerUnit;
    const Sprite::Border& border = _sprite->border;
    const bool bordered = _type == Type::Sliced || _type == Type::Tiled;
    const Vector2 pixels =
        bordered ? Vector2{border.left + border.right, border.bottom + border.top} : _sprite->rect.Size();
    // A plain sprite 200 pixels wide at 50 pixels per unit, with a reference of 100, prefers a
    // width of 400.
    return pixels * (reference / _sprite->pixelsPerUnit);
}

}  // namespace Platform::UI
