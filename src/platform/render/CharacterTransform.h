#pragma once
// How one character of a text is moved when drawn: scaled and turned (degrees about the view
// axis) around its ink's centre, then offset, in the text rectangle's units.

#include "platform/math/Vector3.h"

namespace Platform {

struct CharacterTransform {
    Vector3 offset;
    float rotation = 0;
    Vector3 scale{1, 1, 1};
};

}  // namespace Platform
