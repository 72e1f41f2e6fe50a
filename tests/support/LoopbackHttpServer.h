#pragma once
// An HTTP server on 127.0.0.1 for tests and benchmarks (cpp-httplib): it listens on an ephemeral
// port from construction until Stop or destruction, records every request it receives, and answers
// each path as told. A path never told answers 404 with an empty body.
//
//   Testing::LoopbackHttpServer server;
//   server.Serve("/levels.json", Response::Ok("{}"));
//   server.ServeBytes("/big.bin", 4 << 20);     // a body of that many bytes (PatternBytes)
//   server.Fail("/gone", 404);
//   server.Stall("/hang");                      // no answer until released or stopped
//   ... request server.Url("/levels.json") ... then look at server.Requests()
//
// Faults per path, applied to every request of that path: a status (Fail), a delay before the
// answer, a stall (no answer at all, or the headers and the first N bytes of the body, until
// Release or Stop), a truncated body (the full length announced, half the bytes sent, then the
// connection closed), an empty 200. Bodies of ServeBytes are produced as they are sent, never held
// whole, so large downloads cost the server no memory. Thread-safe.

#include <cstddef>
#include <cstdint>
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

    LoopbackHttpServer();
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
    // The path's answer waits this long (wall time) first.
    void Delay(const std::string& path, double seconds);
    // The path's answer stops: before anything when afterBytes is 0, else after the headers and that
    // many bytes of the body; it goes on at Release and ends at Stop.
    void Stall(const std::string& path, std::size_t afterBytes = 0);
    void Release(const std::string& path);
    // The path's body (canned or ServeBytes) is announced whole, half of it sent, then the
    // connection closes.
    void Truncate(const std::string& path);

    std::vector<Request> Requests() const;
    std::size_t RequestCount(std::string_view path) const;
    // Waits (wall time, at most the limit) until the path has had that many requests.
    bool WaitForRequests(std::string_view path, std::size_t count, double limitSeconds = 10.0) const;

    // Stops answering and closes the port; stalled answers end. Later requests cannot connect.
    void Stop();

    // The bytes a ServeBytes body holds from `offset` on: a fixed pattern, so a test can compare.
    static std::string PatternBytes(std::uint64_t offset, std::size_t count);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    int _port = 0;
};

}  // namespace Testing
