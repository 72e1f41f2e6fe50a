#pragma once
// Draws display-list commands (DrawCommand.h) into the rows [rowStart, rowEnd) of a target: one
// band of the frame. Each band replays the whole list over its own rows, so every pixel sees the
// same draws in the same order, with the same results, whichever band draws it and however the
// frame is cut into bands.
//
// A band rasteriser keeps work buffers one target row long (samples, an upright draw's texel
// columns); one per thread that draws at once. It allocates only when a wider target than before
// comes (Reserve ahead of time to keep drawing free of allocation).

#include <cstdint>
#include <vector>

#include "platform/render/DrawCommand.h"
#include "platform/render/PixelSpans.h"

namespace Platform {

class RenderTarget;

class BandRasterizer {
public:
    // Grows the work buffers for a target this wide.
    void Reserve(int width);

    // Draws the command's pixels of rows [rowStart, rowEnd) of the target.
    void Draw(const DrawCommand& command, RenderTarget& target, int rowStart, int rowEnd);

private:
    void Paint(const ClearPaint& paint, const RectInt& clip, RenderTarget& target);
    void Paint(const FillPaint& paint, const RectInt& clip, RenderTarget& target);
    void Paint(const TexturePaint& paint, const RectInt& clip, RenderTarget& target);
    void Paint(const MaskPaint& paint, const RectInt& clip, RenderTarget& target);
    void Paint(const CircleMaskPaint& paint, const RectInt& clip, RenderTarget& target);
    void Paint(const RadialFillPaint& paint, const RectInt& clip, RenderTarget& target);

    // The pixels [begin, end) of row y of a texture draw whose row inside its quad is [x0, x1).
    void TextureRow(const TexturePaint& paint, int y, int x0, int x1, int begin, int end, RenderTarget& target);

    // The upright draw's columns for pixels [x0, x1), kept from the first row of the draw that
    // starts at x0; returns those from x0 on.
    const PixelSpans::Column* ColumnsFor(const TexturePaint& paint, int y, int x0, int x1);

    // The soft mask of the command being drawn, or none.
    const SoftMaskView* _softMask = nullptr;
    std::vector<Color32> _samples;
    std::vector<std::uint8_t> _coverage;
    std::vector<std::int32_t> _lower;
    std::vector<std::int32_t> _upper;
    std::vector<std::uint32_t> _right;
    std::vector<std::uint32_t> _up;
    std::vector<PixelSpans::Column> _columns;
    bool _columnsValid = false;
    int _columnsX0 = 0;
    int _columnsEnd = 0;
    std::int64_t _columnsStart = 0;
    std::int64_t _columnsStep = 0;
};

}  // namespace Platform
