#pragma once
// What layout reads of a rectangle: its preferred size along an axis (0 x, 1 y) from the layout
// elements on its object (the highest priority with a size set), else from its text or image,
// else 0. Main thread.

namespace Platform {
class RectTransform;
}

namespace Platform::UI {

class LayoutUtility {
public:
    LayoutUtility() = delete;

    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
};

}  // namespace Platform::UI
