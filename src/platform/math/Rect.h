#pragma once
// An axis-aligned rectangle: its lower-left corner (x, y), width and height.

#include "platform/math/Vector2.h"

namespace Platform {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Rect&) const = default;

    Vector2 Size() const { return {width, height}; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
};

}  // namespace Platform
