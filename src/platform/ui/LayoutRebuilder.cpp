/*
 * Refuses a null rectangle, then asks the canvas found from its object upward to update its root;
 * with no canvas it does nothing.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"

namespace Platform::UI {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot) throw ArgumentNullException("layoutRoot");
    if (Canvas* canvas = layoutRoot->GetGameObject()->GetComponentInParent<Canvas>(true)) canvas->ForceUpdateRoot();
}

}  // namespace Platform::UI
