/*
 * Supplies the hit test and the depth roots that HierarchyRaycaster leaves open, for image
 * buttons. All instances share one pair of roots, so new roots given to Initialize reach a
 * raycaster's stored depth only at its next Refresh.
 */
#include "kivo/systems/uisystem/components/ButtonRaycaster.h"

#include "platform/scene/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Kivo::Systems::UISystem::Components {

namespace {
HierarchyRaycaster::RootPair roots;
}

void ButtonRaycaster::Initialize(Platform::Transform* rootTransform, Platform::Transform* optionalRootTransform) {
    roots.Set(rootTransform, optionalRootTransform);
}

bool ButtonRaycaster::HitTest(Platform::Vector2 screenPoint) const {
    const Core::EngineUIReplacements::SimpleImage* image = SimpleImage_.GetOrNull();
    const Platform::RectTransform* rect = image ? image->GetRectTransform() : nullptr;
    // The order matters: a non-null rect implies a non-null image, so both can be dereferenced
    // after this first test.
    return rect &&
           Platform::UI::RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, nullptr,
                                                                            image->RaycastPadding()) &&
           image->IsRaycastLocationValid(screenPoint, nullptr);
}

HierarchyRaycaster::Roots ButtonRaycaster::TypeRoots() const {
    return roots.Get();
}

}  // namespace Kivo::Systems::UISystem::Components
