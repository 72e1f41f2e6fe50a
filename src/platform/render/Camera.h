#pragma once
// An orthographic camera: it looks along its transform's forward axis (+z unturned) and shows a
// box orthographicSize world units high above and below its centre, as wide as its aspect makes
// it. Its scale plays no part.
//
// Three spaces: screen points are pixels with the origin at the screen's lower left; viewport
// points are 0..1 across the camera's own part of the screen (its rect), origin at its lower left;
// in both, z is the distance in world units in front of the camera. The rect is kept as a fraction
// of the screen, so the camera keeps its share when the resolution changes; the pixel rect is the
// part of the screen it covers. A camera that covers no pixels maps screen points onto its
// viewport's origin and has the aspect 1.
//
// Perspective projection is not offered: the game's cameras are all orthographic. Main thread
// only.

#include <span>
#include <string>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "platform/render/Color.h"
#include "platform/render/RenderChanges.h"
#include "platform/scene/Component.h"

namespace Platform {

class Camera : public Component {
public:
    static constexpr const char* MainCameraTag = "MainCamera";
    static constexpr int Everything = -1;

    // The first camera, in the order they were enabled, that is enabled on an active object
    // tagged "MainCamera"; nullptr when there is none.
    static Camera* main();
    // The enabled cameras on active objects, in the order they were enabled.
    static std::vector<Camera*> AllCameras();
    static int AllCamerasCount();
    // Fills cameras with the first of them and returns how many it wrote; allocates nothing.
    static int GetAllCameras(std::span<Camera*> cameras);

    bool Orthographic() const { return true; }
    float OrthographicSize() const { return _orthographicSize; }
    // Throws ArgumentException unless size is finite and above 0.
    void SetOrthographicSize(float size);
    // Pixel width over pixel height.
    float Aspect() const;

    const Color& BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { RenderChanges::Set(_backgroundColor, color); }
    // Cameras draw in increasing depth; a deeper one draws over a shallower one.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { RenderChanges::Set(_depth, depth); }
    // The object layers it draws, one bit each.
    int CullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { RenderChanges::Set(_cullingMask, mask); }

    // Fractions of the screen; (0, 0, 1, 1), the whole screen, at first.
    Rect GetRect() const { return _rect; }
    void SetRect(const Rect& rect) { RenderChanges::Set(_rect, rect); }
    Rect PixelRect() const;
    void SetPixelRect(const Rect& pixels);
    int PixelWidth() const;
    int PixelHeight() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // World units across and up the view.
    float ViewWidth() const { return ViewHeight() * Aspect(); }
    float ViewHeight() const { return 2 * _orthographicSize; }

    float _orthographicSize = 5;
    Color _backgroundColor{0, 0, 0, 1};
    float _depth = 0;
    int _cullingMask = Everything;
    Rect _rect{0, 0, 1, 1};
};

}  // namespace Platform
