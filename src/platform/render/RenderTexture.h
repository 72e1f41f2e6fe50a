#pragma once
// A texture that is drawn into: an engine object around a render target (RenderTarget.h) of the
// size and description it was made with, or, in the one-channel format R8, around width × height
// bytes (bottom row first, starting at 0) that the GL quad draw writes (GL.h). Temporaries come from a pool of released ones of the
// same description, so a caller that takes and releases one per use allocates only the first
// time; a temporary's pixels are whatever its last user left.
//
// The active render texture is where ReadPixels reads (Texture2D.h); none stands for the screen.
// The renderer itself always draws to the screen. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/object/Object.h"
#include "platform/render/FilterMode.h"
#include "platform/render/RenderTarget.h"

namespace Platform {

enum class RenderTextureFormat {
    ARGB32 = 0,
    // One 8-bit channel, red only.
    R8 = 16,
};

// How colours are read and written: the software renderer stores what it is given either way.
enum class RenderTextureReadWrite {
    Default = 0,
    Linear = 1,
    sRGB = 2,
};

class RenderTexture : public Object {
public:
    // Throws ArgumentException unless both sides are 1..Texture2D::MaxSize.
    RenderTexture(int width, int height, int depth = 0, RenderTextureFormat format = RenderTextureFormat::ARGB32,
                  RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Bits of the depth buffer asked for; the 2D renderer keeps none.
    int Depth() const { return _depth; }
    RenderTextureFormat Format() const { return _format; }
    RenderTextureReadWrite ReadWrite() const { return _readWrite; }

    // The colour pixels; InvalidOperationException for a one-channel texture.
    RenderTarget& Target();
    const RenderTarget& Target() const;
    // The one channel's bytes, row y at y × Width(); InvalidOperationException for a colour texture.
    std::span<std::uint8_t> Channel();
    std::span<const std::uint8_t> Channel() const;

    // How it is sampled; the software renderer reads the mask buffer at whole pixels either way.
    FilterMode GetFilterMode() const { return _filterMode; }
    void SetFilterMode(FilterMode mode) { _filterMode = mode; }

    static RenderTexture* Active() { return _active; }
    static void SetActive(RenderTexture* texture) { _active = texture; }

    // A released temporary of this description, else a new one; the pool owns it. Throws as the
    // constructor does.
    static RenderTexture* GetTemporary(int width, int height, int depth = 0,
                                       RenderTextureFormat format = RenderTextureFormat::ARGB32,
                                       RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);
    // Back to the pool for the next GetTemporary. None is ignored; a texture that is not a taken
    // temporary throws ArgumentException. Of the released ones, the pool keeps the newest few.
    static void ReleaseTemporary(RenderTexture* texture);
    // Temporaries taken and not released.
    static int TemporariesInUse();

    // A new engine's start: every temporary is freed and none is active.
    static void Reset();

private:
    bool Matches(int width, int height, int depth, RenderTextureFormat format, RenderTextureReadWrite readWrite) const;

    int _width;
    int _height;
    std::optional<RenderTarget> _target;
    std::vector<std::uint8_t> _channel;
    FilterMode _filterMode = FilterMode::Bilinear;
    int _depth;
    RenderTextureFormat _format;
    RenderTextureReadWrite _readWrite;

    static inline RenderTexture* _active = nullptr;
};

}  // namespace Platform
