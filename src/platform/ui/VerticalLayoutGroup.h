#pragma once
// Lays out the active children of its object's UI rectangle one below the other, from the top:
// each child keeps its own size, is centred across (within the left and right padding) and stands
// `spacing` below the one before it, the first one `top` padding below the top edge. Children
// that are no UI rectangles are skipped. The layout is applied when the component is enabled, when
// a setting changes and in every LateUpdate.

#include "platform/scene/Component.h"

namespace Platform::UI {

class VerticalLayoutGroup : public Component {
public:
    struct Padding {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    const Padding& GetPadding() const { return _padding; }
    void SetPadding(const Padding& padding);

    // Places the children now.
    void SetLayoutVertical();

protected:
    void OnEnable() override { SetLayoutVertical(); }
    void LateUpdate() override { SetLayoutVertical(); }

private:
    float _spacing = 0;
    Padding _padding;
};

}  // namespace Platform::UI
