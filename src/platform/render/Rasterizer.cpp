/*
 * Rasterises each command as it is submitted, in one band over the target's whole height.
 */
#include "platform/render/Rasterizer.h"

#include "platform/render/RenderTarget.h"

namespace Platform {

Rasterizer::Rasterizer(RenderTarget& target) : CommandPainter(target.Width(), target.Height()), _target(&target) {
    // Reserved up front, because drawing must not allocate.
    _band.Reserve(target.Width());
}

void Rasterizer::Submit(const DrawCommand& command) { _band.Draw(command, *_target, 0, _target->Height()); }

}  // namespace Platform
