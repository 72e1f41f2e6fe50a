#pragma once
// What the content server is told while it runs (its standard input) or at start (--fault):
//
//   fault [METHOD] PATH KIND [SECONDS] [COUNT]
//                                       plays a fault for the path's next COUNT requests (every
//                                       request when COUNT is left out), after those queued before;
//                                       with a METHOD (GET, HEAD, PUT, POST, DELETE) only for
//                                       requests of that method
//   clear PATH                          drops the path's faults and lets its stalled answers go on
//   quit                                stops the server
//
// KIND is missing (404), error (500), corrupt (one byte changed, same length), truncated (half the
// body, then the connection closes), slow (the body spread over SECONDS), stall (no answer until
// the client gives up or the path is cleared) or empty (200 without body); only slow takes
// SECONDS. PATH is the request's path ("/bundles_v2/prod/manifests/1_0_0.json"), where a segment "*"
// stands for any one segment ("/games-cloud/*/OST.VelmoID").

#include <cstddef>
#include <string>
#include <string_view>

#include "content_server/LoopbackHttpServer.h"

namespace Spyglade::Tools {

struct ContentCommand {
    enum class Kind { Fault, Clear, Quit };

    Kind kind = Kind::Quit;
    std::string path;
    Testing::LoopbackHttpServer::Fault fault;
    // 0: every request.
    std::size_t requests = 0;

    // A line of the forms above. Throws std::invalid_argument saying what is wrong.
    static ContentCommand Parse(std::string_view line);
    // The words after "fault" ("[METHOD] PATH KIND [SECONDS] [COUNT]"), as --fault takes them.
    static ContentCommand ParseFault(std::string_view words);

    // Does it; a quit does nothing here (the program ends).
    void ApplyTo(Testing::LoopbackHttpServer& server) const;
};

}  // namespace Spyglade::Tools
