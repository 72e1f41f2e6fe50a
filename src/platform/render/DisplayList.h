#pragma once
// The frame's draws recorded on the main thread (Painter.h), to be rasterised afterwards in bands
// of rows on several threads at once: each band replays the whole list over its rows
// (BandRasterizer.h). Recording works out each draw's set-up once (DrawCommand.h) and reads the
// textures' premultiplied texels and the glyphs' coverage, which the bands then only read, so
// nothing they share changes while they draw.
//
// Recording allocates nothing once the list has grown to the frame.

#include <span>
#include <vector>

#include "platform/render/CommandPainter.h"

namespace Platform {

class BandRasterizer;
class RenderTarget;

class DisplayList : public CommandPainter {
public:
    DisplayList();

    // Empties the list for a frame of a target of the given size, the bounds (boundsWidth ×
    // boundsHeight from the origin) scaled onto it.
    void Begin(int boundsWidth, int boundsHeight, int targetWidth, int targetHeight);

    std::span<const DrawCommand> Commands() const { return _commands; }

    // Rasterises the rows [rowStart, rowEnd) of the target, which has the size given to Begin.
    void Draw(BandRasterizer& band, RenderTarget& target, int rowStart, int rowEnd) const;

protected:
    void Submit(const DrawCommand& command) override { _commands.push_back(command); }

private:
    std::vector<DrawCommand> _commands;
};

}  // namespace Platform
