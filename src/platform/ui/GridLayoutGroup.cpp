/*
 * Places the active child rectangles in rows of equal cells. Each setter stores its value and lays
 * out at once, and PreferredHeight works from the same count of children and the same settings.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace Platform::UI {

void GridLayoutGroup::SetCellSize(Vector2 size) {
    _cellSize = size;
    SetLayout();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    _spacing = spacing;
    SetLayout();
}

void GridLayoutGroup::SetConstraintCount(int count) {
    // At least 1, because the row and column sums divide by it.
    _constraintCount = std::max(1, count);
    SetLayout();
}

void GridLayoutGroup::SetPadding(const Padding& padding) {
    _padding = padding;
    SetLayout();
}

// Must skip the same children as SetLayout, or the height would not fit the rows placed.
int GridLayoutGroup::ActiveChildren() const {
    int count = 0;
    const Transform& self = *GetTransform();
    for (int i = 0; i < self.ChildCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(self.GetChild(i));
        if (child && child->GetGameObject()->ActiveSelf()) ++count;
    }
    return count;
}

float GridLayoutGroup::PreferredHeight() const {
    // Rounds up: 7 children at 3 to a row give (7 + 2) / 3 = 3 rows.
    const int rows = (ActiveChildren() + _constraintCount - 1) / _constraintCount;
    // With no rows the formula below would take off one spacing.
    if (rows == 0) return _padding.top + _padding.bottom;
    return _padding.top + _padding.bottom + rows * _cellSize.y + (rows - 1) * _spacing.y;
}

void GridLayoutGroup::SetLayout() {
    if (!IsActiveAndEnabled() || !dynamic_cast<RectTransform*>(GetTransform())) return;
    const Transform& self = *GetTransform();
    int index = 0;
    for (int i = 0; i < self.ChildCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(self.GetChild(i));
        if (!child || !child->GetGameObject()->ActiveSelf()) continue;
        const int column = index % _constraintCount;
        const int row = index / _constraintCount;
        // Counts placed children only, so skipped ones leave no gap.
        ++index;
        child->SetAnchorMin({0, 1});
        child->SetAnchorMax({0, 1});
        child->SetPivot({0, 1});
        child->SetSizeDelta(_cellSize);
        // With 3 to a row, index 4 is column 1, row 1; cells of 100, spacing 5 and left padding 10
        // put it at x = 115. Down is negative y.
        child->SetAnchoredPosition({_padding.left + column * (_cellSize.x + _spacing.x),
                                    -(_padding.top + row * (_cellSize.y + _spacing.y))});
    }
}

}  // namespace Platform::UI
