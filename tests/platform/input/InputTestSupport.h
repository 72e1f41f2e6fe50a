#pragma once
// What input tests compare: the touches of a frame as (finger, phase, position, delta), readable in
// failure messages.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/Touch.h"

namespace Platform {

inline void PrintTo(const Touch& touch, std::ostream* out) {
    static const char* const phases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    *out << "{finger " << touch.fingerId << ' ' << phases[static_cast<int>(touch.phase)] << " at ("
         << touch.position.x << ", " << touch.position.y << ") delta (" << touch.deltaPosition.x << ", "
         << touch.deltaPosition.y << ")}";
}

}  // namespace Platform

namespace InputTests {

inline std::vector<Platform::Touch> FrameTouches() {
    std::vector<Platform::Touch> touches;
    for (int i = 0; i < Platform::Input::TouchCount(); ++i) touches.push_back(Platform::Input::GetTouch(i));
    return touches;
}

}  // namespace InputTests
