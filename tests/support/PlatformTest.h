#pragma once
// The fixture every test of every layer starts from: a fresh engine with its own temporary data
// folder and the manual clock, and helpers to run frames and settle the thread pool.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/app/Engine.h"

namespace Testing {

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Platform::Engine& Engine() { return *_engine; }
    const std::filesystem::path& DataDir() const { return _dataDir; }
    const std::filesystem::path& TempDir() const { return _tempDir; }

    // Runs frames on the manual clock, each advancing it by deltaSeconds.
    void RunFrames(int count, double deltaSeconds = 1.0 / 60.0);
    void SetTimeScale(double scale);
    // Waits until the shared thread pool has no work left (fails the test on time-out).
    void WaitForThreadPool();
    // One frame of that much engine time, lasting at least as long in wall time while a web
    // request is in flight: the engine's clock never outruns a loopback answer, so a time-out on
    // it means the same under a loaded machine's sanitizers as on an idle one.
    void RunFrameKeepingPace(double seconds);
    // Runs frames of deltaSeconds until no web request is in flight and the simulated Java side
    // has nothing left to answer for a few frames in a row; false when that does not come within
    // the wall-time limit. The frames keep pace with the wall clock (RunFrameKeepingPace), so
    // time-outs count as a device's would however slow the machine is; without wallPace they
    // outrun it, to reach a time-out quickly.
    bool SettleRequests(double deltaSeconds = 1.0 / 60.0, double limitSeconds = 15.0, bool wallPace = true);

    // Makes the engine anew on the same data folder, as a restart of the app would.
    void RestartEngine();
    // The same without settling the thread pool first, as a program's end leaves it.
    void RestartEngineWithWorkOnThePool();
    // Leaves the engine to the process's exit, as a program that keeps it in a static does: it
    // is then destroyed after every static that is made from now on. The test ends by exiting; the
    // fixture's helpers that run the engine are not for it (Engine::Instance() is).
    void LeaveEngineToExit();

    // Override to change what the engine is made with.
    virtual Platform::EngineOptions MakeOptions();

private:
    std::filesystem::path _tempDir;
    std::filesystem::path _dataDir;
    std::unique_ptr<Platform::Engine> _engine;
};

// The same, on the real clock: for what must happen without frames being run.
class RealClockPlatformTest : public PlatformTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PlatformTest::MakeOptions();
        options.realClock = true;
        return options;
    }
};

}  // namespace Testing
