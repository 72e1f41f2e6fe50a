#pragma once
// Screen pixels as canvas units: divided by the canvas's scale factor.

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Platform::UI {
class Canvas;
}

namespace Kivo::Core::Utilities::Engine {

class CanvasUtilities {
public:
    static Platform::Vector2 ScreenToCanvasPos(const Platform::UI::Canvas& canvas, Platform::Vector2 screenPos);
    static float ScreenToCanvasPos(const Platform::UI::Canvas& canvas, float scalar);

    // The same, in place; a 3-component position has all three divided.
    static void ConvertScreenToCanvasPos(Platform::Vector2& screenPos, const Platform::UI::Canvas& canvas);
    static void ConvertScreenToCanvasPos(Platform::Vector3& screenPos, const Platform::UI::Canvas& canvas);
    static void ConvertScreenToCanvasPos(float& screenPos, const Platform::UI::Canvas& canvas);
};

}  // namespace Kivo::Core::Utilities::Engine
