#pragma once
// One frame's timings as the frame-timing facility gives them (FrameTimingManager.h), in
// milliseconds: the main thread's time for the frame and the renderer's rasterising time (0 when
// the frame drew nothing).

namespace Platform {

struct FrameTiming {
    double cpuFrameTime = 0;
    double gpuFrameTime = 0;
};

}  // namespace Platform
