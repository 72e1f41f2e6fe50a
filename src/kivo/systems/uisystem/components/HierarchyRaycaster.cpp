/*
 * Turns a pointer position into at most one raycast result, ranked by a depth stored beforehand.
 * Raycast asks the derived class's HitTest, while Refresh asks its TypeRoots and lets
 * RaycasterUtilities count the depth.
 */
#include "kivo/systems/uisystem/components/HierarchyRaycaster.h"

#include "kivo/systems/uisystem/components/RaycasterUtilities.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

namespace Kivo::Systems::UISystem::Components {

namespace {
constexpr Platform::Vector3 Forward{0, 0, 1};
}

void HierarchyRaycaster::Raycast(Platform::UI::PointerEventData& eventData,
                                 std::vector<Platform::UI::RaycastResult>& resultAppendList) {
    if (!IsActiveAndEnabled()) return;
    // The flag records that a search was made, not that it found a canvas, so an object without
    // one does not climb its parents again at each raycast.
    if (!HasCanvas_) FindParentCanvas();
    if (!HitTest(eventData.position)) return;
    const Platform::UI::Canvas* sorting = ParentCanvas_ ? ParentCanvas_->SortingCanvas() : nullptr;
    Platform::UI::RaycastResult& result = resultAppendList.emplace_back();
    result.gameObject = GetGameObject();
    result.module = this;
    // Negated because the smaller distance ranks first: depths 7 and 3 give -7 and -3, so the
    // element at depth 7 wins.
    result.distance = -static_cast<float>(_depth);
    // The result is already in the list, so its own position is size minus one; the third gets 2.
    result.index = static_cast<int>(resultAppendList.size()) - 1;
    result.depth = 0;
    result.sortingLayer = sorting ? sorting->SortingLayerID() : 0;
    result.sortingOrder = sorting ? sorting->SortingOrder() : 0;
    result.worldPosition = {};
    result.worldNormal = -GetTransform()->TransformDirection(Forward);
    result.screenPosition = eventData.position;
    result.displayIndex = 0;
}

void HierarchyRaycaster::Refresh() {
    const Roots roots = TypeRoots();
    _depth = RaycasterUtilities::CalculateDepth(GetTransform(), roots.first, roots.second);
    FindParentCanvas();
}

void HierarchyRaycaster::FindParentCanvas() {
    // Cleared first because the loop stops at a non-null canvas; an old one would end the search
    // at once.
    ParentCanvas_ = nullptr;
    for (const Platform::Transform* t = GetTransform(); t && !ParentCanvas_; t = t->Parent())
        ParentCanvas_ = t->GetGameObject()->GetComponent<Platform::UI::Canvas>();
    HasCanvas_ = true;
}

}  // namespace Kivo::Systems::UISystem::Components
