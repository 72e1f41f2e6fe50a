#pragma once
// A UI raycaster that hits a plain rectangle, no graphic needed: a point inside the rectangle
// (left and lower edges in, right and upper edges out, no padding) is a hit on this raycaster's
// object. Ranked by hierarchy order (HierarchyRaycaster.h). The rectangle is its own object's
// unless another one is set.

#include "kivo/systems/uisystem/components/HierarchyRaycaster.h"
#include "platform/object/Ref.h"
#include "platform/scene/RectTransform.h"

namespace Kivo::Systems::UISystem::Components {

class RectRaycaster : public HierarchyRaycaster {
public:
    // The hierarchy roots every RectRaycaster's depth counts below: the main canvas's transform
    // and the overlay canvas's, or none.
    static void Initialize(Platform::Transform* rootTransform, Platform::Transform* optionalRootTransform);

    Platform::RectTransform* RectTransform() const { return RectTransform_.GetOrNull(); }
    void SetRectTransform(Platform::RectTransform* rectTransform) { RectTransform_ = rectTransform; }

protected:
    void Awake() override;
    bool HitTest(Platform::Vector2 screenPoint) const override;
    Roots TypeRoots() const override;

private:
    Platform::Ref<Platform::RectTransform> RectTransform_;
};

}  // namespace Kivo::Systems::UISystem::Components
