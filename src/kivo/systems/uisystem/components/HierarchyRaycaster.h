#pragma once
// What RectRaycaster and ButtonRaycaster share: a raycaster of screen-space canvases (no event
// camera) whose one hit, when its test holds, is ranked by the element's place in the UI
// hierarchy. Each hit carries distance = -depth and depth 0, so among these raycasters the event
// system's ordering (RaycastComparer.h) falls to the distance within one sorting: the element
// walked later in the hierarchy, drawn on top, comes first.
//
// The depth is computed only by Refresh (below the roots the type was given with Initialize),
// never at a raycast, so a hierarchy change counts once someone refreshes. The parent canvas is
// looked up by Refresh, or once at the first raycast; its sorting canvas's layer and order go into
// the hit (none: 0 and 0).

#include <utility>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/object/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"

namespace Kivo::Systems::UISystem::Components {

class HierarchyRaycaster : public Platform::UI::BaseRaycaster {
public:
    using Roots = std::pair<const Platform::Transform*, const Platform::Transform*>;

    // The two roots one raycaster type was given; each reads as none once destroyed.
    class RootPair {
    public:
        void Set(Platform::Transform* root, Platform::Transform* optionalRoot) {
            _root = root;
            _optionalRoot = optionalRoot;
        }
        Roots Get() const { return {_root.GetOrNull(), _optionalRoot.GetOrNull()}; }

    private:
        Platform::Ref<Platform::Transform> _root;
        Platform::Ref<Platform::Transform> _optionalRoot;
    };

    // Nothing while the component is not active and enabled; else one result on a hit.
    void Raycast(Platform::UI::PointerEventData& eventData,
                 std::vector<Platform::UI::RaycastResult>& resultAppendList) final;
    Platform::Camera* EventCamera() const final { return nullptr; }

    // The depth below the type's roots, and the nearest canvas on the object or above it.
    void Refresh();

    int Depth() const { return _depth; }
    Platform::UI::Canvas* ParentCanvas() const { return ParentCanvas_.GetOrNull(); }

protected:
    HierarchyRaycaster() = default;

    // Whether the screen point hits, seen without a camera.
    virtual bool HitTest(Platform::Vector2 screenPoint) const = 0;
    // The roots given to the raycaster's type.
    virtual Roots TypeRoots() const = 0;

private:
    void FindParentCanvas();

    Platform::Ref<Platform::UI::Canvas> ParentCanvas_;
    bool HasCanvas_ = false;  // the parent canvas was looked up
    int _depth = 0;
};

}  // namespace Kivo::Systems::UISystem::Components
