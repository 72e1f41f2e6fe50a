/*
 * Gives the web-request tests an engine over a packaged folder, helpers that fill that folder, and
 * waits that join real I/O to engine frames.
 */
#include "NetTest.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/app/Application.h"

namespace NetTests {

namespace fs = std::filesystem;

Platform::EngineOptions NetTest::MakeOptions() {
    Platform::EngineOptions options = PlatformTest::MakeOptions();
    _packaged = TempDir() / "packaged";
    // An existing folder is no error, so files written before a restart can still be read after
    // it.
    fs::create_directories(_packaged);
    options.readOnlyDataPath = _packaged;
    options.platform = _platform;
    return options;
}

void NetTest::RestartOn(Platform::RuntimePlatform platform) {
    // Stored before the restart, because MakeOptions reads it for the new engine.
    _platform = platform;
    RestartEngine();
}

fs::path NetTest::WritePackaged(const std::string& relative, std::string_view bytes) {
    return WriteTemp("packaged/" + relative, bytes);
}

fs::path NetTest::WriteTemp(const std::string& relative, std::string_view bytes) {
    fs::path path = TempDir() / relative;
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string NetTest::PackagedUrl(const std::string& relative) {
    return Platform::Application::StreamingAssetsPath() + "/" + relative;
}

bool WaitDone(const Platform::WebRequestAsyncOperation& operation, double limitSeconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (!operation.IsDone()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

void NetTest::Complete(const Platform::WebRequestAsyncOperation& operation) {
    // A failed assertion leaves only this method: the frame is skipped, but Fetch still goes on to
    // return the result.
    ASSERT_TRUE(WaitDone(operation)) << "the request did not end";
    RunFrames(1);
}

Platform::WebRequestResult NetTest::Fetch(Platform::WebRequest& request) {
    Complete(request.SendWebRequest());
    return request.Result();
}

}  // namespace NetTests
