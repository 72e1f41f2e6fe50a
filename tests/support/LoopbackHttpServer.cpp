#include "support/LoopbackHttpServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Testing {

namespace {

constexpr std::size_t PieceBytes = 64 * 1024;
constexpr auto StallCheck = std::chrono::milliseconds(20);

bool SameNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

struct LoopbackHttpServer::Impl {
    struct Route {
        Response response;
        std::optional<std::size_t> patternBytes;
        double delaySeconds = 0;
        bool stall = false;
        std::size_t stallAfter = 0;
        bool truncate = false;
    };

    httplib::Server server;
    std::thread listener;
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::map<std::string, Route> routes;
    std::map<std::string, std::uint64_t> releases;  // how often each path was released
    std::vector<Request> requests;
    bool stopping = false;

    void Handle(const httplib::Request& request, httplib::Response& response);
    void Record(const httplib::Request& request);
    // Waits until the path is released after `generation`, the server stops or `gone` says the
    // client left; true when released.
    bool WaitForRelease(const std::string& path, std::uint64_t generation, const std::function<bool()>& gone);
    void Answer(const Route& route, const std::string& path, std::uint64_t generation, httplib::Response& response);

    template <typename Change>
    void ChangeRoute(const std::string& path, Change change) {
        std::lock_guard lock(mutex);
        change(routes[path]);
    }
};

std::optional<std::string> LoopbackHttpServer::Request::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (SameNoCase(key, name)) return value;
    return std::nullopt;
}

LoopbackHttpServer::LoopbackHttpServer() : _impl(std::make_unique<Impl>()) {
    Impl& impl = *_impl;
    auto handler = [&impl](const httplib::Request& request, httplib::Response& response) {
        impl.Handle(request, response);
    };
    impl.server.Get(".*", handler);
    impl.server.Post(".*", handler);
    impl.server.Put(".*", handler);
    impl.server.Delete(".*", handler);
    impl.server.set_keep_alive_max_count(1000);
    impl.server.set_tcp_nodelay(true);
    _port = impl.server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("The loopback HTTP server cannot bind a port.");
    // The socket listens from here on: connections wait in its backlog until the thread accepts.
    impl.listener = std::thread([&impl] { impl.server.listen_after_bind(); });
    // A stop before the accept loop runs would be missed and leave the thread waiting for ever.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!impl.server.is_running() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackHttpServer::~LoopbackHttpServer() { Stop(); }

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

void LoopbackHttpServer::Serve(const std::string& path, Response response) {
    _impl->ChangeRoute(path, [&](Impl::Route& route) {
        route.response = std::move(response);
        route.patternBytes.reset();
    });
}

void LoopbackHttpServer::ServeBytes(const std::string& path, std::size_t bytes) {
    _impl->ChangeRoute(path, [&](Impl::Route& route) {
        route.response = Response{};
        route.patternBytes = bytes;
    });
}

void LoopbackHttpServer::Fail(const std::string& path, int status, std::string body) {
    Serve(path, Response{status, std::move(body), "text/plain", {}});
}

void LoopbackHttpServer::EmptyOk(const std::string& path) { Serve(path, Response{}); }

void LoopbackHttpServer::Delay(const std::string& path, double seconds) {
    _impl->ChangeRoute(path, [&](Impl::Route& route) { route.delaySeconds = seconds; });
}

void LoopbackHttpServer::Stall(const std::string& path, std::size_t afterBytes) {
    _impl->ChangeRoute(path, [&](Impl::Route& route) {
        route.stall = true;
        route.stallAfter = afterBytes;
    });
}

void LoopbackHttpServer::Release(const std::string& path) {
    {
        std::lock_guard lock(_impl->mutex);
        _impl->routes[path].stall = false;
        ++_impl->releases[path];
    }
    _impl->changed.notify_all();
}

void LoopbackHttpServer::Truncate(const std::string& path) {
    _impl->ChangeRoute(path, [&](Impl::Route& route) { route.truncate = true; });
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(_impl->mutex);
    return _impl->requests;
}

std::size_t LoopbackHttpServer::RequestCount(std::string_view path) const {
    std::lock_guard lock(_impl->mutex);
    return static_cast<std::size_t>(std::count_if(_impl->requests.begin(), _impl->requests.end(),
                                                  [&](const Request& request) { return request.path == path; }));
}

bool LoopbackHttpServer::WaitForRequests(std::string_view path, std::size_t count, double limitSeconds) const {
    std::unique_lock lock(_impl->mutex);
    return _impl->changed.wait_for(lock, std::chrono::duration<double>(limitSeconds), [&] {
        return std::count_if(_impl->requests.begin(), _impl->requests.end(),
                             [&](const Request& request) { return request.path == path; }) >=
               static_cast<std::ptrdiff_t>(count);
    });
}

void LoopbackHttpServer::Stop() {
    {
        std::lock_guard lock(_impl->mutex);
        if (_impl->stopping) return;
        _impl->stopping = true;
    }
    _impl->changed.notify_all();
    _impl->server.stop();
    if (_impl->listener.joinable()) _impl->listener.join();
}

std::string LoopbackHttpServer::PatternBytes(std::uint64_t offset, std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<char>(((offset + i) * 0x9E3779B97F4A7C15ull) >> 56);
    return bytes;
}

void LoopbackHttpServer::Impl::Record(const httplib::Request& request) {
    Request record;
    record.method = request.method;
    record.path = request.path;
    record.query.insert(request.params.begin(), request.params.end());
    record.headers.assign(request.headers.begin(), request.headers.end());
    record.body = request.body;
    {
        std::lock_guard lock(mutex);
        requests.push_back(std::move(record));
    }
    changed.notify_all();
}

bool LoopbackHttpServer::Impl::WaitForRelease(const std::string& path, std::uint64_t generation,
                                              const std::function<bool()>& gone) {
    std::unique_lock lock(mutex);
    while (true) {
        if (releases[path] > generation) return true;
        if (stopping || (gone && gone())) return false;
        changed.wait_for(lock, StallCheck);
    }
}

void LoopbackHttpServer::Impl::Handle(const httplib::Request& request, httplib::Response& response) {
    Record(request);
    Route route;
    std::uint64_t generation = 0;
    {
        std::unique_lock lock(mutex);
        auto found = routes.find(request.path);
        if (found == routes.end()) {
            response.status = 404;
            return;
        }
        route = found->second;
        generation = releases[request.path];
        if (route.delaySeconds > 0)
            changed.wait_for(lock, std::chrono::duration<double>(route.delaySeconds), [this] { return stopping; });
    }
    if (route.stall && route.stallAfter == 0 && !WaitForRelease(request.path, generation, nullptr)) {
        response.status = 503;
        return;
    }
    Answer(route, request.path, generation, response);
}

void LoopbackHttpServer::Impl::Answer(const Route& route, const std::string& path, std::uint64_t generation,
                                      httplib::Response& response) {
    response.status = route.response.status;
    for (const auto& [name, value] : route.response.headers) response.set_header(name, value);
    const bool streamed = route.patternBytes || route.truncate || (route.stall && route.stallAfter > 0);
    if (!streamed) {
        response.set_content(route.response.body, route.response.contentType);
        return;
    }
    const std::size_t total = route.patternBytes ? *route.patternBytes : route.response.body.size();
    const std::size_t sent = route.truncate ? total / 2 : total;
    auto released = std::make_shared<bool>(!route.stall);
    response.set_content_provider(
        total, route.response.contentType,
        [this, route, path, generation, sent, released](std::size_t offset, std::size_t length,
                                                        httplib::DataSink& sink) {
            if (!*released && offset >= route.stallAfter) {
                if (!WaitForRelease(path, generation, [&sink] { return !sink.is_writable(); })) return false;
                *released = true;
            }
            if (offset >= sent) return false;  // the rest never comes: the connection closes
            std::size_t count = std::min({length, PieceBytes, sent - offset});
            if (!*released) count = std::min(count, route.stallAfter - offset);
            std::string piece = route.patternBytes ? PatternBytes(offset, count) : route.response.body.substr(offset, count);
            return sink.write(piece.data(), piece.size());
        });
}

}  // namespace Testing
