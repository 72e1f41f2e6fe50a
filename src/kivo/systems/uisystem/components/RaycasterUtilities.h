#pragma once
// Where a UI element stands in its hierarchy, for the raycasters that rank their hits by it.

namespace Platform {
class Transform;
}

namespace Platform::UI {
class BaseRaycaster;
}

namespace Kivo::Systems::UISystem::Components {

class RaycasterUtilities {
public:
    // How many elements come before the transform in a depth-first walk, earlier siblings first,
    // of the hierarchy below the nearest of the two roots above it (or below its scene root when
    // neither is above it): an element drawn later, on top, has a larger depth. Either root may be
    // none; so may the transform (0).
    static int CalculateDepth(const Platform::Transform* transform, const Platform::Transform* rootTransform,
                              const Platform::Transform* optionalRootTransform);
    // Every descendant, at every level.
    static int AllChildrenCount(const Platform::Transform* transform);
    // Refresh() on a RectRaycaster or a ButtonRaycaster; nothing for any other raycaster or none.
    static void RefreshDepth(Platform::UI::BaseRaycaster* baseRaycaster);
};

}  // namespace Kivo::Systems::UISystem::Components
