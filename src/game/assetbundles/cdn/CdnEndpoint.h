#pragma once
// One content endpoint: a web server holding the content tree under its base address.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZuvodoRazidav::AssetBundles::Cdn {

class CdnEndpoint {
public:
    CdnEndpoint(std::string name, std::string baseUrl, int priority,
                std::optional<std::vector<std::string>> supportedCountries)
        : _name(std::move(name)), _baseUrl(std::move(baseUrl)), _priority(priority),
          _supportedCountries(std::move(supportedCountries)) {}

    const std::string& Name() const { return _name; }
    // Scheme and host, without a trailing "/".
    const std::string& BaseUrl() const { return _baseUrl; }
    // Lower first.
    int Priority() const { return _priority; }
    const std::optional<std::vector<std::string>>& SupportedCountries() const { return _supportedCountries; }

    // Whether the endpoint is meant for the country (ignoring case); never for none.
    bool SupportsCountry(const std::optional<std::string>& countryCode) const;

    // Whether a base address may be used: https:// with a host, or http:// to a loopback host
    // (127.0.0.1, localhost, [::1]), optionally with a port, and nothing after the host.
    static bool IsAcceptableBaseUrl(std::string_view baseUrl);

private:
    std::string _name;
    std::string _baseUrl;
    int _priority;
    std::optional<std::vector<std::string>> _supportedCountries;
};

}  // namespace ZuvodoRazidav::AssetBundles::Cdn
