#pragma once
// A painter that sets each draw up as a DrawCommand (DrawCommand.h) and hands it on: to a display
// list, which keeps it for the bands, or to a rasteriser, which draws it at once. Draws that paint
// nothing (no area, no alpha) are dropped here.

#include "platform/render/DrawCommand.h"
#include "platform/render/Painter.h"

namespace Platform {

class CommandPainter : public Painter {
protected:
    using Painter::Painter;

    virtual void Submit(const DrawCommand& command) = 0;

    void Clear(const RectInt& pixels, Color32 color) override;
    void Fill(const Quad& quad, const RectInt& clip, const Color& color) override;
    void Texture(const Quad& quad, const RectInt& clip, const Texture2D& texture, const RectInt& source,
                 const Color& tint) override;
    void Mask(const Quad& quad, const RectInt& clip, const AlphaMask& mask, const Color& color) override;
    void CircleMask(const Quad& quad, const RectInt& clip, const Color& color, const CircleHoles& holes) override;
    void RadialFill(const Quad& quad, const RectInt& clip, const Texture2D& texture, const RectInt& source,
                    const Color& tint, const RadialWedge& wedge) override;
    void CoveredTexture(const Quad& mapped, const Quad& covered, const RectInt& clip, const Texture2D& texture,
                        const RectInt& source, const Color& tint) override;

private:
    // The texture's paint over the quad; false when it draws nothing.
    bool TexturePaintOf(const Quad& quad, const Texture2D& texture, const RectInt& source, const Color& tint,
                               TexturePaint& paint);
    // Submits the paint over the rows of the clip its scan covers, when there are any.
    void SubmitScanned(const QuadScan& scan, const RectInt& clip, DrawCommand::Paint&& paint);
};

}  // namespace Platform
