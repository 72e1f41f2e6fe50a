/*
 * Stacks child rectangles downwards in a single walk, Stack, that serves both placing and
 * measuring: SetLayoutVertical passes it a callback that moves each child, PreferredHeight an
 * empty one to get only the sum.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace Platform::UI {

void VerticalLayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    SetLayoutVertical();
}

void VerticalLayoutGroup::SetPadding(const Padding& padding) {
    _padding = padding;
    SetLayoutVertical();
}

template <typename Place>
float VerticalLayoutGroup::Stack(Place place) const {
    const Transform& self = *GetTransform();
    float below = _padding.top;
    bool first = true;
    for (int i = 0; i < self.ChildCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(self.GetChild(i));
        if (!child || !child->GetGameObject()->ActiveSelf()) continue;
        // With top 10, spacing 5 and heights 20 and 30, the children stand at 10 and 35 and the
        // sum is 65 plus the bottom padding.
        if (!first) below += _spacing;
        first = false;
        const Vector2 size = child->GetRect().Size();
        place(*child, below, size);
        below += size.y;
    }
    return below + _padding.bottom;
}

void VerticalLayoutGroup::SetLayoutVertical() {
    if (!IsActiveAndEnabled() || !dynamic_cast<RectTransform*>(GetTransform())) return;
    // Half the difference centres children between the paddings: left 20 and right 10 shift them 5
    // to the right.
    const float across = (_padding.left - _padding.right) / 2;
    Stack([across](RectTransform& child, float below, Vector2 size) {
        child.SetAnchorMin({0.5f, 1});
        child.SetAnchorMax({0.5f, 1});
        child.SetPivot({0.5f, 1});
        // With both anchors at one point the size delta is the size itself, so a child that was
        // stretched keeps the size it had.
        child.SetSizeDelta(size);
        child.SetAnchoredPosition({across, -below});
    });
}

float VerticalLayoutGroup::PreferredHeight() const {
    return Stack([](RectTransform&, float, Vector2) {});
}

}  // namespace Platform::UI
