#pragma once
// The player's country and region from the device's public address. The last answer is stored with
// the moment it came; one less than 7 days old is fresh, one less than 30 days old is confident.
// Built so far: the reads of the stored answer and the fallback; the request to the geolocation
// service comes with the IP geolocation, so nothing asks yet and, without a stored answer, the
// location is "US" with an empty region, not IP-based and not confident. Main thread.

#include <string>

#include "sdk/gamedata/LocationData.h"

namespace Velmo::Ostrel::GameData {

class GeoLocation {
public:
    GeoLocation() = delete;

    static constexpr const char* GEOLOCATION_LATEST_KEY = "OST.LatestConfidentGeoLocation";
    static constexpr const char* GEOLOCATION_LATEST_REGION_KEY = "OST.LatestConfidentGeoLocationRegion";
    static constexpr const char* GEOLOCATION_REFRESH_KEY = "OST.GeoLocationRefresh";

    static bool IsRequesting() { return _IsRequesting; }
    // The answer of this run; else the stored one when fresh (kept as this run's); else "US".
    static LocationData GetLocationData();
    static bool IsConfident();
    static bool IsFresh();
    // The stored answer, "TR" and the empty region when there is none.
    static std::string GetLastValidCountry();
    static std::string GetLastValidRegion();

private:
    // Whether the stored answer came less than the days ago. The refresh moment is the platform's
    // 64-bit date value in decimal text; one that cannot be read counts as the earliest date.
    static bool RefreshedWithin(int days);

    static inline LocationData _SessionLocation;
    static inline bool _IsRequesting = false;
};

}  // namespace Velmo::Ostrel::GameData
