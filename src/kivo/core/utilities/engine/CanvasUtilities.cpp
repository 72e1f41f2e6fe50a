/*
 * Divides screen positions and lengths by a canvas's scale factor, so at factor 2 the position
 * (300, 100) becomes (150, 50). The in-place Vector2 and float versions go through the returning
 * ones, while the Vector3 version divides directly.
 */
#include "kivo/core/utilities/engine/CanvasUtilities.h"

#include "platform/ui/Canvas.h"

namespace Kivo::Core::Utilities::Engine {

Platform::Vector2 CanvasUtilities::ScreenToCanvasPos(const Platform::UI::Canvas& canvas, Platform::Vector2 screenPos) {
    const float factor = canvas.ScaleFactor();
    return {screenPos.x / factor, screenPos.y / factor};
}

// Fits lengths as well as single coordinates, since the conversion is a pure scaling with no
// offset.
float CanvasUtilities::ScreenToCanvasPos(const Platform::UI::Canvas& canvas, float scalar) {
    return scalar / canvas.ScaleFactor();
}

void CanvasUtilities::ConvertScreenToCanvasPos(Platform::Vector2& screenPos, const Platform::UI::Canvas& canvas) {
    screenPos = ScreenToCanvasPos(canvas, screenPos);
}

void CanvasUtilities::ConvertScreenToCanvasPos(Platform::Vector3& screenPos, const Platform::UI::Canvas& canvas) {
    screenPos = screenPos / canvas.ScaleFactor();
}

void CanvasUtilities::ConvertScreenToCanvasPos(float& screenPos, const Platform::UI::Canvas& canvas) {
    screenPos = ScreenToCanvasPos(canvas, screenPos);
}

}  // namespace Kivo::Core::Utilities::Engine
