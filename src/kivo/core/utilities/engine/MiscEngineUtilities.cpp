/*
 * Converts a size limit in reference-canvas units into a world scale by way of the pixel height
 * the object may take on the screen.
 */
#include "kivo/core/utilities/engine/MiscEngineUtilities.h"

#include "platform/object/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace Kivo::Core::Utilities::Engine {

namespace {

float OrthographicSize(const Platform::Camera* camera, std::optional<float> size) {
    if (Platform::Object::IsValid(camera)) return camera->OrthographicSize();
    if (!size) throw Platform::InvalidOperationException("Nullable object must have a value.");
    return *size;
}

}  // namespace

float MiscEngineUtilities::GetUniformScaleToFitScreenRect(Platform::Vector2 targetScreenMaxSize,
                                                          Platform::Vector2 sourceSize,
                                                          float targetScreenSizeReferenceCanvasScaleFactor,
                                                          const Platform::Camera* targetCamera,
                                                          std::optional<float> targetCameraOrthographicSize) {
    const float orthographicSize = OrthographicSize(targetCamera, targetCameraOrthographicSize);
    const float factor = targetScreenSizeReferenceCanvasScaleFactor;
    // The width limit becomes the height it allows, so both limits compare as pixel heights. For a
    // limit of 400 × 300, factor 2 and a 2 × 1 source, byWidth is 400 and byHeight 600; the
    // smaller fits both.
    const float byWidth = targetScreenMaxSize.x * factor / (sourceSize.x / sourceSize.y);
    const float byHeight = targetScreenMaxSize.y * factor;
    const float height = byWidth > byHeight ? byHeight : byWidth;
    // Twice the orthographic size is the visible world height: size 5, a 1000 pixel screen and
    // height 400 give 4 units, so scale 4 for a source 1 unit high.
    return 2 * orthographicSize * (height / static_cast<float>(Platform::Screen::Height())) / sourceSize.y;
}

}  // namespace Kivo::Core::Utilities::Engine
