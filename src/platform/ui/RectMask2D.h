#pragma once
// A rectangle mask: every graphic on its object and below it is drawn only inside its rectangle
// (the pixels whose centres the rectangle holds; for a turned rectangle, the box around it). Masks
// above one another intersect, so a graphic shows only where all of them overlap. A disabled mask
// clips nothing.
//
// Only drawing is masked: raycasts know no filters here (GraphicRaycaster tests each graphic's own
// rectangle), so a clipped graphic is still hit where its rectangle lies outside the mask.

#include "platform/render/RenderChanges.h"
#include "platform/scene/Component.h"

namespace Platform::UI {

class RectMask2D : public Component {
protected:
    void OnEnable() override { RenderChanges::Note(); }
    void OnDisable() override { RenderChanges::Note(); }
};

}  // namespace Platform::UI
