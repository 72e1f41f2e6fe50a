#pragma once
// The outcome of one of the SDK's web requests, as the platform's request reports it (the member of
// the same value; a value outside 0 to 5 is UnknownError).

#include <string>

#include "platform/net/WebRequestResult.h"

namespace Velmo::Ostrel::Tools {

enum class RequestResult { InProgress = 0, Success = 1, ConnectionError = 2, ProtocolError = 3, DataProcessingError = 4, UnknownError = 5 };

inline RequestResult ToRequestResult(Platform::WebRequestResult result) {
    const int value = static_cast<int>(result);
    return value >= 0 && value <= 5 ? static_cast<RequestResult>(value) : RequestResult::UnknownError;
}

inline std::string RequestResultName(RequestResult result) {
    switch (result) {
        case RequestResult::InProgress: return "InProgress";
        case RequestResult::Success: return "Success";
        case RequestResult::ConnectionError: return "ConnectionError";
        case RequestResult::ProtocolError: return "ProtocolError";
        case RequestResult::DataProcessingError: return "DataProcessingError";
        case RequestResult::UnknownError: break;
    }
    return "UnknownError";
}

}  // namespace Velmo::Ostrel::Tools
