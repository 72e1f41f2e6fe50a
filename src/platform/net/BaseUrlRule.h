#pragma once
// Which base addresses of outside services a request may go to: https:// with a host, or http:// to
// a loopback host (127.x.x.x, localhost, [::1]), optionally with a port, and nothing after the
// host (no user part, path, query or fragment). Any other address could send what a request
// carries (a key, a player's id) in the clear or to a place nobody configured.

#include <string_view>

namespace Platform {

class BaseUrlRule {
public:
    BaseUrlRule() = delete;

    static bool IsAcceptable(std::string_view baseUrl);
    // A page of such a service (a payment page it names): a base address by the same rule, then
    // nothing or a path, query or fragment ("/", "?" or "#" and what follows).
    static bool IsAcceptablePage(std::string_view url);
};

}  // namespace Platform
