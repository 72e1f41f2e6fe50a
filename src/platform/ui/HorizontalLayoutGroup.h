#pragma once
// Lays out the active children of its object's UI rectangle side by side from the left: each
// child keeps its own size, is centred vertically (within the top and bottom padding) and stands
// `spacing` right of the one before it, the first `left` padding in. Children that are no UI
// rectangles are skipped. The layout is applied when enabled, when a setting changes and in every
// LateUpdate.

#include "platform/scene/Component.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Platform::UI {

class HorizontalLayoutGroup : public Component {
public:
    using Padding = VerticalLayoutGroup::Padding;

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    const Padding& GetPadding() const { return _padding; }
    void SetPadding(const Padding& padding);

    // Places the children now.
    void SetLayoutHorizontal();

protected:
    void OnEnable() override { SetLayoutHorizontal(); }
    void LateUpdate() override { SetLayoutHorizontal(); }

private:
    float _spacing = 0;
    Padding _padding;
};

}  // namespace Platform::UI
