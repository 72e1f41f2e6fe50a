#pragma once
// Lays out the active children of its object's UI rectangle one below the other, from the top:
// each child keeps its own size, is centred across (within the left and right padding) and stands
// `spacing` below the one before it, the first one `top` padding below the top edge. Children
// that are no UI rectangles are skipped. The layout is applied when the component is enabled, when
// a setting changes and in every LateUpdate. As a layout element it prefers the height its
// children take with the padding and spacing (a content size fitter reads it); no width.

#include "platform/scene/Component.h"
#include "platform/ui/ILayoutElement.h"

namespace Platform::UI {

class VerticalLayoutGroup : public Component, public ILayoutElement {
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

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return -1; }
    float PreferredWidth() const override { return -1; }
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return -1; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

protected:
    void OnEnable() override { SetLayoutVertical(); }
    void LateUpdate() override { SetLayoutVertical(); }

private:
    // Calls place(child, top below the upper edge, size) for each active child rectangle; the
    // height they take with the padding.
    template <typename Place>
    float Stack(Place place) const;

    float _spacing = 0;
    Padding _padding;
};

}  // namespace Platform::UI
