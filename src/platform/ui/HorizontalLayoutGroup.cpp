/*
 * Places the active child rectangles in one row, carrying the right edge of the last one along in
 * a single pass; each setter lays out again at once.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace Platform::UI {

void HorizontalLayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    SetLayoutHorizontal();
}

void HorizontalLayoutGroup::SetPadding(const Padding& padding) {
    _padding = padding;
    SetLayoutHorizontal();
}

void HorizontalLayoutGroup::SetLayoutHorizontal() {
    if (!IsActiveAndEnabled() || !dynamic_cast<RectTransform*>(GetTransform())) return;
    const Transform& self = *GetTransform();
    float right = _padding.left;
    bool first = true;
    for (int i = 0; i < self.ChildCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(self.GetChild(i));
        if (!child || !child->GetGameObject()->ActiveSelf()) continue;
        if (!first) right += _spacing;
        first = false;
        // Read before the anchors change, since a stretched child's size depends on them;
        // SetSizeDelta then gives it back.
        const Vector2 size = child->GetRect().Size();
        child->SetAnchorMin({0, 0.5f});
        child->SetAnchorMax({0, 0.5f});
        child->SetPivot({0, 0.5f});
        child->SetSizeDelta(size);
        // A bottom padding of 20 and a top of 10 raise the centre by 5.
        child->SetAnchoredPosition({right, (_padding.bottom - _padding.top) / 2});
        right += size.x;
    }
}

}  // namespace Platform::UI
