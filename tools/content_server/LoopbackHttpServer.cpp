/*
 * Answers HTTP requests from three sources: routes set per path, a served folder and queued
 * faults. The library's threads enter at Handle, which records the request and, under one lock,
 * copies the matching route and takes a fault into a Plan private to that request. Waits for
 * delays and stalls come next, and Send then hands the body over whole or has SendPiece stream it.
 * The setters edit the shared tables under the same mutex, so a change reaches later requests and
 * not a plan already made. Stalls end through counters in releases or through the stopping flag,
 * both announced on one condition variable.
 */
#include "content_server/LoopbackHttpServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "platform/io/ContainedPath.h"
#include "platform/io/File.h"

namespace Testing {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t PieceBytes = 64 * 1024;
// Nothing signals the condition variable when a client disconnects, so waits wake this often to
// ask. A release or a stop notifies and is seen without this delay.
constexpr auto StallCheck = std::chrono::milliseconds(20);
// Answers that wait (stalls, slow bodies) each hold a thread: enough for a test's worth of them.
constexpr std::size_t ServerThreads = 32;
// A slow body comes in at most this many pieces.
constexpr std::size_t SlowPieces = 20;

// Strings of different length compare unequal, because std::equal gets both ends. The casts
// matter: std::tolower is undefined for a negative char.
bool SameNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The comparison is case-sensitive, so "a.JSON" is sent as application/octet-stream.
std::string ContentTypeOf(const fs::path& file) {
    return file.extension() == ".json" ? "application/json" : "application/octet-stream";
}

}  // namespace

// The handlers and the streamed answers refer to this object by address. It has to outlive the
// listener thread, which Stop joins before the owner frees it.
struct LoopbackHttpServer::Impl {
    struct Route {
        // Whether Serve, ServeBytes, Fail or EmptyOk gave the path an answer of its own; a route
        // made only by the settings below answers from the folder.
        bool answers = false;
        Response response;
        Responder responder;
        // When set, the body is generated at this size and response.body is ignored. Zero is a
        // size like any other; unset means the canned body counts.
        std::optional<std::size_t> patternBytes;
        double delaySeconds = 0;
        bool stall = false;
        std::size_t stallAfter = 0;
        bool truncate = false;
        // RespondUnder's: the route answers every path that begins with its own.
        bool under = false;
    };

    struct QueuedFault {
        Fault fault;
        std::size_t left = 0;  // 0: for ever
    };

    // How one request is answered: its path's settings with the fault it takes.
    struct Plan {
        // The default plan is a 404 without body, which is what Apply falls back on for a Missing
        // fault.
        Response response{404, {}, "text/plain", {}};
        std::optional<std::size_t> patternBytes;
        double delaySeconds = 0;
        bool stall = false;
        std::size_t stallAfter = 0;
        bool truncate = false;
        bool corrupt = false;
        double slowSeconds = 0;

        // The full length that is announced to the client, before any truncation.
        std::size_t BodySize() const { return patternBytes ? *patternBytes : response.body.size(); }
    };

    // What a streamed answer keeps between the pieces it sends.
    struct Stream {
        Plan plan;
        std::string method;
        std::string path;
        // What releases a stall: the path, or the pattern or prefix its fault was queued under.
        std::string releaseKey;
        std::multimap<std::string, std::string> query;
        // The release count of releaseKey when the request was planned. A higher count later means
        // that a release has come since.
        std::uint64_t generation = 0;
        std::size_t sent = 0;  // bytes of the body that are to be sent at all
        // Starts as false only for a plan that stalls, and turns true once the wait in SendPiece
        // has succeeded.
        bool released = true;
        std::uint64_t bytes = 0;  // sent so far
    };

    httplib::Server server;
    std::thread listener;
    // Guards every field below except changed, which goes with it. It isn't recursive, so code
    // that holds it must not call a method that locks.
    mutable std::mutex mutex;
    // Notified on a new request, a release, a clear and a stop. Test threads in WaitForRequests
    // and server threads in WaitForRelease and Pause share it, hence notify_all and a fresh check
    // after each wake.
    mutable std::condition_variable changed;
    std::map<std::string, Route> routes;
    std::map<std::string, std::deque<QueuedFault>> faults;
    // A count instead of a flag, so one release frees the requests stalled at that moment and no
    // later ones. A request planned at count 2 goes on at 3; one planned at 3 needs 4.
    std::map<std::string, std::uint64_t> releases;  // how often each path was released
    std::optional<fs::path> folder;
    std::vector<Request> requests;
    std::vector<Answer> answers;
    std::function<void(const Answer&)> onAnswer;
    bool stopping = false;

    void Handle(const httplib::Request& request, httplib::Response& response);
    // The route of the path: its own, else that of the first "*" pattern it matches, else the
    // longest RespondUnder route it begins with. The caller holds the lock.
    std::map<std::string, Route>::const_iterator RouteOf(const std::string& path) const;
    Request Record(const httplib::Request& request);
    static Answer AnswerOf(const httplib::Request& request, int status, std::uint64_t bytes);
    void Log(Answer answer);
    // The first fault of the path's queue (or of the first pattern's that matches) for the
    // method, counted against its requests. The caller holds the lock.
    // releaseKey becomes the path or pattern the fault was queued under (what releases it).
    std::optional<Fault> TakeFault(const std::string& path, const std::string& method, std::string& releaseKey);
    static void Apply(const Fault& fault, Plan& plan);
    Response FromFolder(const std::optional<fs::path>& root, const std::string& path) const;
    // Waits until the path is released after `generation`, the server stops or `gone` says the
    // client left; true when released.
    bool WaitForRelease(const std::string& path, std::uint64_t generation, const std::function<bool()>& gone);
    // Waits the seconds unless the server stops or `gone` says the client left; false then.
    bool Pause(double seconds, const std::function<bool()>& gone);
    void Send(const httplib::Request& request, Plan plan, const std::string& releaseKey, std::uint64_t generation,
              httplib::Response& response);
    bool SendPiece(Stream& stream, std::size_t offset, std::size_t length, httplib::DataSink& sink);

    // Creates the route when the path has none, with answers still false. The change runs under
    // the lock, so it must not call back into the server's public methods.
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

LoopbackHttpServer::LoopbackHttpServer(int port) : _impl(std::make_unique<Impl>()) {
    Impl& impl = *_impl;
    auto handler = [&impl](const httplib::Request& request, httplib::Response& response) {
        impl.Handle(request, response);
    };
    // There is no separate handler for HEAD: the library sends HEAD requests to the GET handlers.
    impl.server.Get(".*", handler);
    impl.server.Post(".*", handler);
    impl.server.Put(".*", handler);
    impl.server.Delete(".*", handler);
    impl.server.set_keep_alive_max_count(1000);
    impl.server.set_tcp_nodelay(true);
    // The library takes ownership of the pool returned here. A waiting answer occupies its thread,
    // so with 32 of them waiting, further requests queue until one ends.
    impl.server.new_task_queue = [] { return new httplib::ThreadPool(ServerThreads); };
    if (port == 0)
        _port = impl.server.bind_to_any_port("127.0.0.1");
    else
        _port = impl.server.bind_to_port("127.0.0.1", port) ? port : -1;
    // Both branches report failure as a port that isn't positive. The throw comes before the
    // thread starts, since no destructor runs for a half-built object and a joinable std::thread
    // would end the program.
    if (_port <= 0) throw std::runtime_error("The loopback HTTP server cannot bind " +
                                             (port == 0 ? std::string("a port.") : "the port " + std::to_string(port) + "."));
    // The socket listens from here on: connections wait in its backlog until the thread accepts.
    impl.listener = std::thread([&impl] { impl.server.listen_after_bind(); });
    // A stop before the accept loop runs would be missed and leave the thread waiting for ever.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The deadline keeps the constructor from hanging if the accept loop never reports that it
    // runs.
    while (!impl.server.is_running() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Defined here because unique_ptr needs the complete Impl to delete it. After an explicit Stop the
// second call returns at once.
LoopbackHttpServer::~LoopbackHttpServer() { Stop(); }

// The path is appended unchanged: the caller supplies the leading slash and any percent-encoding.
std::string LoopbackHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

// Replaces the answer and leaves the path's delay, stall and truncation in force. The responder
// and patternBytes must be cleared, since either would win over the canned body.
void LoopbackHttpServer::Serve(const std::string& path, Response response) {
    _impl->ChangeRoute(path, [&](Impl::Route& route) {
        route.answers = true;
        route.response = std::move(response);
        route.responder = nullptr;
        route.patternBytes.reset();
    });
}

std::map<std::string, LoopbackHttpServer::Impl::Route>::const_iterator LoopbackHttpServer::Impl::RouteOf(
    const std::string& path) const {
    if (auto exact = routes.find(path); exact != routes.end()) return exact;
    for (auto route = routes.begin(); route != routes.end(); ++route)
        if (route->first.find('*') != std::string::npos && Matches(route->first, path)) return route;
    // Prefixes compare by characters, not by segments. With "/json/" and "/json/v2/" both set,
    // "/json/v2/a" takes the second, 9 characters against 6.
    auto best = routes.end();
    for (auto route = routes.begin(); route != routes.end(); ++route)
        if (route->second.under && path.starts_with(route->first) &&
            (best == routes.end() || route->first.size() > best->first.size()))
            best = route;
    return best;
}

void LoopbackHttpServer::RespondUnder(const std::string& prefix, Responder responder) {
    _impl->ChangeRoute(prefix, [&](Impl::Route& route) {
        route.answers = true;
        route.under = true;
        route.response = Response{};
        route.responder = std::move(responder);
        route.patternBytes.reset();
    });
}

void LoopbackHttpServer::Respond(const std::string& path, Responder responder) {
    _impl->ChangeRoute(path, [&](Impl::Route& route) {
        route.answers = true;
        route.response = Response{};
        route.responder = std::move(responder);
        route.patternBytes.reset();
    });
}

void LoopbackHttpServer::ServeBytes(const std::string& path, std::size_t bytes) {
    _impl->ChangeRoute(path, [&](Impl::Route& route) {
        route.answers = true;
        route.response = Response{};
        route.responder = nullptr;
        route.patternBytes = bytes;
    });
}

void LoopbackHttpServer::Fail(const std::string& path, int status, std::string body) {
    Serve(path, Response{status, std::move(body), "text/plain", {}});
}

void LoopbackHttpServer::EmptyOk(const std::string& path) { Serve(path, Response{}); }

void LoopbackHttpServer::ServeFolder(fs::path folder) {
    std::lock_guard lock(_impl->mutex);
    _impl->folder = std::move(folder);
}

void LoopbackHttpServer::Delay(const std::string& path, double seconds) {
    _impl->ChangeRoute(path, [&](Impl::Route& route) { route.delaySeconds = seconds; });
}

void LoopbackHttpServer::Stall(const std::string& path, std::size_t afterBytes) {
    _impl->ChangeRoute(path, [&](Impl::Route& route) {
        route.stall = true;
        route.stallAfter = afterBytes;
    });
}

// Clears the route's stall for later requests and raises the count for waiting ones. Both happen
// under one lock: a request that copied the old stall but read the new count would wait for yet
// another release. Queued faults stay.
void LoopbackHttpServer::Release(const std::string& path) {
    {
        std::lock_guard lock(_impl->mutex);
        if (auto route = _impl->routes.find(path); route != _impl->routes.end()) route->second.stall = false;
        ++_impl->releases[path];
    }
    _impl->changed.notify_all();
}

void LoopbackHttpServer::Truncate(const std::string& path) {
    _impl->ChangeRoute(path, [&](Impl::Route& route) { route.truncate = true; });
}

// Faults under one key play in the order queued. One with 0 requests stays at the front, so later
// faults for the same method aren't reached until ClearFaults.
void LoopbackHttpServer::PlayFault(const std::string& path, Fault fault, std::size_t requests) {
    std::lock_guard lock(_impl->mutex);
    _impl->faults[path].push_back({fault, requests});
}

// Unlike Release, this drops the queue and leaves the route's own stall setting as it is. The
// count is shared, so answers waiting under this key go on whichever way they were stalled.
void LoopbackHttpServer::ClearFaults(const std::string& path) {
    {
        std::lock_guard lock(_impl->mutex);
        _impl->faults.erase(path);
        ++_impl->releases[path];
    }
    _impl->changed.notify_all();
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

// Counts requests on arrival, including those from before the call and those still unanswered. A
// count of 0 returns at once; false means the limit passed first.
bool LoopbackHttpServer::WaitForRequests(std::string_view path, std::size_t count, double limitSeconds) const {
    std::unique_lock lock(_impl->mutex);
    return _impl->changed.wait_for(lock, std::chrono::duration<double>(limitSeconds), [&] {
        return std::count_if(_impl->requests.begin(), _impl->requests.end(),
                             [&](const Request& request) { return request.path == path; }) >=
               static_cast<std::ptrdiff_t>(count);
    });
}

std::vector<LoopbackHttpServer::Answer> LoopbackHttpServer::Answers() const {
    std::lock_guard lock(_impl->mutex);
    return _impl->answers;
}

void LoopbackHttpServer::OnAnswer(std::function<void(const Answer&)> log) {
    std::lock_guard lock(_impl->mutex);
    _impl->onAnswer = std::move(log);
}

// The flag is set and announced before the join, because the listener ends only after its worker
// threads do, and a stalled one would hold it up. For the same reason this must not be called from
// a responder or the answer callback. The flag isn't reset, so a stopped server stays stopped.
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

// Each byte depends on its absolute offset alone, so pieces of any size join into the same body:
// PatternBytes(5, 3) equals the last three bytes of PatternBytes(0, 8). The product wraps at 64
// bits and its top byte is kept: offsets 0, 1 and 2 give 0x00, 0x9E and 0x3C.
std::string LoopbackHttpServer::PatternBytes(std::uint64_t offset, std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<char>(((offset + i) * 0x9E3779B97F4A7C15ull) >> 56);
    return bytes;
}

// Runs before any wait, so a test can see a request that is still stalled. The returned copy lets
// the responder read the request without the lock.
LoopbackHttpServer::Request LoopbackHttpServer::Impl::Record(const httplib::Request& request) {
    Request record;
    record.method = request.method;
    record.path = request.path;
    record.query.insert(request.params.begin(), request.params.end());
    record.headers.assign(request.headers.begin(), request.headers.end());
    record.body = request.body;
    {
        std::lock_guard lock(mutex);
        requests.push_back(record);
    }
    changed.notify_all();
    return record;
}

LoopbackHttpServer::Answer LoopbackHttpServer::Impl::AnswerOf(const httplib::Request& request, int status,
                                                              std::uint64_t bytes) {
    Answer answer{request.method, request.path, status, bytes, {}};
    answer.query.insert(request.params.begin(), request.params.end());
    return answer;
}

// The callback is copied and then called without the lock, so it may use the server's own methods,
// such as Answers.
void LoopbackHttpServer::Impl::Log(Answer answer) {
    std::function<void(const Answer&)> log;
    {
        std::lock_guard lock(mutex);
        answers.push_back(answer);
        log = onAnswer;
    }
    if (log) log(answer);
}

bool LoopbackHttpServer::Matches(std::string_view pattern, std::string_view path) {
    while (true) {
        const std::size_t patternEnd = pattern.find('/', 1);
        const std::size_t pathEnd = path.find('/', 1);
        const std::string_view want = pattern.substr(0, patternEnd);
        const std::string_view have = path.substr(0, pathEnd);
        if (want == "/*" ? have.size() < 2 || have.front() != '/' : want != have) return false;
        if (patternEnd == std::string_view::npos || pathEnd == std::string_view::npos)
            return patternEnd == std::string_view::npos && pathEnd == std::string_view::npos;
        pattern.remove_prefix(patternEnd);
        path.remove_prefix(pathEnd);
    }
}

std::optional<LoopbackHttpServer::Fault> LoopbackHttpServer::Impl::TakeFault(const std::string& path,
                                                                            const std::string& method,
                                                                            std::string& releaseKey) {
    auto take = [&method](std::deque<QueuedFault>& queue) -> std::optional<Fault> {
        for (auto queued = queue.begin(); queued != queue.end(); ++queued) {
            if (!queued->fault.method.empty() && queued->fault.method != method) continue;
            // Copied before the erase below, which would destroy it.
            Fault fault = queued->fault;
            // Testing for more than 0 first keeps an endless fault from being counted down. One
            // queued for 2 requests drops to 1, then to 0 and leaves the queue.
            if (queued->left > 0 && --queued->left == 0) queue.erase(queued);
            return fault;
        }
        return std::nullopt;
    };
    if (auto queue = faults.find(path); queue != faults.end())
        if (std::optional<Fault> fault = take(queue->second)) {
            releaseKey = path;
            return fault;
        }
    // Reached also when the path's own queue is empty or holds nothing for this method. Matching
    // patterns are tried in text order until one yields a fault.
    for (auto& [pattern, queue] : faults)
        if (pattern.find('*') != std::string::npos && Matches(pattern, path))
            if (std::optional<Fault> fault = take(queue)) {
                releaseKey = pattern;
                return fault;
            }
    return std::nullopt;
}

// Missing, Error and Empty start from a fresh plan and so drop the route's delay, stall and
// truncation too. The other kinds add to what the route set.
void LoopbackHttpServer::Impl::Apply(const Fault& fault, Plan& plan) {
    switch (fault.kind) {
        case FaultKind::Missing: plan = Plan{}; break;
        case FaultKind::Error:
            plan = Plan{};
            plan.response.status = 500;
            break;
        case FaultKind::Empty:
            plan = Plan{};
            plan.response = Response{};
            break;
        case FaultKind::Corrupt: plan.corrupt = true; break;
        case FaultKind::Truncated: plan.truncate = true; break;
        case FaultKind::Stall:
            plan.stall = true;
            plan.stallAfter = 0;
            break;
        case FaultKind::Slow:
            // A body spreads over the time; with none, the answer itself waits.
            if (plan.BodySize() > 0)
                plan.slowSeconds = fault.seconds;
            else
                plan.delaySeconds += fault.seconds;
            break;
    }
}

LoopbackHttpServer::Response LoopbackHttpServer::Impl::FromFolder(const std::optional<fs::path>& root,
                                                                  const std::string& path) const {
    Response missing{404, {}, "text/plain", {}};
    if (!root || path.empty() || path.front() != '/') return missing;
    std::optional<fs::path> file = Platform::IO::ContainedPath::Resolve(*root, std::string_view(path).substr(1));
    std::error_code error;
    // The error_code overload reports trouble without throwing. A directory isn't a regular file
    // and gives 404 as well.
    if (!file || !fs::is_regular_file(*file, error)) return missing;
    try {
        return Response{200, Platform::IO::File::ReadAllBytes(*file), ContentTypeOf(*file), {}};
    } catch (const std::exception&) {
        return Response{500, {}, "text/plain", {}};
    }
}

// The lock is held while gone runs, so gone must not take it. The release is checked first, so one
// that arrives together with a stop still counts.
bool LoopbackHttpServer::Impl::WaitForRelease(const std::string& path, std::uint64_t generation,
                                              const std::function<bool()>& gone) {
    std::unique_lock lock(mutex);
    while (true) {
        if (releases[path] > generation) return true;
        if (stopping || (gone && gone())) return false;
        changed.wait_for(lock, StallCheck);
    }
}

bool LoopbackHttpServer::Impl::Pause(double seconds, const std::function<bool()>& gone) {
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    std::unique_lock lock(mutex);
    while (std::chrono::steady_clock::now() < until) {
        if (stopping || (gone && gone())) return false;
        // Never sleeps past the end of the pause, and early wakes are harmless because the loop
        // checks the clock again.
        changed.wait_until(lock, std::min(until, std::chrono::steady_clock::now() + StallCheck));
    }
    return !stopping;
}

void LoopbackHttpServer::Impl::Handle(const httplib::Request& request, httplib::Response& response) {
    const Request recorded = Record(request);
    Plan plan;
    Responder responder;
    std::optional<Fault> fault;
    std::optional<fs::path> root;
    std::uint64_t generation = 0;
    std::string releaseKey = request.path;
    bool routed = false;
    {
        // Route, fault, folder and release count are read under one lock. If a clear could slip in
        // between taking a stall and reading the count, the request would wait for a release that
        // had already happened.
        std::lock_guard lock(mutex);
        const auto found = RouteOf(request.path);
        if (found != routes.end()) {
            const Route& route = found->second;
            routed = route.answers;
            if (routed) {
                plan.response = route.response;
                plan.patternBytes = route.patternBytes;
                responder = route.responder;
            }
            plan.delaySeconds = route.delaySeconds;
            plan.stall = route.stall;
            plan.stallAfter = route.stallAfter;
            plan.truncate = route.truncate;
        }
        fault = TakeFault(request.path, request.method, releaseKey);
        // A prefix's queue is tried last, after the path's own and the matching patterns.
        if (!fault && found != routes.end() && found->second.under)
            fault = TakeFault(found->first, request.method, releaseKey);
        root = folder;
        generation = releases[releaseKey];
    }
    // Reads the disk after the lock is dropped, so a large file doesn't hold up other requests.
    if (!routed) plan.response = FromFolder(root, request.path);
    // A stalled request reaches its route only once released; one answered by a missing, error
    // or empty fault never does, so a route that keeps data is left as it was.
    if (fault && fault->kind == FaultKind::Stall) {
        if (!WaitForRelease(releaseKey, generation, nullptr)) {
            response.status = 503;
            Log(AnswerOf(request, 503, 0));
            return;
        }
        // Once released, the request gets its ordinary answer, including the route's own delay.
        fault.reset();
    }
    const bool replaced = fault && (fault->kind == FaultKind::Missing || fault->kind == FaultKind::Error ||
                                    fault->kind == FaultKind::Empty);
    // Runs without the lock, so a responder may call the server's setters. Several threads can run
    // the same one at once, so it must guard its own data.
    if (responder && !replaced) {
        try {
            plan.response = responder(recorded);
        } catch (const std::exception& error) {
            plan.response = Response{500, error.what(), "text/plain", {}};
        }
    }
    // Has to follow the responder, which overwrites plan.response; a Slow fault also needs the
    // final body size to choose between spreading the body and delaying the answer.
    if (fault) Apply(*fault, plan);
    if (plan.delaySeconds > 0) Pause(plan.delaySeconds, nullptr);
    // A stall after some bytes isn't waited for here; SendPiece does that once the headers are
    // out.
    if (plan.stall && plan.stallAfter == 0 && !WaitForRelease(releaseKey, generation, nullptr)) {
        response.status = 503;
        Log(AnswerOf(request, 503, 0));
        return;
    }
    Send(request, std::move(plan), releaseKey, generation, response);
}

void LoopbackHttpServer::Impl::Send(const httplib::Request& request, Plan plan, const std::string& releaseKey,
                                    std::uint64_t generation, httplib::Response& response) {
    response.status = plan.response.status;
    for (const auto& [name, value] : plan.response.headers) response.set_header(name, value);
    // Streaming is needed when the body is generated, cut short or timed. A corrupt canned body
    // without any of these still goes out whole.
    const bool streamed =
        plan.patternBytes || plan.truncate || (plan.stall && plan.stallAfter > 0) || plan.slowSeconds > 0;
    if (!streamed) {
        std::string body = std::move(plan.response.body);
        // In a body of 10 bytes, index 5 has all its bits flipped, so 0x41 becomes 0xBE.
        if (plan.corrupt && !body.empty()) body[CorruptedIndex(body.size())] = Corrupted(body[CorruptedIndex(body.size())]);
        Log(AnswerOf(request, plan.response.status, request.method == "HEAD" ? 0 : body.size()));
        response.set_content(body, plan.response.contentType);
        return;
    }
    const std::size_t total = plan.BodySize();
    auto stream = std::make_shared<Stream>();
    // Rounds down: of 1001 bytes announced, 500 are sent.
    stream->sent = plan.truncate ? total / 2 : total;
    stream->released = !plan.stall;
    stream->generation = generation;
    stream->method = request.method;
    stream->path = request.path;
    stream->releaseKey = releaseKey;
    stream->query.insert(request.params.begin(), request.params.end());
    const std::string contentType = plan.response.contentType;
    const int status = plan.response.status;
    // The plan is moved away here, so the content type, status and sizes must be read before.
    stream->plan = std::move(plan);
    // Both callbacks run after Handle has returned, so they share ownership of the stream. The
    // second one logs when the transfer ends, successfully or not, with the bytes written so far.
    response.set_content_provider(
        total, contentType,
        [this, stream](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            return SendPiece(*stream, offset, length, sink);
        },
        [this, stream, status](bool) { Log({stream->method, stream->path, status, stream->bytes, stream->query}); });
}

// The library calls this with a growing offset until the announced length is reached. Returning
// false breaks the answer off.
bool LoopbackHttpServer::Impl::SendPiece(Stream& stream, std::size_t offset, std::size_t length,
                                         httplib::DataSink& sink) {
    const Plan& plan = stream.plan;
    auto gone = [&sink] { return !sink.is_writable(); };
    if (!stream.released && offset >= plan.stallAfter) {
        if (!WaitForRelease(stream.releaseKey, stream.generation, gone)) return false;
        stream.released = true;
    }
    if (offset >= stream.sent) return false;  // the rest never comes: the connection closes
    std::size_t count = std::min({length, PieceBytes, stream.sent - offset});
    // An unreleased stream gets here only with offset below stallAfter, so the subtraction can't
    // wrap. With a stall after 100 bytes, the first call sends at most 100, and the call at offset
    // 100 waits.
    if (!stream.released) count = std::min(count, plan.stallAfter - offset);
    if (plan.slowSeconds > 0) {
        const std::size_t total = plan.BodySize();
        // At least 1, because Apply sets slowSeconds only for a body that isn't empty.
        const std::size_t pieces = std::min(SlowPieces, total);
        // Rounds up so that no remainder needs an extra piece: 1001 bytes make 19 pieces of 51 and
        // one of 32. A body of 7 bytes goes out in 7 pieces.
        count = std::min(count, (total + pieces - 1) / pieces);
        if (!Pause(plan.slowSeconds / static_cast<double>(pieces), gone)) return false;
    }
    std::string piece = plan.patternBytes ? PatternBytes(offset, count) : plan.response.body.substr(offset, count);
    // The index refers to the whole body and is shifted into the piece. For 200000 bytes it is
    // 100000; in a piece starting at 65536 that is position 34464.
    const std::size_t corrupted = CorruptedIndex(plan.BodySize());
    if (plan.corrupt && corrupted >= offset && corrupted < offset + count)
        piece[corrupted - offset] = Corrupted(piece[corrupted - offset]);
    if (!sink.write(piece.data(), piece.size())) return false;
    stream.bytes += piece.size();
    return true;
}

}  // namespace Testing
