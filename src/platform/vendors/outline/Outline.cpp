#include "platform/vendors/outline/Outline.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/render/TexelRect.h"
#include "platform/render/Texture2D.h"

namespace Platform::Vendors::Outline {

namespace {

// The alpha of the sprite's source rectangle, bottom row first; empty without a picture.
std::vector<std::uint8_t> Silhouette(const SpriteRenderer& renderer, int& width, int& height) {
    width = height = 0;
    const Sprite* sprite = renderer.GetSprite().get();
    RectInt source;
    if (!sprite || !sprite->texture || !ToTexelRect(sprite->rect, *sprite->texture, source)) return {};
    width = source.width;
    height = source.height;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bytes[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                sprite->texture->GetPixel32(source.x + x, source.y + y).a;
    return bytes;
}

}  // namespace

void Outline::SetOutlineColor(const Color& color) {
    _color = color;
    Refresh();
}

void Outline::SetDilateShift(float shift) {
    _dilateShift = shift;
    Refresh();
}

void Outline::SetBlurShift(float shift) {
    _blurShift = shift;
    Refresh();
}

void Outline::SetOutlineParametersEnabled(bool enabled) {
    _parametersEnabled = enabled;
    Refresh();
}

void Outline::Refresh() {
    Detach();
    if (_parametersEnabled && IsActiveAndEnabled()) Attach();
}

void Outline::Detach() {
    for (const Ref<SpriteRenderer>& renderer : _attached)
        if (SpriteRenderer* live = renderer.GetOrNull()) live->SetOutline(nullptr);
    _attached.clear();
    _drawn = false;
}

void Outline::Attach() {
    _outlines.clear();
    _masks.clear();
    _outlines.reserve(_renderers.size());
    _masks.reserve(_renderers.size());
    for (const Ref<SpriteRenderer>& renderer : _renderers) {
        SpriteRenderer* live = renderer.GetOrNull();
        if (!live) continue;
        SpriteOutline outline;
        outline.color = _color;
        outline.width = _dilateShift * PixelsPerShift;
        outline.blur = _blurShift * PixelsPerShift;
        _masks.push_back(Silhouette(*live, outline.mask.width, outline.mask.height));
        outline.mask.data = _masks.back().empty() ? nullptr : _masks.back().data();
        _outlines.push_back(outline);
        _attached.push_back(renderer);
    }
    // Both vectors are full now: the pointers handed out stay valid until the next change.
    for (std::size_t i = 0; i < _attached.size(); ++i) _attached[i].GetOrNull()->SetOutline(&_outlines[i]);
    _drawn = !_attached.empty();
}

void Outline::OnDestroy() { Detach(); }

}  // namespace Platform::Vendors::Outline
