#pragma once
// Four corners of a convex quadrilateral in target pixels (y up): lower-left, lower-right,
// upper-right, upper-left of what is drawn into it, in that order. A quad that is mirrored (its
// corners running clockwise) draws mirrored; a quad without area draws nothing.

#include "platform/math/Vector2.h"

namespace Platform {

struct Quad {
    Vector2 corners[4];

    // The axis-aligned rectangle from (x, y) of the given size.
    static Quad FromRect(float x, float y, float width, float height) {
        return {{{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}};
    }
};

}  // namespace Platform
