#pragma once

#include <optional>

#include "platform/math/Vector2.h"

namespace Platform {
class Camera;
}

namespace Kivo::Core::Utilities::Engine {

class MiscEngineUtilities {
public:
    // The uniform world scale at which an object sourceSize.y world units high (at scale 1) fills
    // the largest rectangle of its aspect inside targetScreenMaxSize (reference-canvas units,
    // times the reference canvas's scale factor in screen pixels). The orthographic size is the
    // camera's while it lives, else the one given; with neither it throws
    // InvalidOperationException, as reading an absent value does.
    static float GetUniformScaleToFitScreenRect(Platform::Vector2 targetScreenMaxSize, Platform::Vector2 sourceSize,
                                                float targetScreenSizeReferenceCanvasScaleFactor,
                                                const Platform::Camera* targetCamera = nullptr,
                                                std::optional<float> targetCameraOrthographicSize = std::nullopt);
};

}  // namespace Kivo::Core::Utilities::Engine
