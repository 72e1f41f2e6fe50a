#pragma once
// The player's country and region from the device's public address. The last answer is stored with
// the moment it came; one less than 7 days old is fresh, one less than 30 days old is confident.
// Built so far: the reads of the stored answer and the fallback, and requests; the geolocation
// service itself comes with the IP geolocation. Until then a request is answered by what
// SetRequestAnswer set (after its delay in realtime; the answer is stored as the service's would
// be), and with nothing set no request starts, so the location is "US" with an empty region, not
// IP-based, not fresh and not confident. Main thread.

#include <functional>
#include <optional>
#include <string>

#include "platform/task/Routine.h"

#include "sdk/gamedata/LocationData.h"

namespace Velmo::Ostrel::GameData {

class GeoLocation {
public:
    GeoLocation() = delete;

    static constexpr const char* GEOLOCATION_LATEST_KEY = "OST.LatestConfidentGeoLocation";
    static constexpr const char* GEOLOCATION_LATEST_REGION_KEY = "OST.LatestConfidentGeoLocationRegion";
    static constexpr const char* GEOLOCATION_REFRESH_KEY = "OST.GeoLocationRefresh";

    static bool IsRequesting() { return _IsRequesting; }
    // Calls back at once when this run's location is known or the stored one is fresh; otherwise
    // starts a request unless one runs and calls back once none runs or the time-out has passed
    // (unscaled seconds), with GetLocationData().
    static void RequestCountryCodeAsync(std::function<void(const LocationData&)> callback, float timeoutSeconds);
    // What requests are answered with, and after how many seconds; none: no request starts.
    static void SetRequestAnswer(std::optional<LocationData> answer, float delaySeconds = 0);
    // The answer of this run; else the stored one when fresh (kept as this run's); else "US".
    static LocationData GetLocationData();
    static bool IsConfident();
    static bool IsFresh();
    // The stored answer, "TR" and the empty region when there is none.
    static std::string GetLastValidCountry();
    static std::string GetLastValidRegion();

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    static Platform::Routine Request(LocationData answer, float delaySeconds);
    static Platform::Routine CallBackWhenDone(std::function<void(const LocationData&)> callback, float timeoutSeconds);

    // Whether the stored answer came less than the days ago. The refresh moment is the platform's
    // 64-bit date value in decimal text; one that cannot be read counts as the earliest date.
    static bool RefreshedWithin(int days);

    static inline LocationData _SessionLocation;
    static inline bool _IsRequesting = false;
    static inline std::optional<LocationData> _requestAnswer;
    static inline float _requestDelay = 0;
};

}  // namespace Velmo::Ostrel::GameData
