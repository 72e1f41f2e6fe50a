#include "sdk/gamedata/GeoLocation.h"

#include <cstdint>
#include <exception>

#include "platform/lang/DateTime.h"
#include "platform/lang/IntegerParse.h"
#include "platform/storage/PlayerPrefs.h"

namespace Velmo::Ostrel::GameData {

namespace {
using Platform::DateTime;
using Platform::PlayerPrefs;

const LocationData Fallback{"US", std::nullopt, "", false};
}  // namespace

LocationData GeoLocation::GetLocationData() {
    if (_SessionLocation.IsIPBased) return _SessionLocation;
    if (!IsFresh()) return Fallback;
    _SessionLocation = {GetLastValidCountry(), std::nullopt, GetLastValidRegion(), true};
    return _SessionLocation;
}

bool GeoLocation::IsConfident() { return RefreshedWithin(30); }
bool GeoLocation::IsFresh() { return RefreshedWithin(7); }

std::string GeoLocation::GetLastValidCountry() { return PlayerPrefs::GetString(GEOLOCATION_LATEST_KEY, "TR"); }
std::string GeoLocation::GetLastValidRegion() { return PlayerPrefs::GetString(GEOLOCATION_LATEST_REGION_KEY, ""); }

bool GeoLocation::RefreshedWithin(int days) {
    std::int64_t refresh = 0;
    try {
        refresh = DateTime::FromBinary(
                      Platform::IntegerParse::ParseInt64(PlayerPrefs::GetString(GEOLOCATION_REFRESH_KEY, "0")))
                      .Ticks();
    } catch (const std::exception&) {
        return false;
    }
    // The stored moment is a local time; so is now.
    return refresh + days * DateTime::TicksPerDay > DateTime::Now().Ticks();
}

}  // namespace Velmo::Ostrel::GameData
