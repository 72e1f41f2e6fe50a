#pragma once
// The engine's frame-timing facility. The engine ends each frame with its timings (EndFrame);
// CaptureFrameTimings takes the last ended frame's into the captured list, which keeps the newest
// MaxTimings; GetLatestTimings copies the newest captured ones, oldest first, so the last one
// copied is the newest. Nothing is captured until asked, as on a device. Main thread; allocates
// nothing.

#include <cstdint>
#include <span>

#include "platform/profiling/FrameTiming.h"

namespace Platform {

class FrameTimingManager {
public:
    FrameTimingManager() = delete;

    static constexpr std::uint32_t MaxTimings = 8;

    static void CaptureFrameTimings();
    // Copies at most min(count, timings.size()) of the newest captured timings; returns how many.
    static std::uint32_t GetLatestTimings(std::uint32_t count, std::span<FrameTiming> timings);

    // Engine side: the renderer's rasterising time within the running frame, added up.
    static void AddGpuTime(double milliseconds);
    // Engine side: the frame ended, its main-thread time measured.
    static void EndFrame(double cpuMilliseconds);
    // Nothing captured or ended: a new engine's start.
    static void Reset();
};

}  // namespace Platform
