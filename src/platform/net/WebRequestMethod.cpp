/*
 * Maps each request method to its upper-case HTTP name; a value outside the enumeration reads as
 * "GET".
 */
#include "platform/net/WebRequestMethod.h"

namespace Platform {

const char* WebRequestMethodName(WebRequestMethod method) {
    switch (method) {
        case WebRequestMethod::Get: return "GET";
        case WebRequestMethod::Head: return "HEAD";
        case WebRequestMethod::Put: return "PUT";
        case WebRequestMethod::Post: return "POST";
    }
    return "GET";
}

}  // namespace Platform
