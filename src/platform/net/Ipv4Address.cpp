/*
 * Converts between dotted text and four bytes kept in the order they are written, with inet_pton
 * judging the text.
 */
#include "platform/net/Ipv4Address.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <cstring>

namespace Platform {

std::optional<Ipv4Address> Ipv4Address::TryParse(std::string_view text) {
    const std::string copy(text);
    in_addr parsed{};
    // A zero byte inside the text would end the C string early and hide what follows, so differing
    // lengths are refused.
    if (copy.size() != std::strlen(copy.c_str()) || ::inet_pton(AF_INET, copy.c_str(), &parsed) != 1) return std::nullopt;
    Ipv4Address address;
    std::memcpy(address.bytes.data(), &parsed.s_addr, 4);
    return address;
}

std::string Ipv4Address::ToString() const { return fmt::format("{}.{}.{}.{}", bytes[0], bytes[1], bytes[2], bytes[3]); }

}  // namespace Platform
