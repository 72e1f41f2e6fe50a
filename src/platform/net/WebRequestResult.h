#pragma once
// How a web request ended. The numbers are the ones stored and reported elsewhere; keep them.

namespace Platform {

enum class WebRequestResult {
    // Not sent yet, or still running.
    InProgress = 0,
    Success = 1,
    // No answer: the host could not be resolved or reached, the connection broke, the request
    // timed out or was aborted, the device is offline, or a local file is not there.
    ConnectionError = 2,
    // The server answered with an HTTP status of 400 or more (the response code says which).
    ProtocolError = 3,
    // The answer arrived but could not be kept: the target file could not be written, or a bundle
    // request's bytes are not a bundle.
    DataProcessingError = 4,
};

const char* WebRequestResultName(WebRequestResult result);

}  // namespace Platform
