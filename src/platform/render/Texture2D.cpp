/*
 * Keeps a texture's pixels along with data derived from them: a premultiplied copy, a count of
 * translucent pixels and the inked span of each row. Setters either update the derived data at
 * once or mark it stale, and the reading methods refresh it before they answer. Changes are
 * reported to RenderChanges, and each rebuild or direct update of the derived data takes a new
 * stamp.
 */
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <atomic>

#include <fmt/format.h>

#include "platform/object/Exceptions.h"
#include "platform/render/PixelBlend.h"
#include "platform/render/RenderChanges.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/ScreenCapture.h"

namespace Platform {

Texture2D::Texture2D(int width, int height) { Reinitialize(width, height); }

// The format is set before Reinitialize runs because KeepFormat reads it there: an RGB24 texture
// starts with alpha 255 throughout.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool /*mipChain*/) : _format(format) {
    Reinitialize(width, height);
}

// Run by the setters, decoding and ReadPixels; what is written through the writable view is the
// writer's to keep opaque.
void Texture2D::KeepFormat(std::span<Color32> pixels) const {
    if (_format != TextureFormat::RGB24) return;
    for (Color32& pixel : pixels) pixel.a = 255;
}

// Discards the old contents. The size is checked before anything changes, so a throw leaves the
// texture as it was.
void Texture2D::Reinitialize(int width, int height) {
    if (!IsValidSize(width, height))
        throw ArgumentException(
            fmt::format("A texture is 1 to {0} pixels on each side, not {1} x {2}.", MaxSize, width, height));
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32{});
    KeepFormat(_pixels);
    _width = width;
    _height = height;
    PixelsReplaced();
}

// The pixels are moved from only after the check, so when this throws the caller still has them.
void Texture2D::Adopt(int width, int height, std::vector<Color32>&& pixels) {
    if (!IsValidSize(width, height) ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw ArgumentException("A decoded picture does not match its size.");
    _pixels = std::move(pixels);
    KeepFormat(_pixels);
    _width = width;
    _height = height;
    // The renderer's copy is made when first drawn: decoded pictures that are never shown (a
    // level's end picture, say) cost no second buffer, and a load does not wait for it.
    _stale = true;
    RenderChanges::Note();
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
    if (pixels.size() != _pixels.size())
        throw ArgumentException(
            fmt::format("The texture has {0} pixels, {1} were given.", _pixels.size(), pixels.size()));
    std::copy(pixels.begin(), pixels.end(), _pixels.begin());
    KeepFormat(_pixels);
    PixelsReplaced();
}

// Alpha is forced first so that the comparison below sees the colour as it would be stored.
// Writing an equal colour leaves the stamp alone and reports no change.
void Texture2D::SetPixel32(int x, int y, Color32 color) {
    KeepFormat(std::span<Color32>(&color, 1));
    const std::size_t index = IndexOf(x, y);
    Color32& pixel = _pixels[index];
    if (pixel == color) return;
    if (pixel.a != 255) --_translucent;
    if (color.a != 255) ++_translucent;
    pixel = color;
    // While stale, the derived data is left to the coming rebuild. After Adopt its buffers may
    // still have the former texture's size, so this index could lie outside them.
    if (!_stale) {
        _premultiplied[index] = PixelBlend::Unpack(PixelBlend::Premultiply(PixelBlend::Pack(color)));
        // Ink only grows here: a row that lost some keeps a wider span, which still holds it all.
        RowInk& ink = _ink[static_cast<std::size_t>(y)];
        // Works for an empty row too: in a texture 8 wide it is {8, -1}, a pixel at 3 makes it {3,
        // 3} and one at 6 then {3, 6}.
        if (color.a != 0) ink = {std::min(ink.first, x), std::max(ink.last, x)};
        NewTexelsStamp();
    }
    RenderChanges::Note();
}

// The data is marked stale when the view is handed out, not when it is written. Whoever keeps the
// view and writes after a later refresh must call Apply, and Reinitialize or Adopt may leave the
// view dangling.
std::span<Color32> Texture2D::PixelData() {
    _stale = true;
    RenderChanges::Note();
    return _pixels;
}

void Texture2D::Apply() {
    _stale = true;
    RenderChanges::Note();
}

// Reads from the active render texture if there is one, otherwise from the current frame. Alpha is
// forced afterwards, as the copy is made outside this class.
void Texture2D::ReadPixels(const RectInt& source, int destX, int destY) {
    const RenderTexture* active = RenderTexture::Active();
    ScreenCapture::ReadPixels(active ? active->Target() : SceneRenderer::Current().Frame(), source, *this, destX, destY);
    KeepFormat(_pixels);
}

// The pointer is good only until the buffer is next resized, which a rebuild after a size change
// does.
const Color32* Texture2D::PremultipliedTexels() const {
    RefreshIfStale();
    return _premultiplied.data();
}

bool Texture2D::IsOpaque() const {
    RefreshIfStale();
    return _translucent == 0;
}

const RowInk* Texture2D::InkedRows() const {
    RefreshIfStale();
    return _ink.data();
}

// Rebuilds all derived data from the pixels. It is const because the reading methods may need it,
// and it changes nothing but the derived members.
void Texture2D::PixelsReplaced() const {
    // One element more than there are pixels, so reading just past the last texel stays inside the
    // buffer and finds Color32{}.
    _premultiplied.resize(_pixels.size() + 1);
    _translucent = 0;
    for (std::size_t i = 0; i < _pixels.size(); ++i) {
        _premultiplied[i] = PixelBlend::Unpack(PixelBlend::Premultiply(PixelBlend::Pack(_pixels[i])));
        _translucent += _pixels[i].a != 255;
    }
    _premultiplied.back() = Color32{};
    _ink.resize(static_cast<std::size_t>(_height));
    for (int y = 0; y < _height; ++y) {
        const Color32* row = _pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(_width);
        // A row without ink keeps first above last, so a loop from first to last does not run.
        RowInk ink{_width, -1};
        for (int x = 0; x < _width; ++x)
            if (row[x].a != 0) ink = {std::min(ink.first, x), x};
        _ink[static_cast<std::size_t>(y)] = ink;
    }
    _stale = false;
    NewTexelsStamp();
    RenderChanges::Note();
}

void Texture2D::NewTexelsStamp() const {
    // One count for every texture: a texture made where a freed one lay never repeats its stamp.
    static std::atomic<std::uint64_t> next{0};
    // Relaxed order is enough because only uniqueness matters, not the order against other memory.
    // Stamps start at 1, so 0 is never given out.
    _texelsStamp = next.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Rows lie one after another: in a texture 8 wide, (3, 2) is index 2 * 8 + 3 = 19. Both
// coordinates are checked, as an x past the edge would otherwise land in the next row.
std::size_t Texture2D::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        throw ArgumentException(
            fmt::format("Pixel ({0}, {1}) is outside the {2} x {3} texture.", x, y, _width, _height));
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
}

}  // namespace Platform
