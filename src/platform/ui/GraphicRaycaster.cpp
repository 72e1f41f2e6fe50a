/*
 * Turns a pointer position into raycast results for the canvas on the raycaster's own object.
 * Raycast first drops points outside the view, then gathers hits into _hits during one walk in
 * draw order, and Append turns them into results in reverse. The caller's list is only appended
 * to, so it may already hold other results.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasHierarchy.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/RectTransformUtility.h"

namespace Platform::UI {

namespace {
constexpr Vector3 Forward{0, 0, 1};

// The left and bottom edges are inside, the right and top ones outside: at a width of 1920, x = 0
// counts and x = 1920 does not.
bool Contains(const Rect& rect, Vector2 point) {
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y && point.y < rect.y + rect.height;
}

// How far in front of the camera the point lies; 0 without one.
float DistanceFrom(const Camera* camera, const Vector3& world) {
    if (!camera) return 0;
    const Transform* eye = camera->GetTransform();
    // Measured along the view direction, so a sideways offset adds nothing and a point behind
    // gives a negative value. An eye at z = -10 looking along +z is 15 from a point at z = 5.
    return Vector3::Dot(world - eye->Position(), eye->TransformDirection(Forward));
}
}  // namespace

Canvas* GraphicRaycaster::OwnCanvas() const {
    GameObject* object = GetGameObject();
    return object ? object->GetComponent<Canvas>() : nullptr;
}

Camera* GraphicRaycaster::EventCamera() const {
    const Canvas* canvas = OwnCanvas();
    return canvas ? canvas->EventCamera() : nullptr;
}

int GraphicRaycaster::SortOrderPriority() const {
    const Canvas* canvas = OwnCanvas();
    // No canvas, or one seen through a camera, leaves the priority to the base class.
    if (!canvas || canvas->EventCamera()) return BaseRaycaster::SortOrderPriority();
    return canvas->SortingCanvas()->SortingOrder();
}

int GraphicRaycaster::RenderOrderPriority() const {
    const Canvas* canvas = OwnCanvas();
    if (!canvas || canvas->EventCamera()) return BaseRaycaster::RenderOrderPriority();
    return canvas->RenderOrder();
}

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    Canvas* canvas = OwnCanvas();
    if (!IsActiveAndEnabled() || !canvas || !canvas->IsDrawn()) return;
    const Camera* camera = canvas->EventCamera();
    const Vector2 point = eventData.position;
    // An overlay is the screen: what of it lies beyond the screen's edges (a scrolled list's far
    // entries) is neither seen nor touched.
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (!Contains(camera ? camera->PixelRect() : screen, point)) return;
    _hits.clear();
    Canvas* sortingCanvas = canvas->SortingCanvas();
    // The walk covers the whole sorting canvas so that depth matches Graphic::Depth; comparing own
    // with canvas then leaves out the graphics of other canvases. Raycast is tested last because
    // it walks up the parents.
    Detail::ForEachDrawnGraphic(*sortingCanvas, [&](Graphic& graphic, int depth, const Canvas& own) {
        if (&own == canvas && graphic.RaycastTarget() && graphic.Raycast(point, camera))
            _hits.push_back({&graphic, depth});
        // Never ends the walk early, since graphics under the topmost one are reported too.
        return false;
    });
    // The walk visits in draw order: topmost last.
    for (auto hit = _hits.rbegin(); hit != _hits.rend(); ++hit)
        Append(*hit, *sortingCanvas, eventData, resultAppendList);
    // Keeps no graphic pointers past the call, as the graphics may be destroyed before the next
    // one.
    _hits.clear();
}

void GraphicRaycaster::Append(const Hit& hit, const Canvas& sortingCanvas, const PointerEventData& eventData,
                              std::vector<RaycastResult>& results) {
    const Camera* camera = sortingCanvas.EventCamera();
    // Dereferenced without a test because Graphic::Raycast refuses a graphic that has no
    // RectTransform; an override must do the same.
    const RectTransform& rect = *hit.graphic->GetRectTransform();
    Vector3 world;
    RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, eventData.position, camera, world);
    const float distance = DistanceFrom(camera, world);
    if (distance < 0) return;  // behind the camera
    RaycastResult& result = results.emplace_back();
    result.gameObject = hit.graphic->GetGameObject();
    result.module = this;
    result.distance = distance;
    // The place in the whole list: with 3 results already there, the first one added here gets
    // index 3.
    result.index = static_cast<int>(results.size()) - 1;
    result.depth = hit.depth;
    result.sortingLayer = sortingCanvas.SortingLayerID();
    result.sortingOrder = sortingCanvas.SortingOrder();
    result.worldPosition = world;
    result.worldNormal = -rect.TransformDirection(Forward);
    result.screenPosition = eventData.position;
}

}  // namespace Platform::UI
