/*
 * Registers, at load time, the resets that give each test a clean simulated device, then builds
 * and drives one engine per test. SetUp makes the temporary folder first, because MakeOptions
 * derives the engine's paths from it. The frame helpers all go through that engine, and
 * SettleRequests combines frames with waits on the Java thread. TearDown drains the thread pool,
 * destroys the engine and only then deletes the folder.
 */
#include "support/PlatformTest.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/android/ActivityStarts.h"
#include "platform/android/JavaClassRegistry.h"
#include "platform/android/JavaThread.h"
#include "platform/android/KivoNativeShareHelper.h"
#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "platform/io/FileSystemFaults.h"
#include "platform/loop/EntryPoints.h"
#include "platform/net/PeerEndpoints.h"
#include "platform/net/WebRequestService.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/task/ThreadPool.h"
#include "support/ProcessStateResets.h"

namespace Testing {

namespace {
// What a test registered or recorded on the simulated device is its own.
const bool entryPointsReset = ResetBeforeEachTest(&Platform::EntryPointRegistry::Clear);
// Like its neighbours, this constant exists for its initializer, which adds the reset to the list
// while the program loads; nothing here reads the bool.
const bool javaClassesReset = ResetBeforeEachTest(&Platform::JavaClassRegistry::Reset);
const bool intentsReset = ResetBeforeEachTest(&Platform::ActivityStarts::Reset);
const bool sharesReset = ResetBeforeEachTest(&Platform::KivoNativeShareHelper::Clear);
// So is where its server peers are.
const bool peersReset = ResetBeforeEachTest(&Platform::PeerEndpoints::ResetForTests);
// The program never runs in the editor; a test that plays it says so itself.
const bool editorReset = ResetBeforeEachTest([] { Platform::Application::SetIsEditor(false); });
}  // namespace

void PlatformTest::SetUp() {
    // mkdtemp overwrites the six X's in place, so the pattern has to be a mutable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "spyglade-test-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    // A failure returns from SetUp before there is an engine, and GoogleTest then skips the test
    // body.
    ASSERT_NE(made, nullptr) << "cannot make a temporary folder";
    _tempDir = made;
    _dataDir = _tempDir / "data";
    Platform::IO::FileSystemFaults::Reset();
    Platform::PrefabLibrary::Clear();
    // Called here and not in a constructor, so that a derived fixture's MakeOptions is the one
    // used.
    _engine = std::make_unique<Platform::Engine>(MakeOptions());
}

void PlatformTest::TearDown() {
    Platform::ThreadPool::Shared().WaitIdle(30.0);
    Platform::IO::FileSystemFaults::Reset();
    // Already null after LeaveEngineToExit, in which case this does nothing.
    _engine.reset();
    Platform::PrefabLibrary::Clear();
    // With an error code, remove_all reports a failure there instead of throwing out of the
    // teardown.
    std::error_code ignored;
    std::filesystem::remove_all(_tempDir, ignored);
}

Platform::EngineOptions PlatformTest::MakeOptions() {
    Platform::EngineOptions options;
    options.persistentDataPath = _dataDir;
    options.readOnlyDataPath = SPYGLADE_ASSETS_DIR;
    // No test reads the machine's own battery; those about batteries fill this folder.
    options.device.powerSupplyRoot = (_tempDir / "power_supply").string();
    return options;
}

void PlatformTest::RunFrames(int count, double deltaSeconds) { _engine->RunFrames(count, deltaSeconds); }

void PlatformTest::RunFrameKeepingPace(double seconds) {
    const auto frameEnd = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // With no request in flight the frame runs at once; otherwise it waits for the answer, but no
    // longer than the frame's own length, about 17 ms for 1/60 s.
    while (_engine->WebRequests().HttpRequestsInFlight() > 0 && std::chrono::steady_clock::now() < frameEnd)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    _engine->RunFrames(1, seconds);
}

bool PlatformTest::SettleRequests(double deltaSeconds, double limitSeconds, bool wallPace) {
    // Answers hop between the main thread, the transfer thread and the Java thread: quiet for a
    // few frames and a little wall time (threads of a loaded machine wake late) means nothing is
    // on its way.
    constexpr int QuietFrames = 4;
    constexpr auto QuietTime = std::chrono::milliseconds(250);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    int quiet = 0;
    auto quietSince = std::chrono::steady_clock::now();
    // Both conditions must hold: four fast frames may take far less than 250 ms, and 250 ms may
    // pass within a single slow frame.
    while (quiet < QuietFrames || std::chrono::steady_clock::now() - quietSince < QuietTime) {
        if (std::chrono::steady_clock::now() > limit) return false;
        // Asked before the frame, which may itself hand the Java thread new work; that shows up
        // only in a later round, one reason a single quiet frame proves little.
        const bool javaIdle = Platform::JavaThread::WaitIdle(limitSeconds);
        if (wallPace)
            RunFrameKeepingPace(deltaSeconds);
        else
            _engine->RunFrames(1, deltaSeconds);
        if (javaIdle && _engine->WebRequests().HttpRequestsInFlight() == 0) {
            // Only the first quiet frame of a row starts the clock. From the fourth on, frames
            // keep running with 1 ms sleeps until 250 ms have passed since that first one.
            if (quiet++ == 0) quietSince = std::chrono::steady_clock::now();
            if (quiet >= QuietFrames) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        // Any activity discards the whole row: busy after three quiet frames means four new ones
        // are needed.
        quiet = 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void PlatformTest::SetTimeScale(double scale) { _engine->TimeData().timeScale = scale; }

void PlatformTest::WaitForThreadPool() {
    // A fatal assertion leaves only this function, so a caller goes on after a time-out with the
    // test marked as failed.
    ASSERT_TRUE(Platform::ThreadPool::Shared().WaitIdle(30.0)) << "the thread pool did not settle";
}

void PlatformTest::RestartEngine() {
    WaitForThreadPool();
    // Destroys the old engine before the new one is built; assigning alone would have both alive
    // on one data folder for a moment.
    _engine.reset();
    _engine = std::make_unique<Platform::Engine>(MakeOptions());
}

void PlatformTest::RestartEngineWithWorkOnThePool() {
    _engine.reset();
    _engine = std::make_unique<Platform::Engine>(MakeOptions());
}

void PlatformTest::LeaveEngineToExit() {
    // Statics are destroyed in the reverse order of their construction, so this one, made on the
    // first call, outlives those made later. The fixture's own pointer is null from here on.
    static std::unique_ptr<Platform::Engine> kept;
    kept = std::move(_engine);
}

}  // namespace Testing
