/*
 * A press arms the hold and its timer, Update counts the timer down and raises the repeats, and a
 * release or OnDisable clears _isHeld, which stops Update at its first line.
 */
#include "kivo/core/tools/HoldRepeater.h"

#include <algorithm>

#include "platform/loop/Time.h"

namespace Kivo::Core::Tools {

namespace {
bool IsPrimary(const Platform::UI::PointerEventData& eventData) {
    return eventData.button == Platform::UI::PointerEventData::InputButton::Left;
}
}  // namespace

// Triggered is raised last in each step: a handler may destroy this component.

void HoldRepeater::OnPointerDown(Platform::UI::PointerEventData& eventData) {
    if (!IsPrimary(eventData)) return;
    _isHeld = true;
    _timeLeft = InitialDelay;
    _currentInterval = StartInterval;
    Triggered.Invoke();
}

void HoldRepeater::OnPointerUp(Platform::UI::PointerEventData& eventData) {
    if (IsPrimary(eventData)) _isHeld = false;
}

void HoldRepeater::OnDrag(Platform::UI::PointerEventData&) {}

void HoldRepeater::Update() {
    if (!_isHeld) return;
    _timeLeft -= static_cast<float>(Platform::Time::UnscaledDeltaTime());
    if (_timeLeft > 0) return;
    // Adding keeps the overshoot: at -0.02 left, an interval of 0.25 gives 0.23. The following
    // intervals are 0.2, 0.16 and so on.
    _timeLeft += _currentInterval;
    _currentInterval = std::max(_currentInterval * Acceleration, MinInterval);
    Triggered.Invoke();
}

void HoldRepeater::OnDisable() { _isHeld = false; }

}  // namespace Kivo::Core::Tools
