#pragma once
// What the web-request tests share: an engine whose read-only data folder is a fresh "packaged"
// folder of the test, on the platform the test asks for, and waits for requests that real I/O
// (a loopback server, a worker's read) finishes.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/net/WebRequest.h"
#include "support/PlatformTest.h"

namespace NetTests {

// Waits (wall time, without running frames) until the request is done; false after the limit.
bool WaitDone(const Platform::WebRequestAsyncOperation& operation, double limitSeconds = 20.0);

class NetTest : public Testing::PlatformTest {
protected:
    Platform::EngineOptions MakeOptions() override;

    // Makes the engine anew for that platform.
    void RestartOn(Platform::RuntimePlatform platform);

    const std::filesystem::path& PackagedDir() const { return _packaged; }
    // Writes a file into the packaged folder (folders made as needed); returns its path.
    std::filesystem::path WritePackaged(const std::string& relative, std::string_view bytes);
    // Writes a file anywhere below the test's temporary folder.
    std::filesystem::path WriteTemp(const std::string& relative, std::string_view bytes);
    // Application::StreamingAssetsPath() + "/" + relative.
    static std::string PackagedUrl(const std::string& relative);

    // Waits for the end, then runs one frame so completion runs.
    void Complete(const Platform::WebRequestAsyncOperation& operation);
    // Sends the request and completes it; returns its result.
    Platform::WebRequestResult Fetch(Platform::WebRequest& request);

private:
    std::filesystem::path _packaged;
    Platform::RuntimePlatform _platform = Platform::RuntimePlatform::Android;
};

}  // namespace NetTests
