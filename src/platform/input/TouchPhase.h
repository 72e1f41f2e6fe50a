#pragma once

namespace Platform {

// Where a finger is in its life on the screen; the numbers are the engine's.
enum class TouchPhase {
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
    Canceled = 4,
};

}  // namespace Platform
