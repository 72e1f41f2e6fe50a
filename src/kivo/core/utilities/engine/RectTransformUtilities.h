#pragma once
// Layout helpers over rect transforms.

#include "kivo/core/tools/pool/PooledArray.h"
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
    // The four corners as seen on the screen: lower left, upper left, upper right, lower right,
    // also for a rectangle turned upside down (180 degrees about z), whose own corners then lie
    // the other way round. Through the camera they are screen points; without one they are the
    // world corners unchanged (an overlay canvas's world is the screen). The caller disposes the
    // array.
    static Tools::PooledArray<Platform::Vector3> GetOrientedScreenCorners(const Platform::RectTransform& rectTransform,
                                                                          const Platform::Camera* camera);
};

}  // namespace Kivo::Core::Utilities::Engine
