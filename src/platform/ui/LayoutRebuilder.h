#pragma once
// Brings one rectangle's layout up to date now instead of at its canvas's next layout pass (late
// update, or the event system's ForceUpdateCanvases before it raycasts). The engine has no layout
// groups: a rectangle's place follows from its anchors and from its root canvas's layout, so the
// rebuild sets the scale and lays out the root canvas above the rectangle; a rectangle under no
// enabled canvas is left as it is. Main thread.

namespace Platform {
class RectTransform;
}

namespace Platform::UI {

class LayoutRebuilder {
public:
    LayoutRebuilder() = delete;

    // Throws ArgumentNullException for a missing rectangle.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
};

}  // namespace Platform::UI
