#pragma once
// The spyglade program's run, shared by its main and the first-session benchmark: the engine over
// the command line's folders, every layer's load-time entry points and the first scene (or the UI
// demo), started; then frames as the program runs them. Each frame applies the device script's
// due events and runs the engine's frame, advancing its manual clock by 1/fps. Headless frames go
// as fast as the machine allows, but at fps frames a second of wall time while a web request is in
// flight or a screenshot is being written (the network and the disk keep wall time, as on a
// device); in a window each frame is shown, at fps frames a second of wall time.

#include <chrono>
#include <functional>

#include "CommandLine.h"
#include "platform/app/Engine.h"

namespace Platform {
class DeviceScript;
class GameWindow;
}  // namespace Platform

namespace Spyglade {

class GameProgram {
public:
    using Duration = std::chrono::steady_clock::duration;
    // Told each frame's time: from handling the window's events (or the script's) to showing the
    // picture, without the wait for the next frame.
    using FrameObserver = std::function<void(Duration frameTime)>;

    explicit GameProgram(const CommandLine& options);
    // Background work (a level read, a log save at the last focus loss) ends before the engine it
    // works for goes, however the run ends: a script line that fails in the middle of a level read
    // leaves through here too.
    ~GameProgram() { WaitForBackgroundWork(); }
    GameProgram(const GameProgram&) = delete;
    GameProgram& operator=(const GameProgram&) = delete;

    Platform::Engine& Engine() { return _engine; }

    // Runs up to frameCount frames; fewer once the script quits or the window (if any) is closed.
    // Returns the frames run.
    int Run(Platform::DeviceScript& script, int frameCount, Platform::GameWindow* window,
            const FrameObserver& observer = {});

    // Waits until the thread pool's work is done.
    void WaitForBackgroundWork();

private:
    void WaitForNextFrame(std::chrono::steady_clock::time_point& next) const;

    Platform::Engine _engine;
    double _delta;
};

}  // namespace Spyglade
