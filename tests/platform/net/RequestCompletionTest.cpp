/*
 * Sends web requests to a loopback server or a local file, steps the frame loop by hand and
 * records where callbacks and awaiting coroutines run. The tests keep two moments apart: WaitDone
 * sees the operation end, while callbacks and waiting coroutines run later, in EarlyUpdate of a
 * frame stepped by RunFrames. AwaitAndNote and the callbacks append to one shared list, so a
 * single comparison checks both order and count. A stalled path holds its request in flight until
 * the test releases the path, aborts the request or destroys it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "../task/TaskTestSupport.h"
#include "NetTest.h"
#include "platform/net/WebRequest.h"
#include "platform/task/Task.h"
#include "support/AllocationCounter.h"
#include "support/LoopbackHttpServer.h"

// When completion of a web request runs, on which thread, how often, and what releasing the
// request does to it.

namespace NetTests {
namespace {

using Platform::Task;
using Platform::WebRequest;
using Platform::WebRequestAsyncOperation;
using Platform::WebRequestResult;
using TaskTests::Here;
using TaskTests::Phase;
using TaskTests::Stop;

class RequestCompletionTest : public TaskTests::TaskTest {
protected:
    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // URL is handed out. A second call in the same test overwrites the same file.
    std::string LocalFileUrl(const std::string& text) {
        std::filesystem::path file = TempDir() / "local.txt";
        std::ofstream(file) << text;
        return "file://" + file.string();
    }

    Testing::LoopbackHttpServer server;
};

// The operation is taken by value, so the coroutine's frame keeps its own handle after the
// caller's goes out of scope. The three pointers must stay valid until the coroutine ends.
Task<> AwaitAndNote(WebRequestAsyncOperation operation, WebRequestResult* result, Stop* where,
                    std::vector<std::string>* order) {
    *result = co_await operation;
    *where = Here();
    order->push_back("coroutine");
}

TEST_F(RequestCompletionTest, CompletionRunsOnceInEarlyUpdateCallbacksFirst) {
    server.Serve("/later", Testing::LoopbackHttpServer::Response::Ok("text"));
    server.Stall("/later");  // so the coroutine below surely waits
    WebRequest request = WebRequest::Get(server.Url("/later"));
    WebRequestAsyncOperation operation = request.SendWebRequest();
    std::vector<std::string> order;
    Stop calledAt;
    std::thread::id calledOn;
    operation.OnCompleted([&] {
        calledAt = Here();
        calledOn = std::this_thread::get_id();
        order.push_back("callback");
    });
    WebRequestResult result = WebRequestResult::InProgress;
    Stop resumedAt;
    Task<> waiting = AwaitAndNote(operation, &result, &resumedAt, &order);
    EXPECT_FALSE(waiting.IsCompleted());
    server.Release("/later");
    ASSERT_TRUE(WaitDone(operation));
    // The transfer has ended but no frame has run yet, so neither the callback nor the coroutine
    // may have been called.
    EXPECT_TRUE(order.empty());

    RunFrames(1);
    EXPECT_EQ(calledAt, (Stop{1, Phase::EarlyUpdate}));
    EXPECT_EQ(resumedAt, (Stop{1, Phase::EarlyUpdate}));
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_EQ(result, WebRequestResult::Success);
    EXPECT_TRUE(waiting.IsCompleted());
    // Three more frames would expose a second call, and they bring the frame count to 1 + 3 = 4
    // for the last check below.
    RunFrames(3);
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "coroutine"}));

    // After completion: a callback runs at once, a coroutine goes on without suspending.
    bool late = false;
    operation.OnCompleted([&] { late = true; });
    EXPECT_TRUE(late);
    Stop again;
    Task<> after = AwaitAndNote(operation, &result, &again, &order);
    EXPECT_TRUE(after.IsCompleted());
    // The coroutine ran inside the call, so it notes where the test itself stands: after the last
    // phase of frame 4.
    EXPECT_EQ(again, (Stop{4, Phase::EndOfFrame}));
}

// Whether the request ended before its await (aborted on the main thread, or ended by the transfer
// before the coroutine got there) must not decide the order: the coroutine waits for the frame's
// check and runs after the callbacks.
TEST_F(RequestCompletionTest, AwaitingARequestThatEndedBeforeItsCompletionWaitsForTheFrame) {
    server.Serve("/fast", Testing::LoopbackHttpServer::Response::Ok("text"));
    server.Stall("/hang");
    for (const bool aborted : {true, false}) {
        SCOPED_TRACE(aborted ? "aborted" : "ended by the transfer");
        WebRequest request = WebRequest::Get(server.Url(aborted ? "/hang" : "/fast"));
        WebRequestAsyncOperation operation = request.SendWebRequest();
        if (aborted) request.Abort();
        ASSERT_TRUE(WaitDone(operation));
        std::vector<std::string> order;
        operation.OnCompleted([&] { order.push_back("callback"); });
        WebRequestResult result = WebRequestResult::InProgress;
        // A start value that no stepped frame gives, so a coroutine that did not run cannot pass
        // the phase check below.
        Stop where{-1, Phase::Initialization};
        Task<> waiting = AwaitAndNote(operation, &result, &where, &order);
        EXPECT_FALSE(waiting.IsCompleted());
        RunFrames(1);
        EXPECT_TRUE(waiting.IsCompleted());
        EXPECT_EQ(where.phase, Phase::EarlyUpdate);
        EXPECT_EQ(result, aborted ? WebRequestResult::ConnectionError : WebRequestResult::Success);
        EXPECT_EQ(order, (std::vector<std::string>{"callback", "coroutine"}));
    }
}

TEST_F(RequestCompletionTest, ReleasingTheRequestDropsItsCallbacksButResumesItsAwaiters) {
    server.Stall("/hang");
    std::vector<std::string> order;
    WebRequestResult result = WebRequestResult::InProgress;
    Stop where;
    // Declared outside the block because the task has to outlive the request and be resumed after
    // the request's destructor has run.
    Task<> waiting;
    {
        WebRequest request = WebRequest::Get(server.Url("/hang"));
        WebRequestAsyncOperation operation = request.SendWebRequest();
        operation.OnCompleted([&] { order.push_back("callback"); });
        waiting = AwaitAndNote(operation, &result, &where, &order);
        RunFrames(2);
    }
    // Two frames passed inside the block, so the frame that resumes the coroutine is the third.
    // The released request reports a ConnectionError.
    RunFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"coroutine"}));
    EXPECT_EQ(result, WebRequestResult::ConnectionError);
    EXPECT_EQ(where, (Stop{3, Phase::EarlyUpdate}));
}

TEST_F(RequestCompletionTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    TaskTests::LogCapture log;
    WebRequest request = WebRequest::Get(LocalFileUrl("text"));
    WebRequestAsyncOperation operation = request.SendWebRequest();
    int ran = 0;
    operation.OnCompleted([&] {
        ++ran;
        throw std::runtime_error("handler broke");
    });
    // Added after the throwing callback, so the count reaches 2 only if the exception does not end
    // the round.
    operation.OnCompleted([&] { ++ran; });
    ASSERT_TRUE(WaitDone(operation));
    RunFrames(1);
    EXPECT_EQ(ran, 2);
    std::vector<std::string> texts = log.Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("handler broke"), std::string::npos);
}

TEST_F(RequestCompletionTest, FramesWithRequestsInFlightAllocateNothing) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocation counting needs the sanitized build";
    server.Stall("/hang");
    std::vector<WebRequest> requests;
    for (int i = 0; i < 3; ++i) {
        requests.push_back(WebRequest::Get(server.Url("/hang")));
        // Long enough that no request times out while the frames below are counted.
        requests.back().SetTimeout(600);
        requests.back().SendWebRequest();
    }
    // Lets the first frames make their one-time allocations before counting starts.
    RunFrames(2);
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    RunFrames(30);
    EXPECT_EQ(Testing::AllocationCounter::Stop(), 0);
    // Shows that the zero was measured with the requests still pending, not after they had dropped
    // out.
    for (const WebRequest& request : requests) EXPECT_FALSE(request.IsDone());
}

}  // namespace
}  // namespace NetTests
