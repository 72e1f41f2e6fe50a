#pragma once
// The player's country, continent and region from the device's public address, asked of the IP
// geolocation peer (platform/net/PeerEndpoints.h: "geolocation", a JSON web API): a GET of its
// base address + "/json/?fields=2121734&key=" + the API key. The last successful answer is stored
// ("OST.LatestConfidentGeoLocation", "...Region" and the moment, "OST.GeoLocationRefresh", as the
// platform's 64-bit local date value in decimal text); one less than 7 days old is fresh and used
// without asking again, one less than 30 days old is confident. Without a fresh answer the
// location is "US" (not IP-based).
//
// One request runs at a time: it waits for the network without limit, asks, and stores a "success"
// answer as this run's location (with its continent) and the stored one; another status changes
// nothing, an answer that cannot be read (a failed request, no JSON, a member missing) logs
// "Failed to get geolocation" under "CLOUD". The request gives up after 30 s (a failed answer),
// so a service that never answers does not keep IsRequesting set; callers still wait at most
// their own time-out. On the Arcade store nothing is asked: the location is "US", stored as if
// answered.
//
// Safe forms: the key comes from the peers' keys file, never from the build, and must hold only
// letters and digits; the base address must be https:// with a host or http:// to a loopback host.
// Otherwise the request is refused with an error under "CLOUD" and nothing is sent. The request's
// address is never logged.
//
// Main thread; the routines run on the SDK's routine manager, one step a frame.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/task/Routine.h"
#include "sdk/gamedata/LocationData.h"

namespace Velmo::Ostrel::GameData {

class GeoLocation {
public:
    using Callback = std::function<void(const LocationData&)>;
    using FlagCallback = std::function<void(bool)>;

    GeoLocation() = delete;

    static constexpr const char* GEOLOCATION_LATEST_KEY = "OST.LatestConfidentGeoLocation";
    static constexpr const char* GEOLOCATION_LATEST_REGION_KEY = "OST.LatestConfidentGeoLocationRegion";
    static constexpr const char* GEOLOCATION_REFRESH_KEY = "OST.GeoLocationRefresh";
    static constexpr const char* MOBILE_DATA_FIELD_ID = "65536";
    static constexpr const char* PROXY_DATA_FIELD_ID = "131072";
    static constexpr const char* LOCATION_FIELDS = "2121734";
    // The peer's name in the endpoint setting and the keys file.
    static constexpr std::string_view PEER = "geolocation";
    static constexpr int RequestTimeoutSeconds = 30;

    static bool IsRequesting() { return _IsRequesting; }
    // A request runs: the callback (if any) waits for it, at most timeoutSeconds of unscaled time.
    // This run's location known: the callback hears it at once. No fresh stored answer: a request
    // starts and the callback waits for it. Else the stored answer becomes this run's location and
    // the callback hears it at once. Immediate calls are isolated; a waiting one is called directly.
    static void RequestCountryCodeAsync(Callback callback, float timeoutSeconds = 4);
    // This run's location; else the stored one when fresh (kept as this run's); else "US".
    static LocationData GetLocationData();
    static bool IsConfident();
    static bool IsFresh();
    // The stored answer, "TR" and the empty region when there is none.
    static std::string GetLastValidCountry();
    static std::string GetLastValidRegion();

    // Whether the device's address is a proxy / a mobile network, as the peer says; false when it
    // cannot be asked. Callers while one such request runs share its answer.
    static void IsUsingProxyAsync(FlagCallback callback);
    static void IsUsingMobileDataAsync(FlagCallback callback);

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

private:
    // One kind of flag request: its mask and member, whether it runs (_IsRequestingProxy,
    // _IsRequestingMobileData) and the callbacks waiting for it (_ProxyRequestAction, ...).
    struct FlagRequest {
        const char* fields;
        const char* member;
        bool requesting = false;
        std::vector<FlagCallback> pending;
    };

    static Platform::Routine Request();
    static Platform::Routine InvokeCallback(Callback callback, float timeoutSeconds);
    static Platform::Routine RequestFlag(FlagRequest& request);
    static void AskFlag(FlagRequest& request, FlagCallback callback);
    // The peer's address for the fields, or the empty text when it must not be asked (logged).
    static std::string FieldsUrl(std::string_view fields);
    static void AddGeoLocation(const std::string& country, const std::string& region);
    static void SetLastRefreshTime();
    // Whether the stored answer came less than the days ago; an unreadable moment counts as the
    // earliest date.
    static bool RefreshedWithin(int days);

    static inline LocationData _SessionLocation;
    static inline bool _IsRequesting = false;
    static FlagRequest _proxyRequest;
    static FlagRequest _mobileDataRequest;
};

}  // namespace Velmo::Ostrel::GameData
