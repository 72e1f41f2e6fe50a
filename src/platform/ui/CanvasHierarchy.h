#pragma once
// The graphics a sorting canvas draws, in draw order: depth first through its hierarchy, an
// object's graphics (in component order) before its children. Skipped with everything below
// them: inactive objects, disabled canvases, and nested canvases that override sorting (they draw
// on their own). Disabled graphics are skipped and take no depth.
//
//   visit(Graphic& graphic, int depth, Canvas& canvas)   depth counts from 0; canvas is the
//                                                        graphic's own (nearest) canvas; a true
//                                                        result stops the walk
//
// The caller checks that the sorting canvas itself draws (Canvas::IsDrawn). The walk allocates
// nothing; visit must not change the hierarchy.

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace Platform::UI::Detail {

template <typename Visit>
bool WalkDrawnGraphics(const Transform& transform, Canvas* canvas, bool isStart, int& depth, Visit& visit) {
    const GameObject* object = transform.GetGameObject();
    if (!object->ActiveSelf()) return false;
    if (auto* own = object->GetComponent<Canvas>()) {
        if (!own->Enabled() || (!isStart && own->OverrideSorting())) return false;
        canvas = own;
    }
    for (const auto& component : object->Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->IsAlive() || !graphic->Enabled()) continue;
        if (visit(*graphic, depth++, *canvas)) return true;
    }
    for (const Transform* child : transform.Children())
        if (WalkDrawnGraphics(*child, canvas, false, depth, visit)) return true;
    return false;
}

template <typename Visit>
void ForEachDrawnGraphic(Canvas& sortingCanvas, Visit&& visit) {
    int depth = 0;
    WalkDrawnGraphics(*sortingCanvas.GetTransform(), &sortingCanvas, true, depth, visit);
}

}  // namespace Platform::UI::Detail
