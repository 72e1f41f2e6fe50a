/*
 * Keeps a list of content servers and hands out copies of it sorted for the player's country. The
 * constructor builds the default list, Initialize makes it current and determines the country, and
 * ApplyRemoteConfig may then put a remote list in its place. GetOrderedEndpoints sorts afresh at
 * each call, so a country changed through the developer input counts from the next call on,
 * without touching the list.
 */
#include "game/assetbundles/cdn/CdnProvider.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "game/assetbundles/AssetBundleAdmin.h"
#include "game/assetbundles/BundlePaths.h"
#include "game/remoteconfig/RemoteConfigUtilities.h"
#include "game/remoteconfig/parameters/EndpointsRemoteConfig.h"
#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "platform/app/Application.h"
#include "platform/lang/AsciiText.h"
#include "platform/resources/Resources.h"
#include "sdk/gamedata/GeoLocation.h"

namespace ZuvodoRazidav::AssetBundles::Cdn {

using Platform::SystemLanguage;

const Kivo::Core::Logging::DomainLogger& CdnProvider::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("CdnProvider", Platform::Color{0.4f, 0.9f, 0.6f, 1.0f});
    return logger;
}

// The current list stays empty until Initialize, which is how GetOrderedEndpoints recognises a
// provider that is not ready.
CdnProvider::CdnProvider() : _defaultEndpoints(BuiltInEndpoints()) {}

// Trailing slashes are cut because GetEnvironmentRoot adds its own: "a//" becomes "a". A text of
// nothing but slashes ends up empty and so selects the setting again.
void CdnProvider::SetBuiltInBaseUrl(std::string baseUrl) {
    while (!baseUrl.empty() && baseUrl.back() == '/') baseUrl.pop_back();
    _builtInBaseUrl = std::move(baseUrl);
}

namespace {
// The deployment setting's base address of one endpoint; the fallback when it names none.
std::string DeployedBaseUrl(const nlohmann::json& settings, const char* member) {
    auto found = settings.find(member);
    // The type test must come before get_ref, which throws for a value that is no string. A
    // number, a null or an empty text thus leads to the fallback, not to an exception.
    if (found != settings.end() && found->is_string() && !found->get_ref<const std::string&>().empty())
        return found->get<std::string>();
    return std::string(CdnProvider::FallbackBaseUrl);
}
}  // namespace

std::vector<CdnEndpoint> CdnProvider::BuiltInEndpoints() {
    std::string main = _builtInBaseUrl, russia = _builtInBaseUrl;
    // An address set by the program serves both endpoints, and the setting is then not read at
    // all.
    if (_builtInBaseUrl.empty()) {
        nlohmann::json settings = nlohmann::json::object();
        try {
            // When no text is found, or parsing throws, settings stays the empty object and both
            // endpoints get the fallback address.
            if (auto text = Platform::Resources::LoadText(SettingsResource)) settings = nlohmann::json::parse(*text);
        } catch (const std::exception& e) {
            Logger().Error(fmt::format("Cannot read the content endpoint setting {0}: {1}", SettingsResource, e.what()));
        }
        // Valid JSON may still be an array or a number; it then counts as a setting that names
        // nothing.
        if (!settings.is_object()) settings = nlohmann::json::object();
        main = DeployedBaseUrl(settings, "MainBaseUrl");
        russia = DeployedBaseUrl(settings, "RussiaBaseUrl");
    }
    return {CdnEndpoint("Main", main, 0, std::nullopt), CdnEndpoint("Russia", russia, 1, std::vector<std::string>{"ru"})};
}

void CdnProvider::Initialize() {
    _cachedCountryCode = GetCountryCode();
    // Overwrites a remote list applied earlier, so ApplyRemoteConfig has to come after this call.
    _endpoints = _defaultEndpoints;
    Logger().Info(fmt::format("Initialized with {0} CDN endpoints, country code: {1}", _endpoints.size(),
                              _cachedCountryCode.value_or("")));
}

void CdnProvider::ApplyRemoteConfig(const RemoteConfig::Parameters::EndpointsRemoteConfig* config) {
    std::vector<CdnEndpoint> remote;
    if (config && config->Cdn) {
        for (const auto& entry : *config->Cdn) {
            const std::string baseUrl = entry.BaseUrl.value_or("");
            // Entries are judged one by one: an unacceptable or absent address costs only its own
            // entry, and the others are still used.
            if (!CdnEndpoint::IsAcceptableBaseUrl(baseUrl)) {
                Logger().Error(fmt::format("Remote CDN endpoint '{0}' dropped: its base address '{1}' is neither "
                                           "https:// with a host nor http:// to a loopback host",
                                           entry.Name.value_or(""), baseUrl));
                continue;
            }
            remote.emplace_back(entry.Name.value_or(""), baseUrl, entry.Priority, entry.SupportedCountries);
        }
    }
    // A null config, one without a list and one whose entries were all dropped end here alike,
    // with the current list untouched.
    if (remote.empty()) {
        Logger().Info("No remote CDN endpoints configured, using defaults");
        return;
    }
    _endpoints = std::move(remote);
    Logger().Info(fmt::format("Applied {0} CDN endpoints from remote config", _endpoints.size()));
}

std::vector<CdnEndpoint> CdnProvider::GetOrderedEndpoints() const {
    if (_endpoints.empty()) {
        Logger().Error("CdnProvider not initialized, call Initialize() first");
        return {};
    }
    // The sort works on a copy, so the stored list keeps its original order, which decides ties
    // under whatever country is set later.
    std::vector<CdnEndpoint> ordered = _endpoints;
    // A country match outweighs priority. With the built-in list, "ru" matches only Russia, giving
    // Russia, Main although their priorities are 1 and 0; "de" matches neither, so priority gives
    // Main, Russia. Equal endpoints keep their list order only because the sort is stable.
    std::stable_sort(ordered.begin(), ordered.end(), [this](const CdnEndpoint& a, const CdnEndpoint& b) {
        const bool aFirst = a.SupportsCountry(_cachedCountryCode), bFirst = b.SupportsCountry(_cachedCountryCode);
        if (aFirst != bFirst) return aFirst;
        return a.Priority() < b.Priority();
    });
    return ordered;
}

// For a base address B the result is B/bundles_v2/prod, without a trailing slash.
std::string CdnProvider::GetEnvironmentRoot(const CdnEndpoint& endpoint) {
    return endpoint.BaseUrl() + "/" + std::string(BundlePaths::ROOT) + "/" + std::string(BundlePaths::ENVIRONMENT_FOLDER);
}

std::string CdnProvider::GetCountryCode() {
    try {
        const std::string code = Velmo::Ostrel::GameData::GeoLocation::GetLocationData().CountryCode;
        // Thrown into the catch below, so that an empty code and a failed lookup both fall back to
        // the system language.
        if (code.empty()) throw std::runtime_error("no country code");
        return Platform::AsciiText::ToLower(code);
    } catch (const std::exception&) {
        return CountryCodeOfSystemLanguage();
    }
}

// Only a guess, since a language is not tied to one country: Portuguese gives "pt" wherever the
// player is. Languages without a case, English among them, give "us".
std::string CdnProvider::CountryCodeOfSystemLanguage() {
    switch (Platform::Application::SystemLanguage()) {
        case SystemLanguage::Arabic: return "sa";
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return "cn";
        case SystemLanguage::ChineseTraditional: return "tw";
        case SystemLanguage::Dutch: return "nl";
        case SystemLanguage::French: return "fr";
        case SystemLanguage::German: return "de";
        case SystemLanguage::Italian: return "it";
        case SystemLanguage::Japanese: return "jp";
        case SystemLanguage::Korean: return "kr";
        case SystemLanguage::Polish: return "pl";
        case SystemLanguage::Portuguese: return "pt";
        case SystemLanguage::Russian: return "ru";
        case SystemLanguage::Spanish: return "es";
        case SystemLanguage::Turkish: return "tr";
        default: return "us";
    }
}

// The text shown for the input, such as "de (forced)" after an override; a country not yet
// determined shows as empty.
std::string CdnProvider::Dev_ForceCountryCode() {
    const CdnProvider& provider = AssetBundleAdmin::CdnProvider();
    return provider._cachedCountryCode.value_or("") + (provider._isForced ? " (forced)" : "");
}

// Input is lower-cased to match detected codes, so "DE" forces "de". Text that is empty after
// trimming lifts the override and runs the detection again. The code is not checked against known
// countries: one that no endpoint lists simply leaves the order to priority.
void CdnProvider::SetDev_ForceCountryCode(std::string_view value) {
    CdnProvider& provider = AssetBundleAdmin::CdnProvider();
    const std::string code = Platform::AsciiText::ToLower(RemoteConfig::RemoteConfigUtilities::Trim(value));
    if (code.empty()) {
        provider._isForced = false;
        provider._cachedCountryCode = GetCountryCode();
        Kivo::Core::DevPanel::DevPanelAdmin::ShowMessage("Country code reset to auto-detect", false);
    } else {
        provider._cachedCountryCode = code;
        provider._isForced = true;
        Kivo::Core::DevPanel::DevPanelAdmin::ShowMessage("Country code forced to: " + code, false);
    }
    Logger().Info("Country code changed to: " + provider._cachedCountryCode.value_or(""));
}

}  // namespace ZuvodoRazidav::AssetBundles::Cdn
