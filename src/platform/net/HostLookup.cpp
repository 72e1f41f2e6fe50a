/*
 * Asks getaddrinfo for addresses of every family and walks the list for the first IPv4 entry,
 * which lets a host with only IPv6 addresses be told apart from an unknown one.
 */
#include "platform/net/HostLookup.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace Platform {

std::optional<Ipv4Address> HostLookup::FirstIPv4(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // One socket type keeps the resolver from listing an address once per type.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const int status = ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (status != 0) throw std::runtime_error(status == EAI_SYSTEM ? std::strerror(errno) : ::gai_strerror(status));
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> list(found, &::freeaddrinfo);
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET || !entry->ai_addr) continue;
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
        Ipv4Address result;
        // s_addr is in network byte order, so bytes[0] is the first number of the dotted form.
        std::memcpy(result.bytes.data(), &address->sin_addr.s_addr, 4);
        return result;
    }
    return std::nullopt;
}

}  // namespace Platform
