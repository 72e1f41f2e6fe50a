/*
 * Turns a result into its enumerator's spelling; the switch has no default, so a number outside
 * the enumeration, such as 7, comes out as "Unknown".
 */
#include "platform/net/WebRequestResult.h"

namespace Platform {

const char* WebRequestResultName(WebRequestResult result) {
    switch (result) {
        case WebRequestResult::InProgress: return "InProgress";
        case WebRequestResult::Success: return "Success";
        case WebRequestResult::ConnectionError: return "ConnectionError";
        case WebRequestResult::ProtocolError: return "ProtocolError";
        case WebRequestResult::DataProcessingError: return "DataProcessingError";
    }
    return "Unknown";
}

}  // namespace Platform
