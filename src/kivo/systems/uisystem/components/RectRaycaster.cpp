/*
 * Gives HierarchyRaycaster a hit test on a bare rectangle and the depth roots of this type.
 */
#include "kivo/systems/uisystem/components/RectRaycaster.h"

#include "platform/ui/RectTransformUtility.h"

namespace Kivo::Systems::UISystem::Components {

namespace {
// Local to this source file and separate from ButtonRaycaster's pair, so each type needs its own
// Initialize call.
HierarchyRaycaster::RootPair roots;
}

void RectRaycaster::Initialize(Platform::Transform* rootTransform, Platform::Transform* optionalRootTransform) {
    roots.Set(rootTransform, optionalRootTransform);
}

void RectRaycaster::Awake() {
    // On an object with a plain Transform the cast gives null, and HitTest then reports no hit.
    if (!RectTransform_) RectTransform_ = dynamic_cast<Platform::RectTransform*>(GetTransform());
}

bool RectRaycaster::HitTest(Platform::Vector2 screenPoint) const {
    const Platform::RectTransform* rect = RectTransform_.GetOrNull();
    return rect && Platform::UI::RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, nullptr);
}

HierarchyRaycaster::Roots RectRaycaster::TypeRoots() const {
    return roots.Get();
}

}  // namespace Kivo::Systems::UISystem::Components
