/*
 * Finds an element's place in the hierarchy by climbing from it to a root and adding up the
 * subtrees that come earlier on each level, with no stored state; HierarchyRaycaster::Refresh
 * keeps the result.
 */
#include "kivo/systems/uisystem/components/RaycasterUtilities.h"

#include "kivo/systems/uisystem/components/HierarchyRaycaster.h"
#include "platform/scene/Transform.h"

namespace Kivo::Systems::UISystem::Components {

int RaycasterUtilities::CalculateDepth(const Platform::Transform* transform, const Platform::Transform* rootTransform,
                                       const Platform::Transform* optionalRootTransform) {
    int depth = 0;
    while (transform && transform->Parent() && transform != rootTransform && transform != optionalRootTransform) {
        for (const Platform::Transform* sibling : transform->Parent()->Children()) {
            if (sibling == transform) break;
            depth += AllChildrenCount(sibling) + 1;
        }
        transform = transform->Parent();
        // Counts the parent just reached. For a root's second child whose earlier sibling has two
        // children, the sibling adds 2 + 1 and the root adds 1, so the depth is 4.
        ++depth;
    }
    return depth;
}

int RaycasterUtilities::AllChildrenCount(const Platform::Transform* transform) {
    if (!transform) return 0;
    int count = 0;
    for (const Platform::Transform* child : transform->Children()) count += AllChildrenCount(child) + 1;
    return count;
}

void RaycasterUtilities::RefreshDepth(Platform::UI::BaseRaycaster* baseRaycaster) {
    if (auto* raycaster = dynamic_cast<HierarchyRaycaster*>(baseRaycaster)) raycaster->Refresh();
}

}  // namespace Kivo::Systems::UISystem::Components
