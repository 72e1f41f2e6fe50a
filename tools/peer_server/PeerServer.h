#pragma once
// The loopback server of the app's own server peers (platform/net/PeerEndpoints.h), for tests and
// for trying the program by hand: one HTTP server on 127.0.0.1 (the content server's,
// content_server/LoopbackHttpServer.h) with a route set per peer. Peers so far: "geolocation"
// (GeolocationRoutes.h), "cloud" (CloudRoutes.h, the SDK's REST store for cloud save),
// "games-cloud" (GamesCloudRoutes.h, behind the simulated device's games manager), "payments", the
// REST payment service (PaymentRoutes.h), "time", network time over UDP on the same port number
// (TimeRoute.h), "reports" with "uploads", the diagnostic reports (ReportRoutes.h), and
// "connectivity", the reachability check's address ConnectivityPath (200 to GET and HEAD). What the
// cloud peers store is kept in memory, or with a state folder in its files, so a restarted server
// keeps it.
//
// Commands, one line each (Apply; the program's standard input, and the body of a request
// "POST /_peer/control", answered 200 "ok" or 400 with the reason):
//
//   fault [METHOD] PATH KIND [SECONDS] [COUNT]
//                                       a fault for the path's next COUNT requests (every request
//                                       when left out; of that METHOD only when one is named), as
//                                       the content server plays them: missing, error, corrupt,
//                                       truncated, slow, stall, empty; a "*" segment of PATH
//                                       stands for any one ("PUT /*/items/* stall 1"), and the
//                                       path "/v3/payments/" plays for every payment query
//   clear PATH                          drops the path's faults, lets its stalled answers go on
//   set NAME [VALUE]                    a setting of a peer's answer, named as the program's
//                                       option without "--" ("set geo-country DE"); "set bundles
//                                       DIR" serves the SDK's content bundles, the folder's
//                                       "android/..." files and their ".manifest" files beside
//                                       them (make_content writes a sample)
//   quit                                stops the program (Apply refuses it)
//
// Every answer is logged by AnswerLine: method, path with its query (the value of "key" masked),
// status and the body's bytes sent; no header, so no credentials; keys given by "set" are
// echoed masked. Thread-safe.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "content_server/LoopbackHttpServer.h"
#include "peer_server/CloudRoutes.h"
#include "peer_server/GamesCloudRoutes.h"
#include "peer_server/GeolocationRoutes.h"
#include "peer_server/PaymentRoutes.h"
#include "peer_server/TimeRoute.h"
#include "peer_server/ReportRoutes.h"

namespace Spyglade::Tools {

class PeerServer {
public:
    static constexpr std::string_view ControlPath = "/_peer/control";
    static constexpr std::string_view ConnectivityPath = "/connectivity";

    // Listens on the port, an ephemeral one for 0; throws std::runtime_error when it cannot, or
    // when the state folder cannot be made.
    explicit PeerServer(int port = 0, const std::optional<std::filesystem::path>& stateFolder = std::nullopt);

    Testing::LoopbackHttpServer& Http() { return _http; }
    const ReportRoutes& Reports() const { return _reports; }
    const Testing::LoopbackHttpServer& Http() const { return _http; }
    TimeRoute& Time() { return _time; }
    int Port() const { return _http.Port(); }
    // "http://127.0.0.1:<port>": the base address of every peer.
    std::string BaseUrl() const { return _http.Url(""); }

    // A "set" setting; throws std::invalid_argument for a name no peer has or a value it refuses.
    void Set(std::string_view name, std::string_view value);
    // One command line; throws std::invalid_argument saying what is wrong, also for "quit".
    void Apply(std::string_view line);

    // "GET /json/?fields=2121734&key=*** 200 113"
    static std::string AnswerLine(const Testing::LoopbackHttpServer::Answer& answer);
    // The line with the value of a "set ...-key" (geo-key, cloud-key, shop-key) masked, for
    // echoing it.
    static std::string Masked(std::string_view line);

private:
    Testing::LoopbackHttpServer::Response Control(const Testing::LoopbackHttpServer::Request& request);

    Testing::LoopbackHttpServer _http;
    GeolocationRoutes _geolocation;
    CloudRoutes _cloud;
    GamesCloudRoutes _gamesCloud;
    PaymentRoutes _payments;
    TimeRoute _time;
    ReportRoutes _reports;
};

}  // namespace Spyglade::Tools
