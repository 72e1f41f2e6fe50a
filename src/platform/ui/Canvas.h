#pragma once
// A canvas: the root of a tree of UI elements drawn together.
//
// A root canvas (no canvas above it) lays out its own rect transform (the canvas drives its
// anchors, pivot, size, position, rotation and scale; set them and the next layout undoes it):
//   ScreenSpaceOverlay   world space is the screen: a child stretched over the canvas has its
//                        lower-left corner at (0, 0) and its upper-right one at the screen's
//                        size in pixels. The rect is the screen's size divided by the scale
//                        factor and the transform scales it back up by that factor.
//   ScreenSpaceCamera    the same rectangle stands planeDistance world units in front of the
//                        world camera, facing it and covering exactly the camera's view, so a
//                        screen point and the canvas point the camera shows there coincide. Without
//                        a live camera the canvas is laid out and drawn as an overlay.
// It lays out when enabled, when one of those settings changes, in its LateUpdate, and in
// ForceUpdateCanvases (which the event system calls before it raycasts each frame). An enabled
// CanvasScaler on the root canvas's object sets the scale factor first.
//
// A nested canvas draws as its root: render mode, world camera, plane distance, scale factor and
// reference pixels per unit read as the root's. Its graphics draw in the root's sorting unless it
// overrides sorting, when it is sorted on its own with its own layer and order. The canvas that
// decides where a canvas's graphics draw is its sorting canvas (itself when root or overriding).
//
// Draw order of sorting canvases, back to front (GetCanvasesInDrawOrder): first those seen
// through a camera, by camera depth, then sorting layer (by the layer's place in the list), then
// sorting order, then the farther plane first; then the overlay ones, by sorting layer and then
// sorting order. Ties within one root canvas go by hierarchy (an ancestor first, then earlier
// siblings first), between root canvases to the one enabled first.
//
// A canvas draws while it is enabled on an active object and every canvas above it is enabled:
// disabling a canvas hides everything below it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/ui/RenderMode.h"

namespace Platform::UI {

class Canvas : public Component {
public:
    static constexpr float DefaultPlaneDistance = 100;

    RenderMode GetRenderMode() const;
    void SetRenderMode(RenderMode mode);
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    // Throws ArgumentException when not finite.
    float PlaneDistance() const;
    void SetPlaneDistance(float distance);

    int SortingLayerID() const { return _sortingLayerId; }
    void SetSortingLayerID(int id) { RenderChanges::Set(_sortingLayerId, id); }
    // Through the project's sorting layers: an unknown name is the default layer.
    std::string SortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { RenderChanges::Set(_sortingOrder, order); }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrideSorting) { RenderChanges::Set(_overrideSorting, overrideSorting); }
    // Kept for the canvas' users: the software renderer already draws on whole pixels and in
    // gamma space.
    bool PixelPerfect() const { return _pixelPerfect; }
    void SetPixelPerfect(bool pixelPerfect) { _pixelPerfect = pixelPerfect; }
    bool VertexColorAlwaysGammaSpace() const { return _vertexColorAlwaysGammaSpace; }
    void SetVertexColorAlwaysGammaSpace(bool gamma) { _vertexColorAlwaysGammaSpace = gamma; }

    // Canvas units per screen pixel the other way round: a screen length divided by it is a
    // length in canvas units. Throws ArgumentException unless finite and above 0.
    float ScaleFactor() const;
    void SetScaleFactor(float factor);
    // How many sprite pixels make one canvas unit at a sprite's own pixels-per-unit of 100.
    float ReferencePixelsPerUnit() const;
    void SetReferencePixelsPerUnit(float pixels);

    // The outermost canvas on this object or above it (this one when there is none above).
    Canvas* RootCanvas() const;
    bool IsRootCanvas() const;
    Canvas* SortingCanvas() const;
    bool IsDrawn() const;
    // The part of the screen the root canvas covers, in pixels: the whole screen as an overlay,
    // the camera's pixel rect through a camera.
    Rect PixelRect() const;
    // The size in pixels of what the canvas is drawn onto: the screen as an overlay, the camera's
    // pixel rect through a camera.
    Vector2 RenderingDisplaySize() const { return PixelRect().Size(); }
    // The camera the canvas is seen through: the root's world camera in camera mode while it
    // lives, else none (an overlay).
    Camera* EventCamera() const;
    // The place of its sorting canvas among the drawn sorting canvases, back to front.
    int RenderOrder() const;

    // Sets the scale and lays out every enabled root canvas now.
    static void ForceUpdateCanvases();
    // Raised each time the canvases are about to be drawn, after their layout (SceneRenderer):
    // what a canvas's graphics read while drawn (a soft mask's buffer) is made here.
    static Event<> WillRenderCanvases;
    // The same for this canvas's root alone, while that root is enabled on an active object.
    void ForceUpdateRoot();
    // The drawn sorting canvases, back to front; the list is cleared first.
    static void GetCanvasesInDrawOrder(std::vector<Canvas*>& canvases);
    // Whether sorting canvas a draws behind sorting canvas b.
    static bool DrawsBefore(const Canvas& a, const Canvas& b);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // The scaler first, then the layout; root canvases only.
    void Refresh();
    void ApplyLayout();
    void LayoutIfRoot();
    Canvas* ParentCanvas() const;

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    float _planeDistance = DefaultPlaneDistance;
    int _sortingLayerId = 0;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    bool _pixelPerfect = false;
    bool _vertexColorAlwaysGammaSpace = false;
    float _scaleFactor = 1;
    float _referencePixelsPerUnit = 100;
};

}  // namespace Platform::UI
