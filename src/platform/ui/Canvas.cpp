/*
 * Fits root canvases to the screen or their camera and decides the order in which canvases draw.
 * Render mode, camera, plane distance and scale are stored on each canvas but read from the root,
 * so a nested canvas keeps values that have no effect until it is a root itself. OnEnable and
 * LateUpdate send a root through Refresh, where an enabled CanvasScaler acts before ApplyLayout
 * sizes and places the rectangle. RenderOrder and GetCanvasesInDrawOrder both rank by DrawsBefore,
 * and count only drawn canvases that sort for themselves.
 */
#include "platform/ui/Canvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/math/Quaternion.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Screen.h"
#include "platform/render/SortingLayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/InsertionSort.h"

namespace Platform::UI {

namespace {
// Canvases enabled on active objects, in the order they were enabled.
std::vector<Canvas*>& EnabledCanvases() {
    // Never destroyed: an engine kept in a static ends at exit, after the statics made since it,
    // and its objects leave this list then.
    static auto* canvases = new std::vector<Canvas*>();
    return *canvases;
}

// A canvas that is not enabled gets the list's size, which ranks it after every enabled one.
std::ptrdiff_t EnableOrder(const Canvas& canvas) {
    const auto& canvases = EnabledCanvases();
    return std::find(canvases.begin(), canvases.end(), &canvas) - canvases.begin();
}

void RequirePositive(float value, const char* what) {
    // NaN needs the finite test, as NaN <= 0 is false. ApplyLayout divides by the scale factor, so
    // zero must not get through.
    if (!std::isfinite(value) || value <= 0)
        throw ArgumentException(fmt::format("A canvas {0} of {1} is not possible.", what, value));
}

int DepthOf(const Transform* t) {
    int depth = 0;
    for (; t->Parent(); t = t->Parent()) ++depth;
    return depth;
}

// The transform must have a parent; HierarchyBefore handles roots before it calls this.
std::ptrdiff_t SiblingIndex(const Transform* t) {
    const auto& siblings = t->Parent()->Children();
    return std::find(siblings.begin(), siblings.end(), t) - siblings.begin();
}

// Whether a comes before b in a depth-first walk of their tree, parents before their children.
bool HierarchyBefore(const Transform* a, const Transform* b) {
    if (a == b) return false;
    int depthA = DepthOf(a), depthB = DepthOf(b);
    // Lifts the deeper transform to the other's level: with a at depth 3 and b at depth 1, a
    // climbs two steps. If they then meet, one is an ancestor of the other, and the ancestor comes
    // first.
    for (; depthA > depthB; --depthA) a = a->Parent();
    if (a == b) return false;  // b is an ancestor of a
    for (; depthB > depthA; --depthB) b = b->Parent();
    if (a == b) return true;
    // Both are at the same depth, so they climb together until they are siblings, or until both
    // are roots of different trees and their parents are both null.
    while (a->Parent() != b->Parent()) {
        a = a->Parent();
        b = b->Parent();
    }
    if (!a->Parent()) return a->InstanceId() < b->InstanceId();  // two trees: a fixed order
    return SiblingIndex(a) < SiblingIndex(b);
}

// Negative when a draws first.
template <typename T>
int LowerFirst(T a, T b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Layers compare by their layer value, not by their ID; the sorting order decides only within one
// layer.
int CompareSorting(const Canvas& a, const Canvas& b) {
    if (int order = LowerFirst(SortingLayer::GetLayerValueFromID(a.SortingLayerID()),
                               SortingLayer::GetLayerValueFromID(b.SortingLayerID())))
        return order;
    return LowerFirst(a.SortingOrder(), b.SortingOrder());
}

// Camera canvases before overlay ones; among camera canvases the camera's depth, the sorting and
// the farther plane first.
int CompareDraw(const Canvas& a, const Canvas& b) {
    const Camera* cameraA = a.EventCamera();
    const Camera* cameraB = b.EventCamera();
    // A canvas in camera mode whose camera is missing has no event camera either, so it ranks with
    // the overlay canvases.
    if ((cameraA == nullptr) != (cameraB == nullptr)) return cameraA ? -1 : 1;
    if (cameraA) {
        if (int order = LowerFirst(cameraA->Depth(), cameraB->Depth())) return order;
        if (int order = CompareSorting(a, b)) return order;
        // Negated to put the farther plane first: distance 100 against 10 gives -1, so the canvas
        // at 100 draws before the nearer one.
        return -LowerFirst(a.PlaneDistance(), b.PlaneDistance());
    }
    return CompareSorting(a, b);
}
}  // namespace

RenderMode Canvas::GetRenderMode() const { return RootCanvas()->_renderMode; }

// Changes this canvas's own mode; on a nested canvas GetRenderMode goes on returning the root's.
void Canvas::SetRenderMode(RenderMode mode) {
    RenderChanges::Set(_renderMode, mode);
    LayoutIfRoot();
}

Camera* Canvas::WorldCamera() const { return RootCanvas()->_worldCamera.GetOrNull(); }

void Canvas::SetWorldCamera(Camera* camera) {
    _worldCamera = camera;
    RenderChanges::Note();
    LayoutIfRoot();
}

float Canvas::PlaneDistance() const { return RootCanvas()->_planeDistance; }

void Canvas::SetPlaneDistance(float distance) {
    if (!std::isfinite(distance))
        throw ArgumentException(fmt::format("A canvas plane distance of {0} is not possible.", distance));
    RenderChanges::Set(_planeDistance, distance);
    LayoutIfRoot();
}

std::string Canvas::SortingLayerName() const { return SortingLayer::IDToName(_sortingLayerId); }

void Canvas::SetSortingLayerName(std::string_view name) { SetSortingLayerID(SortingLayer::NameToID(name)); }

float Canvas::ScaleFactor() const { return RootCanvas()->_scaleFactor; }

void Canvas::SetScaleFactor(float factor) {
    RequirePositive(factor, "scale factor");
    RenderChanges::Set(_scaleFactor, factor);
    LayoutIfRoot();
}

float Canvas::ReferencePixelsPerUnit() const { return RootCanvas()->_referencePixelsPerUnit; }

// No layout follows, because ApplyLayout does not use this value.
void Canvas::SetReferencePixelsPerUnit(float pixels) {
    RequirePositive(pixels, "reference pixels per unit");
    RenderChanges::Set(_referencePixelsPerUnit, pixels);
}

// Takes the nearest canvas above whether or not it is enabled, so disabling a canvas does not turn
// the ones nested in it into roots.
Canvas* Canvas::ParentCanvas() const {
    const Transform* transform = GetTransform();
    for (const Transform* t = transform ? transform->Parent() : nullptr; t; t = t->Parent())
        if (auto* canvas = t->GetGameObject()->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

Canvas* Canvas::RootCanvas() const {
    auto* root = const_cast<Canvas*>(this);
    for (Canvas* above = ParentCanvas(); above; above = above->ParentCanvas()) root = above;
    return root;
}

bool Canvas::IsRootCanvas() const { return ParentCanvas() == nullptr; }

// Climbs to the nearest canvas that overrides sorting, or to the root when none does. A nested
// canvas without an override therefore has no place of its own in the draw order.
Canvas* Canvas::SortingCanvas() const {
    auto* canvas = const_cast<Canvas*>(this);
    while (!canvas->_overrideSorting) {
        Canvas* above = canvas->ParentCanvas();
        if (!above) break;
        canvas = above;
    }
    return canvas;
}

bool Canvas::IsDrawn() const {
    if (!IsActiveAndEnabled()) return false;
    // A disabled canvas anywhere above hides this one too, even while this one is itself active
    // and enabled.
    for (const Canvas* above = ParentCanvas(); above; above = above->ParentCanvas())
        if (!above->Enabled()) return false;
    return true;
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = RootCanvas();
    if (root->_renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    return root->_worldCamera.GetOrNull();
}

Rect Canvas::PixelRect() const {
    if (const Camera* camera = EventCamera()) return camera->PixelRect();
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

// A strict order, false for a canvas against itself. Ties in the sorting go to the root enabled
// first, and within one root to the canvas that comes first in the hierarchy.
bool Canvas::DrawsBefore(const Canvas& a, const Canvas& b) {
    if (&a == &b) return false;
    if (int order = CompareDraw(a, b)) return order < 0;
    const Canvas* rootA = a.RootCanvas();
    const Canvas* rootB = b.RootCanvas();
    if (rootA != rootB) return EnableOrder(*rootA) < EnableOrder(*rootB);
    return HierarchyBefore(a.GetTransform(), b.GetTransform());
}

// The number of drawn sorting canvases ahead of the one this canvas sorts under: 2 when it is
// third. Canvases that share a sorting canvas get the same number.
int Canvas::RenderOrder() const {
    const Canvas* self = SortingCanvas();
    int before = 0;
    for (const Canvas* other : EnabledCanvases())
        if (other->SortingCanvas() == other && other->IsDrawn() && DrawsBefore(*other, *self)) ++before;
    return before;
}

void Canvas::GetCanvasesInDrawOrder(std::vector<Canvas*>& canvases) {
    canvases.clear();
    for (Canvas* canvas : EnabledCanvases())
        if (canvas->SortingCanvas() == canvas && canvas->IsDrawn()) canvases.push_back(canvas);
    Detail::InsertionSort(canvases, [](const Canvas* a, const Canvas* b) { return DrawsBefore(*a, *b); });
}

Event<> Canvas::WillRenderCanvases;

void Canvas::ForceUpdateCanvases() {
    // Index loop: laying out runs no component code, but stays sound if that ever changes.
    auto& canvases = EnabledCanvases();
    for (std::size_t i = 0; i < canvases.size(); ++i)
        if (canvases[i]->IsRootCanvas()) canvases[i]->Refresh();
}

void Canvas::ForceUpdateRoot() {
    Canvas* root = RootCanvas();
    if (root->IsActiveAndEnabled()) root->Refresh();
}

void Canvas::OnEnable() {
    EnabledCanvases().push_back(this);
    if (IsRootCanvas()) Refresh();
}

void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

void Canvas::LateUpdate() {
    if (IsRootCanvas()) Refresh();
}

void Canvas::Refresh() {
    // A disabled scaler is passed over, which leaves the last scale factor in force.
    if (auto* scaler = GetGameObject()->GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled())
        scaler->Handle();
    ApplyLayout();
}

// Calls ApplyLayout rather than Refresh, so a setter used while the scaler runs cannot start the
// scaler again.
void Canvas::LayoutIfRoot() {
    if (IsActiveAndEnabled() && IsRootCanvas()) ApplyLayout();
}

// Reads its own _scaleFactor and _planeDistance instead of asking the root, so callers first make
// sure that this canvas is a root.
void Canvas::ApplyLayout() {
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    Rect pixels = PixelRect();
    // Nothing to fit a canvas that is not a rectangle or a camera that covers no pixels.
    if (!rect || pixels.width <= 0 || pixels.height <= 0) return;
    const float scale = _scaleFactor;
    const Vector2 sizeBefore = rect->GetRect().Size();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0.5f, 0.5f});
    // The size is in canvas units: 1920 by 1080 pixels at scale 2 give 960 by 540, and the local
    // scale set below brings them back to full size.
    rect->SetSizeDelta(pixels.Size() * (1 / scale));
    // The pivot is in the middle, so the position is the centre: pixels from x 100 with width 800
    // give 500.
    const Vector3 center{pixels.x + pixels.width / 2, pixels.y + pixels.height / 2, 0};
    if (const Camera* camera = EventCamera()) {
        // The orthographic size is half the height of the view: size 5 over 1000 pixels gives 0.01
        // world units per pixel.
        const float unitsPerPixel = 2 * camera->OrthographicSize() / pixels.height;
        rect->SetLocalScale(Vector3{1, 1, 1} * (scale * unitsPerPixel));
        rect->SetRotation(camera->GetTransform()->Rotation());
        rect->SetPosition(camera->ScreenToWorldPoint({center.x, center.y, _planeDistance}));
    } else {
        rect->SetLocalScale({scale, scale, scale});
        rect->SetRotation(Quaternion::Identity());
        rect->SetPosition(center);
    }
    // Sent only when the size in canvas units changed; a new position, rotation or scale alone
    // sends nothing. It comes last, so receivers find the layout complete.
    if (rect->GetRect().Size() != sizeBefore) SceneManager::Current().SendRectTransformDimensionsChange(*GetGameObject());
}

}  // namespace Platform::UI
