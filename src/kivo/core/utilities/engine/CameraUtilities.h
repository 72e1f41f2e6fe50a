#pragma once
// Conversions between orthographic cameras, and from screen pixels to world units.

#include <utility>

#include "platform/math/Vector3.h"

namespace Platform {
class Camera;
namespace UI {
class Canvas;
}
}  // namespace Platform

namespace Kivo::Core::Utilities::Engine {

class CameraUtilities {
public:
    // A length in screen pixels as world units of the camera: 2 × orthographic size / screen
    // height × pixels.
    static float PixelsToWorldUnits(const Platform::Camera& orthographicCamera, float pixels);

    // The position in from's local space, times scaleRatio, carried back to the world through
    // to's transform.
    static Platform::Vector3 OrtCamWorldPosToOrtCamWorldPos(const Platform::Camera& from, const Platform::Camera& to,
                                                            const Platform::Vector3& position, float scaleRatio);
    // The same with the ratio of to's orthographic size over from's.
    static Platform::Vector3 OrtCamWorldPosToOrtCamWorldPos(const Platform::Camera& from, const Platform::Camera& to,
                                                            const Platform::Vector3& position);
    // The mapped position with that ratio.
    static std::pair<Platform::Vector3, float> GetOrthographicCameraMovementModifications(
        const Platform::Camera& from, const Platform::Camera& to, const Platform::Vector3& position);

    // A screen position of an overlay canvas as the matching place in front of the overlay's
    // camera: the offset from the display's centre, times the canvas's x scale, from the camera's
    // position (whose z it takes).
    static Platform::Vector3 ScreenOverlayScreenPosToCamOverlayPos(const Platform::Vector3& pos,
                                                                   const Platform::UI::Canvas& canvas,
                                                                   const Platform::Camera& camOverlayCanvas);
};

}  // namespace Kivo::Core::Utilities::Engine
