/*
 * Keeps submitted commands in order and replays them over a range of rows, so later draws land on
 * top in every band.
 */
#include "platform/render/DisplayList.h"

#include "platform/render/BandRasterizer.h"

namespace Platform {

// The one-by-one area only holds until Begin sets the real one.
DisplayList::DisplayList() : CommandPainter(1, 1) {}

void DisplayList::Begin(int boundsWidth, int boundsHeight, int targetWidth, int targetHeight) {
    SetArea(boundsWidth, boundsHeight, targetWidth, targetHeight);
    _commands.clear();
}

void DisplayList::Draw(BandRasterizer& band, RenderTarget& target, int rowStart, int rowEnd) const {
    for (const DrawCommand& command : _commands) band.Draw(command, target, rowStart, rowEnd);
}

}  // namespace Platform
