#pragma once
// The engine's profiler counters: values reported under a name, at most one per frame, handed to
// every recorder of that name (ProfilerRecorder.h). The engine reports MainThread at the end of
// each frame: the wall time the frame's phases took on the main thread, in nanoseconds, or, while
// a trace is set (tests, to play a frame-time curve on the manual clock), the trace's value for
// that frame. The renderer reports GpuFrameTime and DrawCallsCount. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace Platform {

class ProfilerCounter {
public:
    ProfilerCounter() = delete;

    static constexpr std::string_view MainThread = "Main Thread";
    // The renderer's, for each frame it draws (none for a frame that draws nothing): its
    // rasterising time in nanoseconds and the draws of its display list.
    static constexpr std::string_view GpuFrameTime = "GPU Frame Time";
    static constexpr std::string_view DrawCallsCount = "Draw Calls Count";

    // One value of the counter, recorded by each of its recorders.
    static void Sample(std::string_view name, std::int64_t value);
    // The engine at each frame's end, with the frame number and its measured main-thread time.
    static void EndFrame(int frameCount, std::int64_t measuredNanoseconds);
    // From now on the main-thread value of a frame is trace(frameCount); an empty function goes
    // back to the measured time.
    static void SetMainThreadTrace(std::function<std::int64_t(int frameCount)> trace);
    // No recorders and no trace: the start of an engine.
    static void Reset();
};

}  // namespace Platform
