#pragma once
// Layout helpers over rect transforms. A rectangle's parent counts only when it is itself a rect
// transform.

#include "kivo/core/tools/pool/PooledArray.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

namespace Platform {
class Camera;
class RectTransform;
}  // namespace Platform

namespace Kivo::Core::Utilities::Engine {

class RectTransformUtilities {
public:
    // Anchors at (0, 0) and (1, 1), both offsets zero: the rectangle fills its parent's.
    static void Stretch(Platform::RectTransform& rectTransform);
    // The same along x only; the y parts of the anchors and offsets stay.
    static void StretchHorizontally(Platform::RectTransform& rectTransform);

    // Keeps the rectangle where it is on the screen but places it through its anchors alone
    // (offsets zero), measured in its parent's rectangle and the nearest canvas's scale. Without
    // a parent rectangle, under a parent without width or height, or in a canvas scaled to 0 the
    // rectangle is left as it is: no place in the parent could be expressed.
    static void SetRelativeAnchors(Platform::RectTransform& rectTransform);

    // Six entries the caller disposes: 0 to 3 the world corners as the screen shows them (lower
    // left, upper left, upper right, lower right), also for a rectangle turned upside down (local
    // z rotation approximately 180 degrees); 4 and 5 are scratch. Any other turn but 0 logs the
    // error "Unhandled rotation value: {0}. EnterScreenViewController only handles 0 and 180
    // degree z rotations." and gives the corners in the rectangle's own order.
    static Tools::PooledArray<Platform::Vector3> GetOrientedWorldCorners(const Platform::RectTransform& rectTransform);
    // The same, with entries 0 to 3 as screen points through the camera while it lives (without
    // one, an overlay canvas's world is the screen).
    static Tools::PooledArray<Platform::Vector3> GetOrientedScreenCorners(const Platform::RectTransform& rectTransform,
                                                                          const Platform::Camera* camera);

    // The rectangle in its parent's rectangle, from the parent's lower-left corner, worked out
    // from the layout values alone so that scale plays no part. Without a parent rectangle, its
    // own local rectangle; under a parent without area, (0, 0, 0, 0).
    static Platform::Rect GetRelativeRectIgnoreScale(const Platform::RectTransform& rectTransform);
};

}  // namespace Kivo::Core::Utilities::Engine
