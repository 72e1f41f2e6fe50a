/*
 * Sends web requests to a loopback HTTP server and checks what the server received, what the
 * request keeps of the answer and how each kind of failure is reported. A test first tells the
 * server how to treat a path, then builds a request on that path's URL. Fetch then sends, waits
 * and runs one frame, or the test sends by hand to look at the states in between. The server works
 * in real time while time-outs and completion callbacks follow engine frames, so the tests either
 * wait on the wall clock or run frames, depending on which of the two they examine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "NetTest.h"
#include "platform/io/FileSystemFaults.h"
#include "platform/object/Exceptions.h"
#include "support/LoopbackHttpServer.h"
#include "support/ZipFiles.h"

namespace NetTests {
namespace {

namespace fs = std::filesystem;
using Platform::WebRequest;
using Platform::WebRequestMethod;
using Platform::WebRequestResult;
using Testing::LoopbackHttpServer;

std::string ReadFile(const fs::path& path) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty
    // string, so a missing download shows up as a failed comparison and not as an exception.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class HttpRequestTest : public NetTest {
protected:
    // The test framework builds a new fixture for each test, so served paths, stalls and request
    // counts do not carry over from one test to the next.
    LoopbackHttpServer server;
};

// One row serves both directions: body and contentType are handed to the request and then expected
// back from the server's record.
struct MethodCase {
    WebRequestMethod method;
    std::string body;
    std::string contentType;  // what reaches the server; empty for none
    std::string answer;       // the body the request keeps
};

TEST_F(HttpRequestTest, MethodsHeadersAndBodiesReachTheServer) {
    server.Serve("/echo", {200, "answer", "text/plain", {{"X-Reply", "1"}}});
    // The server holds the same answer for all four methods. The Head row expects no text because
    // a HEAD response carries no body.
    const std::vector<MethodCase> cases = {
        {WebRequestMethod::Get, "", "", "answer"},
        {WebRequestMethod::Head, "", "", ""},
        {WebRequestMethod::Put, "put body", "application/octet-stream", "answer"},
        {WebRequestMethod::Post, "a=1&b=2", "application/x-www-form-urlencoded", "answer"},
    };
    for (const MethodCase& c : cases) {
        SCOPED_TRACE(Platform::WebRequestMethodName(c.method));
        WebRequest request(server.Url("/echo?x=1"), c.method);
        // Get and Head rows skip the upload, so they send no Content-Type at all; value_or("")
        // below turns that absence into the row's empty string.
        if (!c.body.empty()) request.SetUploadData(c.body, c.contentType);
        request.SetRequestHeader("X-Test", "yes");
        request.SetRequestHeader("x-test", "twice");  // replaces, whatever the letter case
        ASSERT_EQ(Fetch(request), WebRequestResult::Success) << request.Error();

        // Requests go out one at a time and Fetch has already returned, so the last recorded
        // request is the one of this row.
        LoopbackHttpServer::Request received = server.Requests().back();
        EXPECT_EQ(received.method, Platform::WebRequestMethodName(c.method));
        EXPECT_EQ(received.path, "/echo");
        EXPECT_EQ(received.query.find("x")->second, "1");
        EXPECT_EQ(received.Header("X-Test"), "twice");
        EXPECT_EQ(received.body, c.body);
        EXPECT_EQ(received.Header("Content-Type").value_or(""), c.contentType);

        EXPECT_EQ(request.ResponseCode(), 200);
        EXPECT_EQ(request.Text(), c.answer);
        // Served as X-Reply and asked for as x-reply: response headers are found whatever the
        // letter case, like the request headers above.
        EXPECT_EQ(request.GetResponseHeader("x-reply"), "1");
        EXPECT_EQ(request.Error(), "");
    }
}

TEST_F(HttpRequestTest, AContentTypeHeaderWinsOverTheUploadsOwn) {
    server.EmptyOk("/json");
    WebRequest request = WebRequest::Post(server.Url("/json"), "{}");
    // The body was given to Post without a content type. The header set here has to be the one
    // that arrives, in place of whatever type the upload would carry by itself.
    request.SetRequestHeader("Content-Type", "application/json");
    ASSERT_EQ(Fetch(request), WebRequestResult::Success);
    EXPECT_EQ(server.Requests().back().Header("Content-Type"), "application/json");
}

// One way for an exchange to end. The serve function prepares the server just before the request
// goes out. The error is compared as a prefix: for "HTTP/1.1 404 Not Found" the first 22
// characters of the request's text have to match, and anything after them is free.
struct ResultCase {
    std::string name;
    std::function<void(LoopbackHttpServer&)> serve;
    std::string path;
    WebRequestResult result;
    long long responseCode;
    std::string error;  // the start of the error text
    std::string body;
};

TEST_F(HttpRequestTest, EachResultKind) {
    // Outlives the table, whose truncated-body row captures it by reference.
    const std::string big = LoopbackHttpServer::PatternBytes(0, 100000);
    // The result tells how far the exchange got. An answer with an error status is a ProtocolError
    // and keeps its code and body. An exchange that breaks off is a ConnectionError but still
    // keeps the status already received: 302 for the refused redirect, 200 for the body that stops
    // short.
    const std::vector<ResultCase> cases = {
        {"ok", [](auto& s) { s.Serve("/ok", LoopbackHttpServer::Response::Ok("fine")); }, "/ok", WebRequestResult::Success, 200, "", "fine"},
        {"empty 200", [](auto& s) { s.EmptyOk("/empty"); }, "/empty", WebRequestResult::Success, 200, "", ""},
        {"slow answer",
         [](auto& s) {
             s.Serve("/slow", LoopbackHttpServer::Response::Ok("late"));
             // A late answer is still a success, because this request sets no time-out.
             s.Delay("/slow", 0.1);
         },
         "/slow", WebRequestResult::Success, 200, "", "late"},
        {"redirect followed",
         [](auto& s) {
             // Code and text are expected from the final answer, 200 and "moved", so the 302 in
             // between leaves no trace in the result.
             s.Serve("/old", {302, "", "text/plain", {{"Location", "/new"}}});
             s.Serve("/new", LoopbackHttpServer::Response::Ok("moved"));
         },
         "/old", WebRequestResult::Success, 200, "", "moved"},
        {"redirect to a local file refused",
         [](auto& s) { s.Serve("/tofile", {302, "", "text/plain", {{"Location", "file:///etc/hostname"}}}); }, "/tofile",
         WebRequestResult::ConnectionError, 302, "Unsupported protocol", ""},
        {"not found", [](auto& s) { s.Fail("/gone", 404, "no such level"); }, "/gone", WebRequestResult::ProtocolError,
         404, "HTTP/1.1 404 Not Found", "no such level"},
        {"server error", [](auto& s) { s.Fail("/broken", 500); }, "/broken", WebRequestResult::ProtocolError, 500,
         "HTTP/1.1 500 Internal Server Error", ""},
        {"truncated body",
         [&](auto& s) {
             s.Serve("/cut", LoopbackHttpServer::Response::Ok(big));
             s.Truncate("/cut");
         },
         "/cut", WebRequestResult::ConnectionError, 200, "Failed to receive data", ""},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row uses paths of its own, so the setups pile up on the one server without
        // disturbing each other.
        c.serve(server);
        WebRequest request = WebRequest::Get(server.Url(c.path));
        EXPECT_EQ(Fetch(request), c.result);
        EXPECT_EQ(request.ResponseCode(), c.responseCode);
        EXPECT_EQ(request.Error().substr(0, c.error.size()), c.error) << request.Error();
        // After a broken connection the text is not compared; this table makes no promise about a
        // partial body.
        if (c.result != WebRequestResult::ConnectionError) {
            EXPECT_EQ(request.Text(), c.body);
        }
        // A time-out also ends as ConnectionError, so this flag is what tells the two apart.
        EXPECT_FALSE(request.IsTimedOut());
    }
}

TEST_F(HttpRequestTest, WhatCannotBeReachedIsAConnectionError) {
    // The URL is taken while the server still runs, then the server stops. That leaves a
    // well-formed address with nobody listening on it.
    const std::string closedPort = server.Url("/x");
    server.Stop();
    // The last two rows fail on their scheme alone and need no server. "gopher:thing" shows that a
    // scheme is recognised without the two slashes.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {closedPort, "Cannot connect to destination host"},
        {"ftp://127.0.0.1/file", "Unsupported protocol"},
        {"gopher:thing", "Unsupported protocol"},
    };
    for (const auto& [url, error] : cases) {
        SCOPED_TRACE(url);
        WebRequest request = WebRequest::Get(url);
        EXPECT_EQ(Fetch(request), WebRequestResult::ConnectionError);
        EXPECT_EQ(request.Error().substr(0, error.size()), error) << request.Error();
        // Zero stands for no status received, unlike the refused redirect, which keeps its 302.
        EXPECT_EQ(request.ResponseCode(), 0);
    }
}

TEST_F(HttpRequestTest, AnOfflineDeviceFailsHttpAtOnceAndStillReadsFiles) {
    server.Serve("/ok", LoopbackHttpServer::Response::Ok("fine"));
    Engine().SetReachable(false);
    WebRequest request = WebRequest::Get(server.Url("/ok"));
    Platform::WebRequestAsyncOperation operation = request.SendWebRequest();
    // Neither a wait nor a frame comes before this check: with the device offline, the send itself
    // has to end the request.
    EXPECT_TRUE(operation.IsDone());
    EXPECT_EQ(request.Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request.Error(), "Cannot resolve destination host");

    // A packaged file needs no network, so the same offline engine still has to deliver it.
    WritePackaged("a.txt", "packaged");
    WebRequest packaged = WebRequest::Get(PackagedUrl("a.txt"));
    EXPECT_EQ(Fetch(packaged), WebRequestResult::Success);
    EXPECT_EQ(packaged.Text(), "packaged");
    // The server was up all along, so a count of zero shows that the offline request was never
    // sent to it.
    EXPECT_EQ(server.RequestCount("/ok"), 0u);

    // The same URL works once the flag is back, which ties the earlier failure to the flag and not
    // to the server.
    Engine().SetReachable(true);
    WebRequest again = WebRequest::Get(server.Url("/ok"));
    EXPECT_EQ(Fetch(again), WebRequestResult::Success);
}

// Both rows reach the 60 second time-out on the engine clock: 60 frames of 1 s, or 3600 frames of
// 1/60 s. The second step has no exact binary form, yet the time-out is still expected on exactly
// frame 3600.
struct TimeoutCase {
    double frameSeconds;
    int framesToTimeout;
};

TEST_F(HttpRequestTest, TimeOutsCountInFramesOfTheEngineClock) {
    server.Stall("/hang");
    for (const TimeoutCase& c : {TimeoutCase{1.0, 60}, TimeoutCase{1.0 / 60.0, 3600}}) {
        SCOPED_TRACE(c.framesToTimeout);
        WebRequest request = WebRequest::Get(server.Url("/hang"));
        request.SetTimeout(60);
        int completions = 0;
        Platform::WebRequestAsyncOperation operation = request.SendWebRequest();
        operation.OnCompleted([&] { ++completions; });
        // Stops one frame short of the limit, at 59 s in the first row and about 59.98 s in the
        // second, so the request must still be open.
        RunFrames(c.framesToTimeout - 1, c.frameSeconds);
        EXPECT_FALSE(operation.IsDone());
        // This frame both ends the request and runs its callback, so the count is already 1 when
        // it is checked.
        RunFrames(1, c.frameSeconds);
        EXPECT_TRUE(operation.IsDone());
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(request.Result(), WebRequestResult::ConnectionError);
        EXPECT_EQ(request.Error(), "Request timeout");
        EXPECT_TRUE(request.IsTimedOut());
        // Later frames must not run the callback a second time.
        RunFrames(3);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(HttpRequestTest, NoTimeOutWaitsForTheAnswerAndAbortEndsItAtOnce) {
    server.Stall("/hang");
    WebRequest request = WebRequest::Get(server.Url("/hang"));
    int completions = 0;
    Platform::WebRequestAsyncOperation operation = request.SendWebRequest();
    operation.OnCompleted([&] { ++completions; });
    // Waits in real time until the server holds the request, so that the abort below hits an
    // exchange that is under way and not one still connecting.
    ASSERT_TRUE(server.WaitForRequests("/hang", 1));
    // A thousand seconds on the engine clock: without SetTimeout, no amount of engine time ends
    // the request.
    RunFrames(1000, 1.0);
    EXPECT_FALSE(operation.IsDone());
    EXPECT_EQ(request.Result(), WebRequestResult::InProgress);

    request.Abort();
    EXPECT_TRUE(operation.IsDone());
    EXPECT_EQ(request.Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request.Error(), "Request aborted");
    EXPECT_FALSE(request.IsTimedOut());
    EXPECT_EQ(completions, 0);  // completion runs in the next frame
    // Aborting a request that has ended changes nothing; the callback still runs just once over
    // the two frames.
    request.Abort();
    RunFrames(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(HttpRequestTest, ProgressFollowsTheBodyAsItArrives) {
    constexpr std::size_t size = 1 << 20;
    server.ServeBytes("/big", size);
    // The server sends 262,144 of the 1,048,576 bytes and then holds back the rest until Release,
    // which gives the test a fixed point to measure at.
    server.Stall("/big", size / 4);
    WebRequest request = WebRequest::Get(server.Url("/big"));
    Platform::WebRequestAsyncOperation operation = request.SendWebRequest();
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The byte count grows without any frame being run, so this loop polls in real time. The 20
    // second limit turns a lost transfer into failed checks and not into a hang.
    while (request.DownloadedBytes() < size / 4 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    RunFrames(1);
    // Exact equality holds because the server sends nothing past the stall: 262,144 / 1,048,576
    // gives the 0.25 below.
    EXPECT_EQ(request.DownloadedBytes(), size / 4);
    EXPECT_FLOAT_EQ(operation.Progress(), 0.25f);
    EXPECT_FALSE(operation.IsDone());
    EXPECT_EQ(request.Bytes(), "");  // nothing of the body reads before the end

    server.Release("/big");
    Complete(operation);
    ASSERT_EQ(request.Result(), WebRequestResult::Success);
    EXPECT_EQ(request.DownloadProgress(), 1.0f);
    EXPECT_EQ(request.Bytes(), LoopbackHttpServer::PatternBytes(0, size));
}

TEST_F(HttpRequestTest, DownloadToFileStreamsTheBodyToTheFile) {
    constexpr std::size_t size = 8 << 20;
    server.ServeBytes("/bundle", size);
    const fs::path file = DataDir() / "bundle.tmp";
    WebRequest request = WebRequest::Get(server.Url("/bundle"));
    request.DownloadToFile(file);
    ASSERT_EQ(Fetch(request), WebRequestResult::Success) << request.Error();
    // A body that goes to a file is not kept in memory as well, though its bytes are still
    // counted.
    EXPECT_EQ(request.Bytes(), "");
    EXPECT_EQ(request.DownloadedBytes(), size);
    // Compared inside EXPECT_TRUE so that a mismatch does not print two texts of 8 MiB each.
    EXPECT_TRUE(ReadFile(file) == LoopbackHttpServer::PatternBytes(0, size));

    server.EmptyOk("/empty");
    WebRequest empty = WebRequest::Get(server.Url("/empty"));
    empty.DownloadToFile(DataDir() / "empty.tmp");
    ASSERT_EQ(Fetch(empty), WebRequestResult::Success);
    // An empty body still leaves a file behind, so code that picks up the download afterwards
    // finds one of size zero.
    EXPECT_TRUE(fs::exists(DataDir() / "empty.tmp"));
    EXPECT_EQ(fs::file_size(DataDir() / "empty.tmp"), 0u);
}

TEST_F(HttpRequestTest, AFileThatCannotBeWrittenIsADataProcessingError) {
    server.ServeBytes("/bundle", 1 << 20);
    struct Case {
        std::string name;
        fs::path file;
        // Sets up the row's failure right before its own request. The missing folder needs
        // nothing, because its path is already impossible to write.
        std::function<void()> arm;
    };
    // The write fault hits the second write, so part of the body is already in the file when it
    // strikes; the sync fault hits the first sync. Both must end as DataProcessingError even
    // though the server answered properly.
    const std::vector<Case> cases = {
        {"missing folder", DataDir() / "no-such-folder" / "bundle.tmp", [] {}},
        {"failing write", DataDir() / "write.tmp",
         [] { Platform::IO::FileSystemFaults::FailNth(Platform::IO::FileOperation::Write, 2, "write.tmp"); }},
        {"failing sync", DataDir() / "sync.tmp",
         [] { Platform::IO::FileSystemFaults::FailNth(Platform::IO::FileOperation::Sync, 1, "sync.tmp"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arm();
        WebRequest request = WebRequest::Get(server.Url("/bundle"));
        request.DownloadToFile(c.file);
        EXPECT_EQ(Fetch(request), WebRequestResult::DataProcessingError);
        // The error has to name the file, for example "bundle.tmp" in the missing-folder row.
        EXPECT_NE(request.Error().find(c.file.filename().string()), std::string::npos) << request.Error();
    }
}

TEST_F(HttpRequestTest, BundleRequestsOpenTheBody) {
    server.Serve("/level.bundle", LoopbackHttpServer::Response::Ok(Testing::ZipBytes({{"assets.json", "[]"}, {"a.png", "png"}})));
    server.Serve("/page.bundle", LoopbackHttpServer::Response::Ok("<html>not a bundle</html>"));
    server.Fail("/missing.bundle", 404, "<html>not found</html>");

    // The query is not part of the bundle's name: "/level.bundle?v=2" gives "level.bundle".
    WebRequest request = WebRequest::GetAssetBundle(server.Url("/level.bundle?v=2"));
    ASSERT_EQ(Fetch(request), WebRequestResult::Success) << request.Error();
    ASSERT_NE(request.Bundle(), nullptr);
    EXPECT_EQ(request.Bundle()->Name(), "level.bundle");
    EXPECT_EQ(request.Bundle()->LoadText("assets.json"), "[]");

    // The page arrives with status 200, so the transfer succeeds and the failure comes from
    // opening the body as a bundle.
    WebRequest page = WebRequest::GetAssetBundle(server.Url("/page.bundle"));
    EXPECT_EQ(Fetch(page), WebRequestResult::DataProcessingError);
    EXPECT_NE(page.Error().find("cannot be opened"), std::string::npos) << page.Error();
    EXPECT_EQ(page.Bundle(), nullptr);

    // The error status decides before the body does: this HTML is no bundle either, yet the result
    // is ProtocolError.
    WebRequest missing = WebRequest::GetAssetBundle(server.Url("/missing.bundle"));
    EXPECT_EQ(Fetch(missing), WebRequestResult::ProtocolError);
    EXPECT_EQ(missing.ResponseCode(), 404);
    EXPECT_EQ(missing.Bundle(), nullptr);

    // The 1 MiB body is far above 64 bytes. Finding "limit" in the error shows that the size was
    // refused, not the content.
    Platform::AssetBundle::Limits small;
    small.maxTotalBytes = 64;
    server.ServeBytes("/huge.bundle", 1 << 20);
    WebRequest huge = WebRequest::GetAssetBundle(server.Url("/huge.bundle"), small);
    EXPECT_EQ(Fetch(huge), WebRequestResult::DataProcessingError);
    EXPECT_NE(huge.Error().find("limit"), std::string::npos) << huge.Error();
}

TEST_F(HttpRequestTest, HeadersThatWouldChangeTheRequestAreRefused) {
    WebRequest request = WebRequest::Get(server.Url("/x"));
    // A line break in a name or value would start a new header line, and a blank or colon would
    // break up the name. The last row passes its length explicitly, because a plain literal would
    // end at the zero byte and arrive as a harmless "v".
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"", "v"}, {"X-A\r\nX-B", "v"}, {"X A", "v"}, {"X:A", "v"}, {"X-A", "v\r\nX-B: w"}, {"X-A", "v\nw"},
        {"X-A", std::string("v\0w", 3)},
    };
    for (const auto& [name, value] : bad)
        EXPECT_THROW(request.SetRequestHeader(name, value), Platform::ArgumentException) << name << ": " << value;
    // A refused header leaves nothing behind in the request.
    EXPECT_TRUE(request.RequestHeaders().empty());
    EXPECT_THROW(request.SetTimeout(-1), Platform::ArgumentException);
    // An empty URL is refused when the request is created, before there is anything to send.
    EXPECT_THROW(WebRequest::Get(""), Platform::ArgumentException);
}

TEST_F(HttpRequestTest, ARequestIsSentOnceFromTheMainThread) {
    server.Serve("/ok", LoopbackHttpServer::Response::Ok("fine"));
    WebRequest offMain = WebRequest::Get(server.Url("/ok"));
    bool threw = false;
    // The exception is caught inside the thread, since one that leaves a thread's function ends
    // the program. The join comes before the flag is read, so the two threads do not race on it.
    std::thread([&] {
        try {
            offMain.SendWebRequest();
        } catch (const Platform::InvalidOperationException&) {
            threw = true;
        }
    }).join();
    EXPECT_TRUE(threw);

    WebRequest request = WebRequest::Get(server.Url("/ok"));
    Platform::WebRequestAsyncOperation operation = request.SendWebRequest();
    // Once sent, a request accepts neither another send nor a change of its settings. The refused
    // calls must not disturb the running exchange, which still delivers "fine" below.
    EXPECT_THROW(request.SendWebRequest(), Platform::InvalidOperationException);
    EXPECT_THROW(request.SetTimeout(5), Platform::InvalidOperationException);
    EXPECT_THROW(request.SetRequestHeader("X", "y"), Platform::InvalidOperationException);
    EXPECT_THROW(request.DownloadToFile(DataDir() / "x"), Platform::InvalidOperationException);
    Complete(operation);
    EXPECT_EQ(request.Text(), "fine");

    // The answer goes along with the move. The request left behind throws when used, and so does
    // an operation that never belonged to a request.
    WebRequest moved = std::move(request);
    EXPECT_THROW(request.Result(), Platform::NullReferenceException);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(moved.Text(), "fine");
    Platform::WebRequestAsyncOperation empty;
    EXPECT_THROW(empty.IsDone(), Platform::NullReferenceException);
}

}  // namespace
}  // namespace NetTests
