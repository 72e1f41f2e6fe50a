#pragma once
// Measures the launch from the splash screen to the first scene and reports it once: Start (before
// the splash screen) notes the realtime, Stop (after the first scene has loaded) sends "load_time"
// with "dur", the seconds since Start (since start-up when Start never ran). Both are load-time
// entry points.

namespace Velmo::Ostrel::Runtime::Tools::Misc {

class LoadTimer {
public:
    LoadTimer() = delete;

    static void Start();
    static void Stop();

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    static inline float _startTime = 0;
};

}  // namespace Velmo::Ostrel::Runtime::Tools::Misc
