#pragma once
// A texture that is drawn into: an engine object around a render target (RenderTarget.h) of the
// size and description it was made with. Temporaries come from a pool of released ones of the
// same description, so a caller that takes and releases one per use allocates only the first
// time; a temporary's pixels are whatever its last user left.
//
// The active render texture is where ReadPixels reads (Texture2D.h); none stands for the screen.
// The renderer itself always draws to the screen. Main thread.

#include <memory>

#include "platform/object/Object.h"
#include "platform/render/RenderTarget.h"

namespace Platform {

enum class RenderTextureFormat {
    ARGB32 = 0,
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

    int Width() const { return _target.Width(); }
    int Height() const { return _target.Height(); }
    // Bits of the depth buffer asked for; the 2D renderer keeps none.
    int Depth() const { return _depth; }
    RenderTextureFormat Format() const { return _format; }
    RenderTextureReadWrite ReadWrite() const { return _readWrite; }

    RenderTarget& Target() { return _target; }
    const RenderTarget& Target() const { return _target; }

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

    RenderTarget _target;
    int _depth;
    RenderTextureFormat _format;
    RenderTextureReadWrite _readWrite;

    static inline RenderTexture* _active = nullptr;
};

}  // namespace Platform
