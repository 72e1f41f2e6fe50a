#pragma once
// The IP-geolocation peer: a JSON web API over "/json/" whose query names the members it answers
// by a bit mask ("fields") and carries the API key ("key"). Bits: 2 "countryCode", 4 "region",
// 8192 "query" (the address asked about), 16384 "status", 32768 "message" (why it failed),
// 65536 "mobile", 131072 "proxy", 2097152 "continentCode"; the app asks 2121734 (status, country,
// region, continent and query), 131072 and 65536. A failed answer ("status" "fail") carries only
// status, message and query.
//
// Its answer is set by name (Set; the peer server's --geo-... options and "set" lines):
//   geo-country CC      the country code (default "US")
//   geo-region R        the region code (default "CA"; may be empty)
//   geo-continent C     the continent code (default "NA")
//   geo-status S        "success" (default) or "fail"
//   geo-proxy B         "true" or "false" (default): the "proxy" member
//   geo-mobile B        the same for "mobile"
//   geo-key K           the key a request must carry, else 403 (none: any key)
//
// A request without a mask that reads as a number answers 400. Thread-safe.

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "content_server/LoopbackHttpServer.h"

namespace Spyglade::Tools {

class GeolocationRoutes {
public:
    static constexpr std::string_view Path = "/json/";

    // Answers the route on the server from now on.
    void Install(Testing::LoopbackHttpServer& server);
    // Whether the name is one of this peer's settings; throws std::invalid_argument for a value it
    // cannot take.
    bool Set(std::string_view name, std::string_view value);

    Testing::LoopbackHttpServer::Response Answer(const Testing::LoopbackHttpServer::Request& request) const;

private:
    mutable std::mutex _mutex;
    std::string _country = "US";
    std::string _region = "CA";
    std::string _continent = "NA";
    bool _success = true;
    bool _proxy = false;
    bool _mobile = false;
    std::optional<std::string> _key;
};

}  // namespace Spyglade::Tools
