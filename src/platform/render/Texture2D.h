#pragma once
// A picture in memory: width × height RGBA pixels of four bytes, straight alpha. Pixel (0, 0) is
// the lower-left one and rows run upwards, so GetPixels32 starts with the bottom row. A new
// texture is transparent black (opaque black without alpha, TextureFormat.h). Every pixel access
// checks its coordinates and throws ArgumentException outside the picture.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/object/Object.h"
#include "platform/render/Color.h"
#include "platform/render/Color32.h"
#include "platform/render/FilterMode.h"
#include "platform/render/RectInt.h"
#include "platform/render/TextureFormat.h"
#include "platform/render/TextureWrapMode.h"

namespace Platform {

// The texels of a texture row that are not wholly transparent lie within [first, last]; none do
// when first > last.
struct RowInk {
    std::int32_t first;
    std::int32_t last;
};

class Texture2D : public Object {
public:
    // Longest side accepted, here and from decoded files: bounds what a hostile file can make us
    // allocate (8192² pixels are 256 MiB).
    static constexpr int MaxSize = 8192;

    // Throws ArgumentException unless both sides are 1..MaxSize.
    Texture2D(int width, int height);
    // The renderer keeps no mipmaps, so mipChain only says what the caller asked for.
    Texture2D(int width, int height, TextureFormat format, bool mipChain);

    TextureFormat Format() const { return _format; }

    int Width() const { return _width; }
    int Height() const { return _height; }

    // Bilinear and clamped by default (FilterMode.h, TextureWrapMode.h).
    Platform::FilterMode FilterMode() const { return _filterMode; }
    void SetFilterMode(Platform::FilterMode mode) { _filterMode = mode; }
    TextureWrapMode WrapMode() const { return _wrapMode; }
    void SetWrapMode(TextureWrapMode mode) { _wrapMode = mode; }

    Color GetPixel(int x, int y) const { return _pixels[IndexOf(x, y)].ToColor(); }
    void SetPixel(int x, int y, const Color& color) { SetPixel32(x, y, Color32::FromColor(color)); }
    Color32 GetPixel32(int x, int y) const { return _pixels[IndexOf(x, y)]; }
    void SetPixel32(int x, int y, Color32 color);

    // A copy of every pixel, bottom row first.
    std::vector<Color32> GetPixels32() const { return _pixels; }
    // Replaces every pixel; throws ArgumentException unless pixels holds exactly width × height.
    void SetPixels32(std::span<const Color32> pixels);

    // The pixels in place, bottom row first, for the renderer and the codecs. The view is valid
    // until the texture is resized. Taking the writable view counts as changing the pixels;
    // writes through it after a frame has drawn the texture show once the view is taken again
    // or Apply is called.
    std::span<const Color32> PixelData() const { return _pixels; }
    std::span<Color32> PixelData();

    // New size; every pixel transparent black. Same limits as the constructor.
    void Reinitialize(int width, int height);

    // What the renderer samples: the pixels premultiplied by their alpha, bottom row first, with
    // one spare transparent texel past the last, so a pair of texels can be read from any of them.
    // Kept current by every setter and by decoding; made anew here after writes through the
    // writable view. Main thread, before the renderer's bands read it.
    const Color32* PremultipliedTexels() const;
    // Whether every pixel is opaque (alpha 255).
    bool IsOpaque() const;
    // Where each row's ink lies, bottom row first: at least every texel with some alpha, so the
    // renderer can pass over the rest of a row, which would draw nothing.
    const RowInk* InkedRows() const;

    // Changes whenever what PremultipliedTexels holds does, and differs between textures, so a
    // drawing made from it can be kept until the stamp moves. Main thread, as that.
    std::uint64_t TexelsStamp() const {
        RefreshIfStale();
        return _texelsStamp;
    }

    // Makes writes through the writable view show: the software renderer has nothing to upload.
    void Apply();

    // The pixels of source in the active render texture (RenderTexture.h), or in the last frame
    // drawn when none is active, to (destX, destY) of this texture; they show after Apply. Throws
    // ArgumentException unless source lies within the target and fits here, and
    // InvalidOperationException when nothing is active and no frame has been drawn.
    void ReadPixels(const RectInt& source, int destX, int destY);

    static bool IsValidSize(int width, int height) {
        return width >= 1 && height >= 1 && width <= MaxSize && height <= MaxSize;
    }

private:
    friend class ImageConversion;
    // Takes a decoded picture's pixels without copying them.
    void Adopt(int width, int height, std::vector<Color32>&& pixels);

    std::size_t IndexOf(int x, int y) const;
    // The premultiplied copy made anew from the pixels, and the drawing's change count bumped.
    void PixelsReplaced() const;
    void NewTexelsStamp() const;
    void RefreshIfStale() const { if (_stale) PixelsReplaced(); }
    // A texture without alpha makes every pixel opaque.
    void KeepFormat(std::span<Color32> pixels) const;

    int _width = 0;
    int _height = 0;
    TextureFormat _format = TextureFormat::RGBA32;
    Platform::FilterMode _filterMode = Platform::FilterMode::Bilinear;
    TextureWrapMode _wrapMode = TextureWrapMode::Clamp;
    std::vector<Color32> _pixels;
    mutable std::vector<Color32> _premultiplied;
    mutable std::vector<RowInk> _ink;
    // Pixels that are not opaque.
    mutable std::size_t _translucent = 0;
    mutable bool _stale = false;
    mutable std::uint64_t _texelsStamp = 0;
};

}  // namespace Platform
