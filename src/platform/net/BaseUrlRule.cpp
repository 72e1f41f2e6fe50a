#include "platform/net/BaseUrlRule.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/lang/AsciiText.h"

namespace Platform {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// A host name of letters, digits, dots and hyphens, or a bracketed IPv6 address, then an optional
// ":port"; nothing else.
bool IsPlainAuthority(std::string_view authority, std::string& host) {
    if (authority.empty()) return false;
    std::string_view rest = authority;
    // An IPv6 host contains colons itself, so its end is found by the bracket: "[::1]:8080" gives
    // the host "[::1]" and leaves ":8080".
    if (rest.front() == '[') {
        const auto close = rest.find(']');
        if (close == std::string_view::npos) return false;
        host = std::string(rest.substr(0, close + 1));
        rest.remove_prefix(close + 1);
    } else {
        const auto colon = rest.find(':');
        host = std::string(rest.substr(0, colon));
        if (host.empty()) return false;
        for (char c : host)
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')) return false;
        rest.remove_prefix(host.size());
    }
    if (rest.empty()) return true;
    // The size includes the colon, so a port has one to five digits; a bare ":" is refused.
    if (rest.front() != ':' || rest.size() < 2 || rest.size() > 6) return false;
    return std::all_of(rest.begin() + 1, rest.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsLoopbackHost(const std::string& host) {
    const std::string lower = AsciiText::ToLower(host);
    if (lower == "localhost" || lower == "[::1]") return true;
    // The digits-and-dots test keeps a name such as "127.example.com" from passing as loopback.
    return StartsWith(lower, "127.") &&
           std::all_of(lower.begin(), lower.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

}  // namespace

bool BaseUrlRule::IsAcceptable(std::string_view baseUrl) {
    std::string host;
    if (StartsWith(baseUrl, "https://")) return IsPlainAuthority(baseUrl.substr(8), host);
    if (StartsWith(baseUrl, "http://")) return IsPlainAuthority(baseUrl.substr(7), host) && IsLoopbackHost(host);
    return false;
}

bool BaseUrlRule::IsAcceptablePage(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return false;
    const std::size_t end = url.find_first_of("/?#", scheme + 3);
    return IsAcceptable(url.substr(0, end));
}

}  // namespace Platform
