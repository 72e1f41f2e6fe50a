#pragma once
// A UI raycaster for simple image buttons: a point hits when it lies inside the image's rectangle
// less the image's raycast padding (as graphics are hit) and the image accepts it (its alpha hit
// test, SimpleImage.h). Ranked by hierarchy order (HierarchyRaycaster.h). Without a live image it
// hits nothing. The image's own enabled state does not count, only the raycaster's.

#include "kivo/core/engineuireplacements/SimpleImage.h"
#include "kivo/systems/uisystem/components/HierarchyRaycaster.h"
#include "platform/object/Ref.h"

namespace Kivo::Systems::UISystem::Components {

class ButtonRaycaster : public HierarchyRaycaster {
public:
    // The hierarchy roots every ButtonRaycaster's depth counts below: the main canvas's transform
    // and the overlay canvas's, or none.
    static void Initialize(Platform::Transform* rootTransform, Platform::Transform* optionalRootTransform);

    Core::EngineUIReplacements::SimpleImage* SimpleImage() const { return SimpleImage_.GetOrNull(); }
    void SetSimpleImage(Core::EngineUIReplacements::SimpleImage* image) { SimpleImage_ = image; }

protected:
    bool HitTest(Platform::Vector2 screenPoint) const override;
    Roots TypeRoots() const override;

private:
    Platform::Ref<Core::EngineUIReplacements::SimpleImage> SimpleImage_;
};

}  // namespace Kivo::Systems::UISystem::Components
