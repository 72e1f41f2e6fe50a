#pragma once
// An HTTP server on 127.0.0.1 for tests, benchmarks and the content server (cpp-httplib): it
// listens on the port given (an ephemeral one by default) from construction until Stop or
// destruction, records every request it receives, logs every answer (path, status, bytes sent) and
// answers each path as told. A path never told answers from the folder served, when there is one,
// else 404 with an empty body.
//
//   Testing::LoopbackHttpServer server;
//   server.Serve("/levels.json", Response::Ok("{}"));
//   server.ServeBytes("/big.bin", 4 << 20);     // a body of that many bytes (PatternBytes)
//   server.ServeFolder(contentRoot);            // "/a/b.bundle" answers contentRoot/a/b.bundle
//   server.Fail("/gone", 404);
//   server.Stall("/hang");                      // no answer until released or stopped
//   server.PlayFault("/a/b.bundle", {FaultKind::Corrupt}, 2);   // its next 2 requests
//   server.Respond("/json/", [](const Request& r) { return Response::Ok(...); });  // made per request
//   ... request server.Url("/levels.json") ... then look at server.Requests(), server.Answers()
//
// A path given to any of these may hold "*" segments, each standing for any one segment of a
// request's path ("/*/items/*"): a request takes its own path's route and faults first, else
// those of the first such pattern it matches.
//
// Settings per path, applied to every request of that path: a status (Fail), a delay before the
// answer, a stall (no answer at all, or the headers and the first N bytes of the body, until
// Release or Stop), a truncated body (the full length announced, half the bytes sent, then the
// connection closed), an empty 200.
//
// Faults per path, played for the path's next requests (PlayFault): each fault is queued with the
// number of requests it answers (0: every request until ClearFaults), and a request takes the
// first fault of its path's queue made for its method (a fault names one, or takes any). Kinds: Missing (404), Error (500), Corrupt (the body with
// its middle byte changed, same length), Truncated (as above), Slow (the body spread evenly over
// the seconds given), Stall (no answer until the client gives up and the fault is cleared or
// released, or the server stops), Empty (200 without body). A route's responder never sees a
// request that a Missing, Error or Empty fault answers, and sees a stalled one only once it is
// released, so a route that keeps data changes only for requests it answers. A stopped server
// is one that is down: connections are refused.
//
// Bodies of ServeBytes are produced as they are sent, never held whole, so large downloads cost
// the server no memory. Thread-safe; the answer log callback runs on the server's threads.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Testing {

class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        // Query parameters, decoded.
        std::multimap<std::string, std::string> query;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;

        // The first header of that name, any letter case.
        std::optional<std::string> Header(std::string_view name) const;
    };

    struct Response {
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
        std::vector<std::pair<std::string, std::string>> headers;

        // A 200 with that body.
        static Response Ok(std::string body) { return Response{200, std::move(body), "application/octet-stream", {}}; }
    };

    enum class FaultKind { Missing, Error, Corrupt, Truncated, Slow, Stall, Empty };
    struct Fault {
        FaultKind kind = FaultKind::Missing;
        // Slow: how long the body takes.
        double seconds = 0;
        // Only requests of this method take it; empty: any.
        std::string method;
    };
    // Whether a path with "*" segments matches the request's path.
    static bool Matches(std::string_view pattern, std::string_view path);

    // One answer as it ended: the bytes of the body that were sent.
    struct Answer {
        std::string method;
        std::string path;
        int status = 0;
        std::uint64_t bytes = 0;
        // The request's query parameters, decoded.
        std::multimap<std::string, std::string> query;
    };
    // Makes a route's answer from the request; runs on the server's threads.
    using Responder = std::function<Response(const Request&)>;

    // Listens on 127.0.0.1 at the port, or an ephemeral port for 0. Throws std::runtime_error when
    // the port cannot be bound.
    explicit LoopbackHttpServer(int port = 0);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int Port() const { return _port; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(std::string_view path) const;

    // What the path answers from now on.
    void Serve(const std::string& path, Response response);
    void ServeBytes(const std::string& path, std::size_t bytes);
    void Fail(const std::string& path, int status, std::string body = {});
    void EmptyOk(const std::string& path);
    // The path answers what the responder makes of each request; a responder that throws gives
    // 500 with the exception's text.
    void Respond(const std::string& path, Responder responder);
    // The same for every path that begins with the prefix and has no route of its own (the
    // longest prefix wins); a fault queued for the prefix plays for those paths, and clearing or
    // releasing the prefix lets their stalls go on.
    void RespondUnder(const std::string& prefix, Responder responder);
    // Paths without an answer of their own answer the regular file the path names inside the
    // folder (never outside it: "..", absolute paths and links out name nothing), else 404.
    void ServeFolder(std::filesystem::path folder);
    // The path's answer waits this long (wall time) first.
    void Delay(const std::string& path, double seconds);
    // The path's answer stops: before anything when afterBytes is 0, else after the headers and that
    // many bytes of the body; it goes on at Release and ends at Stop.
    void Stall(const std::string& path, std::size_t afterBytes = 0);
    void Release(const std::string& path);
    // The path's body (canned or ServeBytes) is announced whole, half of it sent, then the
    // connection closes.
    void Truncate(const std::string& path);

    // Queues a fault for the path's next `requests` requests (0: every one until cleared).
    void PlayFault(const std::string& path, Fault fault, std::size_t requests = 0);
    // Drops the path's queued faults and lets its stalled answers go on.
    void ClearFaults(const std::string& path);

    std::vector<Request> Requests() const;
    std::size_t RequestCount(std::string_view path) const;
    // Waits (wall time, at most the limit) until the path has had that many requests.
    bool WaitForRequests(std::string_view path, std::size_t count, double limitSeconds = 10.0) const;
    // The answers that ended, in the order they ended.
    std::vector<Answer> Answers() const;
    // Called with every answer as it ends, on the thread that sent it.
    void OnAnswer(std::function<void(const Answer&)> log);

    // Stops answering and closes the port; stalled answers end. Later requests cannot connect.
    void Stop();

    // The bytes a ServeBytes body holds from `offset` on: a fixed pattern, so a test can compare.
    static std::string PatternBytes(std::uint64_t offset, std::size_t count);
    // The byte a Corrupt fault changes in a body of that size, and how.
    static std::size_t CorruptedIndex(std::size_t size) { return size / 2; }
    static char Corrupted(char byte) { return static_cast<char>(byte ^ 0xFF); }

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    int _port = 0;
};

}  // namespace Testing
