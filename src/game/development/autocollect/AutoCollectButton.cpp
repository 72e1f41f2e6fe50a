/*
 * Remembers where the pointer went down and, on release, tells AutoCollectHack whether the gesture
 * was a tap or a drag.
 */
#include "game/development/autocollect/AutoCollectButton.h"

#include <cmath>

#include "game/development/autocollect/AutoCollectHack.h"

namespace ZuvodoRazidav::Development::AutoCollect {

bool AutoCollectButton::IsDrag(Platform::Vector2 down, Platform::Vector2 up) {
    const float dx = up.x - down.x;
    const float dy = up.y - down.y;
    // Strictly greater, so a move of (60, 80), exactly 100 long, is still a tap.
    return std::sqrt(dx * dx + dy * dy) > DRAG_THRESHOLD;
}

void AutoCollectButton::OnPointerDown(Platform::UI::PointerEventData& eventData) {
    _pointerDownPosition = eventData.position;
}

void AutoCollectButton::OnPointerUp(Platform::UI::PointerEventData& eventData) {
    AutoCollectHack::HandleInput(IsDrag(_pointerDownPosition, eventData.position));
}

}  // namespace ZuvodoRazidav::Development::AutoCollect
