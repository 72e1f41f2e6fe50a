#pragma once
// A wall-clock one-shot timer that survives long durations and does not fire while the
// application has no focus.
//
// It waits in chunks of at most MAX_SINGLE_TIMER_SECONDS on the platform's pool timers and reads
// the clock (TimeProvider, whole seconds) at each chunk's end, so the callback may come up to
// about a second after the exact duration. Losing focus stops the chunk and regaining it resumes;
// the time without focus counts, so a timer that came due meanwhile finishes as soon as focus
// returns. The callback runs once per start, on the main thread: at once when the timer finishes
// there (focus regained), otherwise at the next Update; what it throws is logged. Destroying the
// timer drops a callback still on its way to the main thread.
//
// Start, Dispose and the destructor belong to the main thread; chunks end on pool workers.

#include <cstdint>
#include <functional>
#include <memory>

namespace Kivo::Core::Tools::TimeTools {

class OneShotTimer {
public:
    static constexpr float MAX_SINGLE_TIMER_SECONDS = 18000.0f;
    static constexpr float MIN_DURATION_SECONDS = 0.001f;

    // A duration of 0 or less becomes MIN_DURATION_SECONDS, with a warning.
    OneShotTimer(float durationSeconds, std::function<void()> callback);
    ~OneShotTimer();
    OneShotTimer(const OneShotTimer&) = delete;
    OneShotTimer& operator=(const OneShotTimer&) = delete;

    // Measures the whole duration from now; does nothing while running.
    void Start();
    // Stops the timer; does nothing when it is not running.
    void Dispose();

private:
    class Core;
    std::shared_ptr<Core> _core;
};

}  // namespace Kivo::Core::Tools::TimeTools
