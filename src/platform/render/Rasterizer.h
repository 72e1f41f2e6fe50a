#pragma once
// Draws straight into a render target: each draw (Painter.h) is rasterised when it is made, on
// the calling thread. The renderer records its frame in a DisplayList instead and draws it in
// bands; both go through the same commands and the same pixel code.
//
// Drawing allocates nothing.

#include "platform/render/BandRasterizer.h"
#include "platform/render/CommandPainter.h"

namespace Platform {

class RenderTarget;

class Rasterizer : public CommandPainter {
public:
    // The target must outlive the rasteriser; drawn at its own size.
    explicit Rasterizer(RenderTarget& target);

    RenderTarget& Target() const { return *_target; }

protected:
    void Submit(const DrawCommand& command) override;

private:
    RenderTarget* _target;
    BandRasterizer _band;
};

}  // namespace Platform
