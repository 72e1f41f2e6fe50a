#pragma once
// Lays out the active children of its object's UI rectangle in a grid of equal cells, row by row
// from the top left: each child gets the cell size, `spacing` apart, `constraintCount` cells to a
// row (at least 1), the first cell `top` and `left` padding in. Children that are no UI
// rectangles are skipped. The layout is applied when enabled, when a setting changes and in every
// LateUpdate; PreferredHeight is the height its rows take.

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Platform::UI {

class GridLayoutGroup : public Component {
public:
    using Padding = VerticalLayoutGroup::Padding;

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing);
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count);
    const Padding& GetPadding() const { return _padding; }
    void SetPadding(const Padding& padding);

    float PreferredHeight() const;
    // Places the children now.
    void SetLayout();

protected:
    void OnEnable() override { SetLayout(); }
    void LateUpdate() override { SetLayout(); }

private:
    int ActiveChildren() const;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing{0, 0};
    int _constraintCount = 1;
    Padding _padding;
};

}  // namespace Platform::UI
