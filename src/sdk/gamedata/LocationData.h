#pragma once
// One location of the player: a two-letter country code (upper case), the continent code when the
// service gave one in this run, the region (empty when none) and whether it comes from a service
// answer (of this run, or a fresh stored one) rather than the fallback.

#include <optional>
#include <string>

namespace Velmo::Ostrel::GameData {

struct LocationData {
    std::string CountryCode;
    std::optional<std::string> ContinentCode;
    std::string Region;
    bool IsIPBased = false;

    bool operator==(const LocationData&) const = default;
};

}  // namespace Velmo::Ostrel::GameData
