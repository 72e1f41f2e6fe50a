#pragma once
// Where the app's own server peers are (IP geolocation, the cloud-save REST store "cloud", the
// device's games cloud "games-cloud", the REST payment service "payments", the report endpoint
// "reports" and the upload endpoint "uploads"; network time and the reachability check use the
// same setting): a base address per peer in the deployment setting
// "Config/PeerEndpoints" ({"geolocation": "https://geo.example.com"}), shipped as a loopback port
// where nothing listens. SetBaseUrl (the program's --peer-url) points every peer at one address in
// its place. A setting that is missing, cannot be read or names no address for the peer gives the
// fallback; an unreadable one is reported on the console.
//
// A peer spoken to by host rather than by URL (network time, "time") has a list of "host" or
// "host:port" texts there ({"time": ["127.0.0.1:9"]}); with SetBaseUrl it is the one host and port
// of that address, or none when BaseUrlRule refuses the address.
//
// Keys never ship: they come from the untracked resource "Config/PeerEndpoints.keys.json" beside
// the setting ({"geolocation": "KEY"}), as the SDK's keys file does; none there gives the empty
// key. That file's text is never logged: one that cannot be read is reported by its name only.
//
// Both are read anew at each call. Callable from any thread while an engine runs.

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class PeerEndpoints {
public:
    PeerEndpoints() = delete;

    static constexpr std::string_view SettingsResource = "Config/PeerEndpoints";
    static constexpr std::string_view KeysResource = "Config/PeerEndpoints.keys.json";
    static constexpr std::string_view FallbackBaseUrl = "http://127.0.0.1:9";

    // The peer's base address, without a trailing "/".
    static std::string BaseUrl(std::string_view peer);
    static std::string Key(std::string_view peer);
    // The peer's "host" or "host:port" texts, in order; the fallback's host and port when the
    // setting names none.
    static std::vector<std::string> Hosts(std::string_view peer);

    // A peer spoken to at several full addresses (the reachability check's "connectivity"): the
    // setting's list of addresses, in order; with SetBaseUrl the one address base + "/" + peer.
    // Empty when the setting names none.
    static std::vector<std::string> Urls(std::string_view peer);

    // Every peer's base address from now on; the empty text goes back to the setting.
    static void SetBaseUrl(std::string baseUrl);
    // The program's address forgotten (tests run many in one process).
    static void ResetForTests() { SetBaseUrl({}); }
};

}  // namespace Platform
