#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "NetTest.h"
#include "platform/net/WebRequest.h"
#include "platform/task/Task.h"
#include "support/LoopbackHttpServer.h"

// Engines go away with requests in flight: the transfers stop, no completion runs afterwards, and
// (under the sanitizers) no coroutine frame is leaked or resumed after it was freed.

namespace NetTests {
namespace {

using Platform::Task;
using Platform::WebRequest;
using Platform::WebRequestAsyncOperation;
using Platform::WebRequestResult;

struct Sentinel {
    int* destroyed;
    ~Sentinel() { ++*destroyed; }
};

Task<> AwaitRequest(WebRequestAsyncOperation operation, int* destroyed, bool* wentOn) {
    Sentinel sentinel{destroyed};
    co_await operation;
    *wentOn = true;
}

class EngineShutdownRequestTest : public NetTest {
protected:
    Testing::LoopbackHttpServer server;
};

TEST_F(EngineShutdownRequestTest, RequestsInFlightEndWithTheEngineAndCompleteNever) {
    server.Stall("/hang");
    server.ServeBytes("/slow", 1 << 20);
    server.Stall("/slow", 1000);
    WritePackaged("a.txt", std::string(1 << 20, 'a'));

    std::vector<WebRequest> requests;
    requests.push_back(WebRequest::Get(server.Url("/hang")));
    requests.push_back(WebRequest::Get(server.Url("/slow")));
    requests.back().DownloadToFile(DataDir() / "slow.tmp");
    requests.push_back(WebRequest::Get(PackagedUrl("a.txt")));
    requests.push_back(WebRequest::GetAssetBundle(server.Url("/hang")));
    int completions = 0;
    int destroyed = 0;
    bool wentOn = false;
    std::vector<Task<>> waiting;
    for (WebRequest& request : requests) {
        WebRequestAsyncOperation operation = request.SendWebRequest();
        operation.OnCompleted([&] { ++completions; });
        // The packaged read may be done at once, and a coroutine would then go on without waiting.
        if (request.Url().rfind("http", 0) == 0) waiting.push_back(AwaitRequest(operation, &destroyed, &wentOn));
    }
    ASSERT_TRUE(server.WaitForRequests("/slow", 1));

    auto started = std::chrono::steady_clock::now();
    RestartEngine();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(destroyed, 3);
    EXPECT_FALSE(wentOn);
    for (const Task<>& task : waiting) EXPECT_TRUE(task.IsCanceled());
    for (const WebRequest& request : requests) {
        EXPECT_TRUE(request.IsDone());
        // The packaged read may have finished before the engine went.
        if (request.Result() != WebRequestResult::Success) {
            EXPECT_EQ(request.Error(), "Request aborted");
        }
    }

    RunFrames(3);
    EXPECT_EQ(completions, 0);
    for (WebRequest& request : requests) request.Abort();  // the requests outlive their engine
    requests.clear();

    // The new engine serves requests as the old one did.
    server.Release("/slow");
    WebRequest request = WebRequest::Get(server.Url("/slow"));
    EXPECT_EQ(Fetch(request), WebRequestResult::Success);
}

}  // namespace
}  // namespace NetTests
