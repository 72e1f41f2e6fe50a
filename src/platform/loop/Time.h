#pragma once
// The frame's time, as the engine reports it. Delta and time values are fixed for the whole frame
// (taken when the frame starts); a time scale of 0 stops scaled time but not unscaled time.
// RealtimeSinceStartup reads the clock itself and may be called from any thread; everything else
// belongs to the main thread.

namespace Platform {

class IClock;

struct TimeState {
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;
    double timeScale = 1;
    // Frames are counted from the first frame run: 1 during it, 0 before it.
    int frameCount = 0;
};

class Time {
public:
    static double DeltaTime();
    static double UnscaledDeltaTime();
    static double CurrentTime();
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static double FixedDeltaTime();
    static int FrameCount();
    static double TimeScale();
    static void SetTimeScale(double scale);
};

}  // namespace Platform
