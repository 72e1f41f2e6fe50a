/*
 * Converts pixel heights to canvas units and applies them to a strip; callers pass the scale from
 * ResetScale on to the other two.
 */
#include "sdk/monetization/BottomAreaSizing.h"

#include <cmath>

#include "platform/render/Screen.h"

namespace Velmo::Ostrel::Monetization {

float BottomAreaSizing::ResetScale(Platform::RectTransform& rect) {
    rect.SetLocalScale({1, 1, 1});
    return rect.LossyScale().y;
}

float BottomAreaSizing::CanvasHeight(float slotHeight, float scale) {
    // Written as a negation so that a NaN scale also gives 0. Otherwise 168.75 pixels at scale 2.5
    // become 67.5 units.
    if (!(scale > 0)) return 0;
    const float height = slotHeight / scale;
    return std::isfinite(height) ? height : 0.0f;
}

float BottomAreaSizing::Size(Platform::RectTransform& rect, float height, float scale) {
    rect.SetOffsetMax({0, height});
    rect.SetOffsetMin({0, 0});
    // Measured before the inset is added below, so the returned share covers the banner's slot
    // alone.
    const auto corners = rect.GetWorldCorners();
    const int screenHeight = Platform::Screen::Height();
    const float relative = screenHeight > 0 ? (corners[1].y - corners[0].y) / static_cast<float>(screenHeight) : 0.0f;
    const Platform::Vector2 size = rect.SizeDelta();
    rect.SetSizeDelta({size.x, size.y + CanvasHeight(Platform::Screen::SafeArea().y, scale)});
    return relative;
}

}  // namespace Velmo::Ostrel::Monetization
