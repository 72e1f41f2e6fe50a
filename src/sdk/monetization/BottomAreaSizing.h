#pragma once
// How both bottom strips take their size: the local scale back to 1, the banner's slot of height
// h (in the canvas's units) from the bottom edge, the share of the screen height it covers, then
// the screen's bottom inset added below it. Main thread.

#include "platform/scene/RectTransform.h"

namespace Velmo::Ostrel::Monetization {

class BottomAreaSizing {
public:
    BottomAreaSizing() = delete;

    // The strip's vertical world scale once its local scale is 1 (0 when it has none).
    static float ResetScale(Platform::RectTransform& rect);
    // The strip's height in the canvas's units for a slot of slotHeight pixels at that scale: 0
    // without a scale.
    static float CanvasHeight(float slotHeight, float scale);
    // Sets the strip to the height from the bottom edge and returns its share of the screen
    // height, then adds the bottom inset (over the scale) to its height.
    static float Size(Platform::RectTransform& rect, float height, float scale);
};

}  // namespace Velmo::Ostrel::Monetization
