/*
 * Matches an endpoint's country list against a country code and leaves the test of a base address
 * to the platform's rule.
 */
#include "game/assetbundles/cdn/CdnEndpoint.h"

#include <algorithm>

#include "platform/lang/AsciiText.h"
#include "platform/net/BaseUrlRule.h"

namespace ZuvodoRazidav::AssetBundles::Cdn {

bool CdnEndpoint::SupportsCountry(const std::optional<std::string>& countryCode) const {
    // An endpoint without a list, or with an empty one, matches no country, so GetOrderedEndpoints
    // ranks it behind matching ones.
    if (!countryCode || !_supportedCountries || _supportedCountries->empty()) return false;
    return std::any_of(_supportedCountries->begin(), _supportedCountries->end(), [&](const std::string& country) {
        return Platform::AsciiText::EqualsIgnoringCase(country, *countryCode);
    });
}

bool CdnEndpoint::IsAcceptableBaseUrl(std::string_view baseUrl) { return Platform::BaseUrlRule::IsAcceptable(baseUrl); }

}  // namespace ZuvodoRazidav::AssetBundles::Cdn
