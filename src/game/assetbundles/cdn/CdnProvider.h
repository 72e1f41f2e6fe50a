#pragma once
// The content endpoints and their order for each use: endpoints meant for the player's country
// first, then by priority, ties in list order. The built-in list ("Main", "Russia") takes its base
// addresses from the deployment setting "Config/ContentEndpoints" (or SetBuiltInBaseUrl, the
// program's --content-url); the remote list "KIVO_endpoints" may replace it once at start, keeping
// only endpoints whose base address is https:// with a host or http:// to a loopback host.
// Main thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/assetbundles/cdn/CdnEndpoint.h"
#include "kivo/core/logging/DomainLogger.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {
class EndpointsRemoteConfig;
}

namespace ZuvodoRazidav::AssetBundles::Cdn {

class CdnProvider {
public:
    static constexpr std::string_view SettingsResource = "Config/ContentEndpoints";
    // Where nothing listens: the base address when no setting names one.
    static constexpr std::string_view FallbackBaseUrl = "http://127.0.0.1:9";

    CdnProvider();

    static const Kivo::Core::Logging::DomainLogger& Logger();

    // The player's country, then the built-in list.
    void Initialize();
    // The remote list in place of the current one when it has acceptable entries.
    void ApplyRemoteConfig(const RemoteConfig::Parameters::EndpointsRemoteConfig* config);
    // A new list; empty, with an error, before Initialize.
    std::vector<CdnEndpoint> GetOrderedEndpoints() const;
    static std::string GetEnvironmentRoot(const CdnEndpoint& endpoint);
    // The location's country in lower case, else the system language's.
    static std::string GetCountryCode();
    static std::string CountryCodeOfSystemLanguage();

    const std::optional<std::string>& CachedCountryCode() const { return _cachedCountryCode; }
    const std::vector<CdnEndpoint>& DefaultEndpoints() const { return _defaultEndpoints; }

    // The developer input "CDN Country Code" on AssetBundleAdmin's provider.
    static std::string Dev_ForceCountryCode();
    static void SetDev_ForceCountryCode(std::string_view value);

    // Every built-in endpoint's base address (the program's --content-url); takes effect for
    // providers made afterwards. An empty text goes back to the setting.
    static void SetBuiltInBaseUrl(std::string baseUrl);
    // The program's address forgotten (tests run many in one process).
    static void ResetForTests() { _builtInBaseUrl.clear(); }

private:
    static std::vector<CdnEndpoint> BuiltInEndpoints();

    std::vector<CdnEndpoint> _defaultEndpoints;
    std::vector<CdnEndpoint> _endpoints;
    std::optional<std::string> _cachedCountryCode;
    bool _isForced = false;

    static inline std::string _builtInBaseUrl;
};

}  // namespace ZuvodoRazidav::AssetBundles::Cdn
