/*
 * Names the direction of motion; at rest, Forward marks the start and Backward the end.
 */
#pragma once

#include <cstdint>

namespace Velmo::Tamber::Animation {

enum class TweenDirection : std::int32_t {
    Forward = 0,
    Backward = 1,
};

}  // namespace Velmo::Tamber::Animation
