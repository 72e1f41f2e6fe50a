#pragma once
// The image of the engine layer's simple buttons: a platform image that can refuse pointers on
// its transparent parts. With a threshold above 0, a point hits only where the sprite pixel under
// it has at least that alpha; the sprite counts as stretched over the whole rectangle, whatever
// the image type. Without a threshold, or without a sprite, every point is accepted.

#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"

namespace Platform {
class Camera;
}

namespace Kivo::Core::EngineUIReplacements {

class SimpleImage : public Platform::UI::Image {
public:
    // 0 (the default) or less turns the alpha test off; above 1 refuses every point.
    float AlphaHitTestMinimumThreshold() const { return _alphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float threshold) { _alphaHitTestMinimumThreshold = threshold; }

    // Whether the image takes a pointer at the screen point, seen through eventCamera (none for
    // an overlay). Points outside the rectangle read the nearest edge pixel.
    bool IsRaycastLocationValid(Platform::Vector2 screenPoint, const Platform::Camera* eventCamera) const;

private:
    float _alphaHitTestMinimumThreshold = 0;
};

}  // namespace Kivo::Core::EngineUIReplacements
