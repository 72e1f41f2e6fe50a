#pragma once
// Laying out the UI objects a template builds, for every layer's templates: a UI child, filling the
// parent, and a rectangle of a size anchored (and pivoted) at a point of the parent. Each throws
// InvalidOperationException for an object without a UI rectangle.

#include <string>

#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace Platform::UI {

class TemplateLayout {
public:
    TemplateLayout() = delete;

    static RectTransform& Rect(GameObject& object);
    // A new UI object under the parent.
    static GameObject& AddChild(GameObject& parent, const std::string& name);
    // Fills its parent but for `top` units at the parent's top.
    static void Stretch(GameObject& object, float top = 0);
    // A rectangle of that size in canvas units, anchored and pivoted at the point of its parent.
    static void Place(GameObject& object, Vector2 anchor, Vector2 size);
    // A new child placed so, moved from the anchor by the offset (canvas units, y up).
    static GameObject& AddBox(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 offset, Vector2 size);
};

}  // namespace Platform::UI
