/*
 * Orders two hits by trying one key after another and returning at the first that decides, and
 * sorts lists by that comparison. The raycasters' own keys come first, but count only when both
 * hits have a raycaster and the two differ.
 */
#include "platform/ui/RaycastComparer.h"

#include "platform/render/Camera.h"
#include "platform/render/SortingLayer.h"
#include "platform/ui/InsertionSort.h"

namespace Platform::UI {

namespace {
// Negative when the larger comes first.
template <typename T>
int HigherFirst(T a, T b) {
    // A NaN is neither larger nor smaller, so it gives 0 and leaves the decision to the next key.
    return a > b ? -1 : (a < b ? 1 : 0);
}

int CompareModules(const BaseRaycaster& a, const BaseRaycaster& b) {
    const Camera* cameraA = a.EventCamera();
    const Camera* cameraB = b.EventCamera();
    // With either camera missing there are no two depths to compare, and the priorities decide.
    if (Object::IsValid(cameraA) && Object::IsValid(cameraB))
        if (int order = HigherFirst(cameraA->Depth(), cameraB->Depth())) return order;
    if (int order = HigherFirst(a.SortOrderPriority(), b.SortOrderPriority())) return order;
    return HigherFirst(a.RenderOrderPriority(), b.RenderOrderPriority());
}

bool ShareRoot(const BaseRaycaster* a, const BaseRaycaster* b) {
    // Holds for two nulls as well, so hits without a raycaster are still ordered by depth.
    if (a == b) return true;
    return a && b && a->RootRaycaster() == b->RootRaycaster();
}
}  // namespace

int RaycastComparer::Compare(const RaycastResult& a, const RaycastResult& b) {
    const BaseRaycaster* moduleA = a.module.GetOrNull();
    const BaseRaycaster* moduleB = b.module.GetOrNull();
    if (moduleA != moduleB && moduleA && moduleB)
        if (int order = CompareModules(*moduleA, *moduleB)) return order;
    if (a.sortingLayer != b.sortingLayer)
        if (int order = HigherFirst(SortingLayer::GetLayerValueFromID(a.sortingLayer),
                                    SortingLayer::GetLayerValueFromID(b.sortingLayer)))
            return order;
    if (int order = HigherFirst(a.sortingOrder, b.sortingOrder)) return order;
    if (a.depth != b.depth && ShareRoot(moduleA, moduleB)) return HigherFirst(a.depth, b.depth);
    // Negated because the smaller comes first: for 2 and 5 HigherFirst gives 1, so the result is
    // -1 and the nearer hit leads.
    if (int order = -HigherFirst(a.distance, b.distance)) return order;
    return -HigherFirst(a.index, b.index);
}

void RaycastComparer::Sort(std::vector<RaycastResult>& results) {
    // Strictly below 0, so hits that compare equal are not swapped and keep their order.
    Detail::InsertionSort(results, [](const RaycastResult& a, const RaycastResult& b) { return Compare(a, b) < 0; });
}

}  // namespace Platform::UI
