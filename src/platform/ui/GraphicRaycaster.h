#pragma once
// The raycaster of a canvas: it goes on the canvas's object and finds the graphics whose own
// canvas is that canvas (a nested canvas needs a raycaster of its own) that are drawn, raycast
// targets and hit by the pointer (Graphic::Raycast), topmost (largest depth) first.
//
// Seen through the canvas's camera in camera mode, it finds nothing outside the camera's pixel
// rect or behind the camera, and each hit's distance is how far in front of the camera the hit
// point lies; as an overlay it finds nothing outside the screen, and the distance is 0. Each result carries the depth, the sorting layer
// and order of the canvas's sorting canvas, the world hit point, the normal facing back at the
// viewer and the screen point.
//
// As an overlay its sort order priority is its sorting canvas's sorting order and its render
// order priority that canvas's render order, so overlay canvases above others win; seen through a
// camera it has neither. Raycasting allocates nothing once its buffers have grown.

#include <vector>

#include "platform/ui/BaseRaycaster.h"

namespace Platform::UI {

class Canvas;
class Graphic;

class GraphicRaycaster : public BaseRaycaster {
public:
    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    Camera* EventCamera() const override;
    int SortOrderPriority() const override;
    int RenderOrderPriority() const override;

private:
    struct Hit {
        Graphic* graphic;
        int depth;
    };

    Canvas* OwnCanvas() const;
    void Append(const Hit& hit, const Canvas& sortingCanvas, const PointerEventData& eventData,
                std::vector<RaycastResult>& results);

    std::vector<Hit> _hits;  // kept for its capacity
};

}  // namespace Platform::UI
