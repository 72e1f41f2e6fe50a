/*
 * Clamps a group's own opacity and works out the opacity an object gets from the enabled groups
 * above it.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace Platform::UI {

void CanvasGroup::SetAlpha(float alpha) { RenderChanges::Set(_alpha, std::clamp(alpha, 0.0f, 1.0f)); }

float CanvasGroup::InheritedAlpha(const GameObject& object) {
    float alpha = 1;
    for (const Transform* t = object.GetTransform(); t; t = t->Parent()) {
        bool stop = false;
        for (const auto& component : t->GetGameObject()->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (!group || !group->Enabled() || !group->IsAlive()) continue;
            alpha *= group->_alpha;
            // Acted on only after the object's other components are seen, so two groups on one
            // object, 0.5 and 0.4, still give 0.2.
            stop = stop || group->_ignoreParentGroups;
        }
        if (stop) break;
    }
    return alpha;
}

}  // namespace Platform::UI
