/*
 * Maps lengths and positions between the screen and the world space of orthographic cameras. The
 * overload without a ratio goes through GetOrthographicCameraMovementModifications, which derives
 * the ratio from the two cameras' sizes and passes it to the overload that applies the transforms.
 */
#include "kivo/core/utilities/engine/CameraUtilities.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"

namespace Kivo::Core::Utilities::Engine {

float CameraUtilities::PixelsToWorldUnits(const Platform::Camera& orthographicCamera, float pixels) {
    // The orthographic size is half the height of the view, so twice the size over the screen
    // height gives units per pixel: with size 5 and 1080 pixels, 108 pixels are 1 unit.
    return 2 * orthographicCamera.OrthographicSize() / static_cast<float>(Platform::Screen::Height()) * pixels;
}

Platform::Vector3 CameraUtilities::OrtCamWorldPosToOrtCamWorldPos(const Platform::Camera& from,
                                                                  const Platform::Camera& to,
                                                                  const Platform::Vector3& position, float scaleRatio) {
    // All three components are scaled, depth too: a local z of 10 at ratio 2 becomes a local z of
    // 20 at the target camera.
    const Platform::Vector3 local = from.GetTransform()->InverseTransformPoint(position) * scaleRatio;
    return to.GetTransform()->TransformPoint(local);
}

Platform::Vector3 CameraUtilities::OrtCamWorldPosToOrtCamWorldPos(const Platform::Camera& from,
                                                                  const Platform::Camera& to,
                                                                  const Platform::Vector3& position) {
    return GetOrthographicCameraMovementModifications(from, to, position).first;
}

std::pair<Platform::Vector3, float> CameraUtilities::GetOrthographicCameraMovementModifications(
    const Platform::Camera& from, const Platform::Camera& to, const Platform::Vector3& position) {
    // Keeps a point at the same relative place in the view. From size 5 to size 10 the ratio is 2,
    // so with unscaled transforms a point 2.5 above the centre, half way to the top edge, ends up
    // 5 above it.
    const float ratio = to.OrthographicSize() / from.OrthographicSize();
    return {OrtCamWorldPosToOrtCamWorldPos(from, to, position, ratio), ratio};
}

Platform::Vector3 CameraUtilities::ScreenOverlayScreenPosToCamOverlayPos(const Platform::Vector3& pos,
                                                                         const Platform::UI::Canvas& canvas,
                                                                         const Platform::Camera& camOverlayCanvas) {
    const Platform::Vector2 size = canvas.RenderingDisplaySize();
    const float scale = canvas.GetTransform()->LocalScale().x;
    const Platform::Vector3 camera = camOverlayCanvas.GetTransform()->Position();
    // Subtracting half the size moves the origin from the display's corner to its centre: at width
    // 1920 and scale 0.01, x 1160 is 200 off centre and lands 2 units from the camera's x. pos.z
    // plays no part.
    return {(pos.x - size.x / 2) * scale + camera.x, (pos.y - size.y / 2) * scale + camera.y, camera.z};
}

}  // namespace Kivo::Core::Utilities::Engine
