/*
 * Asks an object's active layout elements for a preferred size, having each recalculate the axis
 * first, and turns to the text and then the image only when no element gave one.
 */
#include "platform/ui/LayoutUtility.h"

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Platform::UI {

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const GameObject* object = rect.GetGameObject();
    std::vector<Component*> components;
    object->GetComponents(components);
    int bestPriority = 0;
    float best = -1;
    bool found = false;
    for (Component* component : components) {
        auto* element = dynamic_cast<ILayoutElement*>(component);
        if (!element || !component->IsActiveAndEnabled()) continue;
        if (axis == 0)
            element->CalculateLayoutInputHorizontal();
        else
            element->CalculateLayoutInputVertical();
        const float size = axis == 0 ? element->PreferredWidth() : element->PreferredHeight();
        // A negative size counts as not set, whatever the priority. 0 is an answer and keeps the
        // text and image from being asked.
        if (size < 0) continue;
        // The first size is taken even at a negative priority. Equal priorities keep the earlier
        // component: 40 and then 60, both at priority 1, give 40.
        if (!found || element->LayoutPriority() > bestPriority) {
            best = size;
            bestPriority = element->LayoutPriority();
            found = true;
        }
    }
    if (found) return best;
    if (const Text* text = object->GetComponent<Text>()) return axis == 0 ? text->PreferredWidth() : text->PreferredHeight();
    if (const Image* image = object->GetComponent<Image>())
        return axis == 0 ? image->PreferredWidth() : image->PreferredHeight();
    return 0;
}

}  // namespace Platform::UI
