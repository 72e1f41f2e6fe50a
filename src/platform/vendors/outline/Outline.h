#pragma once
// The outline-rendering package: a component that draws a coloured outline around a list of
// sprite renderers of its object (and its children), with a dilate width and a blur width, while
// the component is enabled and its outline parameters are switched on. The software renderer
// draws it behind each listed sprite (render/SpriteOutline.h): the band is DilateShift ×
// PixelsPerShift pixels wide at full colour, fading out over a further BlurShift × PixelsPerShift.
// A drawn package: it keeps no call log. Main thread.

#include <cstdint>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/render/Color.h"
#include "platform/render/SpriteOutline.h"
#include "platform/scene/Component.h"

namespace Platform {
class SpriteRenderer;
}

namespace Platform::Vendors::Outline {

class Outline : public Component {
public:
    static constexpr float PixelsPerShift = 4;

    // The renderers drawn with an outline; the list is read at each change below.
    std::vector<Ref<SpriteRenderer>>& Renderers() { return _renderers; }
    const std::vector<Ref<SpriteRenderer>>& Renderers() const { return _renderers; }

    const Color& OutlineColor() const { return _color; }
    void SetOutlineColor(const Color& color);
    float DilateShift() const { return _dilateShift; }
    void SetDilateShift(float shift);
    float BlurShift() const { return _blurShift; }
    void SetBlurShift(float shift);
    // The on switch of the outline parameters.
    bool OutlineParametersEnabled() const { return _parametersEnabled; }
    void SetOutlineParametersEnabled(bool enabled);

    // Whether the renderers are being drawn with the outline now.
    bool IsDrawn() const { return _drawn; }

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
    void OnDestroy() override;

private:
    void Refresh();
    void Detach();
    void Attach();

    std::vector<Ref<SpriteRenderer>> _renderers;
    Color _color{1, 1, 1, 1};
    float _dilateShift = 1;
    float _blurShift = 0;
    bool _parametersEnabled = false;
    bool _drawn = false;
    // One per listed renderer, and the silhouette bytes they point at.
    std::vector<SpriteOutline> _outlines;
    std::vector<std::vector<std::uint8_t>> _masks;
    std::vector<Ref<SpriteRenderer>> _attached;
};

}  // namespace Platform::Vendors::Outline
