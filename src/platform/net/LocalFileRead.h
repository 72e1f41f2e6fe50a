#pragma once
// Serves a request for a packaged path or a file: URL: runs on a thread-pool worker, reads the file
// in pieces into the request's download handler (or lets a bundle handler open it), and stops at
// the next piece once the request has ended. GET and HEAD only; a file that is not there, is not a
// regular file (a folder, a pipe, a device: opened without waiting, then refused), or that a
// packaged path may not reach, is a connection error with NotFoundText.

#include <string_view>

#include "platform/net/RequestTarget.h"
#include "platform/net/WebRequestState.h"

namespace Platform::Detail {

class LocalFileRead {
public:
    static constexpr std::string_view NotFoundText = "Cannot connect to destination host: file not found";
    static constexpr std::string_view MethodText = "Only GET and HEAD requests read local files";

    static void Run(WebRequestState& state, const RequestTarget& target);
};

}  // namespace Platform::Detail
