#pragma once
// The frame number, copied once per frame in the early-update phase, for worker threads that may
// not ask the engine. A reader may see the previous frame's number.

#include <atomic>

namespace Kivo::Core::Tools {

class ThreadSafeEngineTime {
public:
    // Load-time entry point, after the first scene loads.
    static void Initialize();

    // 0 until the first early-update phase has run.
    static int FrameCount() { return _frameCount.load(std::memory_order_relaxed); }

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    static void EarlyUpdate();
    static std::atomic<int> _frameCount;
};

}  // namespace Kivo::Core::Tools
