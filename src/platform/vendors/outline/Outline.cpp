/*
 * Keeps the sprite renderers' outlines in step with the component's settings by taking all
 * outlines away and, when switched on, handing them out again. The setters and the enable and
 * disable events all go through Refresh. Renderers receive pointers into arrays this component
 * owns, so they must be detached before those arrays change size or go away.
 */
#include "platform/vendors/outline/Outline.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/render/TexelRect.h"
#include "platform/render/Texture2D.h"

namespace Platform::Vendors::Outline {

namespace {

// The alpha of the sprite's source rectangle, bottom row first; empty without a picture.
std::vector<std::uint8_t> Silhouette(const SpriteRenderer& renderer, int& width, int& height) {
    // Zeroed first, so the early return below leaves an empty size to match the empty bytes.
    width = height = 0;
    const Sprite* sprite = renderer.GetSprite().get();
    RectInt source;
    if (!sprite || !sprite->texture || !ToTexelRect(sprite->rect, *sprite->texture, source)) return {};
    width = source.width;
    height = source.height;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Row y starts at y × width: in a picture 10 wide, pixel (3, 2) lands at index 23.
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
    // Done even when switching on, so renderers dropped from the list since the last change lose
    // their outline.
    Detach();
    if (_parametersEnabled && IsActiveAndEnabled()) Attach();
}

void Outline::Detach() {
    // Walks the renderers that were given an outline, not the current list, which callers can edit
    // in between; destroyed ones are skipped.
    for (const Ref<SpriteRenderer>& renderer : _attached)
        if (SpriteRenderer* live = renderer.GetOrNull()) live->SetOutline(nullptr);
    _attached.clear();
    _drawn = false;
}

void Outline::Attach() {
    // The silhouettes are taken once, at the first switch-on with these renderers; later switches
    // only hand them out again, without allocating.
    if (_masks.size() != _renderers.size()) {
        _outlines.assign(_renderers.size(), SpriteOutline());
        _masks.assign(_renderers.size(), {});
        for (std::size_t i = 0; i < _renderers.size(); ++i)
            if (const SpriteRenderer* live = _renderers[i].GetOrNull()) {
                _masks[i] = Silhouette(*live, _outlines[i].mask.width, _outlines[i].mask.height);
                _outlines[i].mask.data = _masks[i].empty() ? nullptr : _masks[i].data();
            }
        _attached.reserve(_renderers.size());
    }
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        SpriteRenderer* live = _renderers[i].GetOrNull();
        if (!live) continue;
        _outlines[i].color = _color;
        // A shift of 1 gives 4 pixels, a shift of 0.5 gives 2.
        _outlines[i].width = _dilateShift * PixelsPerShift;
        _outlines[i].blur = _blurShift * PixelsPerShift;
        live->SetOutline(&_outlines[i]);
        _attached.push_back(_renderers[i]);
    }
    // Stays false when the list is empty or all its renderers are destroyed.
    _drawn = !_attached.empty();
}

void Outline::OnDestroy() { Detach(); }

}  // namespace Platform::Vendors::Outline
