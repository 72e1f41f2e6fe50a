#pragma once
// What a routine yields to wait (see Routine.h for when each one resumes). `co_yield nullptr` is the
// same as `co_yield Routines::NextFrame{}`. These live in their own namespace because the task
// waits of the same names (Platform::NextFrame(), Platform::WaitForEndOfFrame()) are functions.

namespace Platform::Routines {

struct NextFrame {};

// Seconds of scaled time (stops while the time scale is 0).
struct WaitForSeconds {
    double seconds = 0;
};

// Seconds of the engine's realtime clock.
struct WaitForSecondsRealtime {
    double seconds = 0;
};

struct WaitForEndOfFrame {};

}  // namespace Platform::Routines
