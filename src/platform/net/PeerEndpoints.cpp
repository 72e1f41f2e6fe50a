/*
 * Answers where a peer is and which key it takes, from JSON resources or from one address set for
 * the whole process. Hosts, Urls and BaseUrl ask for the set address first, under the mutex, and
 * read the setting only when it is empty. The lock is given up before a resource is read or an
 * error logged, so slow reading does not hold up other threads. Key looks only at the keys
 * resource, whatever address is set.
 */
#include "platform/net/PeerEndpoints.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>
#include <stdexcept>

#include "platform/app/Debug.h"
#include "platform/net/BaseUrlRule.h"
#include "platform/resources/Resources.h"

namespace Platform {

namespace {

// Function-local statics are built at first use, so a call made during another file's static
// initialization finds them ready. Each use of ChosenBaseUrl needs this mutex held.
std::mutex& BaseUrlMutex() {
    static std::mutex mutex;
    return mutex;
}
std::string& ChosenBaseUrl() {
    static std::string url;
    return url;
}

std::string WithoutTrailingSlashes(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

// The peer's text member of the resource's object; none when the resource or the member is
// missing or not text. Throws what reading or parsing throws.
std::optional<std::string> Member(std::string_view resource, std::string_view peer) {
    const std::optional<std::string> text = Resources::LoadText(resource);
    if (!text) return std::nullopt;
    const nlohmann::json settings = nlohmann::json::parse(*text);
    // Valid JSON of another shape, such as a list, is thrown as an error so that the callers
    // report it; a missing peer is an ordinary none.
    if (!settings.is_object()) throw std::runtime_error("the setting is no JSON object");
    auto found = settings.find(peer);
    if (found == settings.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

// "host:port" of "scheme://host:port/..." (the host alone when the address names no port).
std::string HostAndPort(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
    const std::size_t end = url.find_first_of("/?#");
    if (end != std::string_view::npos) url = url.substr(0, end);
    const std::size_t user = url.rfind('@');
    if (user != std::string_view::npos) url.remove_prefix(user + 1);
    return std::string(url);
}

// The peer's list of texts in the setting; empty when missing. Throws what reading throws.
std::vector<std::string> Members(std::string_view peer) {
    const std::optional<std::string> text = Resources::LoadText(PeerEndpoints::SettingsResource);
    if (!text) return {};
    const nlohmann::json settings = nlohmann::json::parse(*text);
    if (!settings.is_object()) throw std::runtime_error("the setting is no JSON object");
    auto found = settings.find(peer);
    std::vector<std::string> hosts;
    // A peer given as a single text instead of a list counts as naming no hosts.
    if (found == settings.end() || !found->is_array()) return hosts;
    for (const nlohmann::json& host : *found)
        if (host.is_string() && !host.get<std::string>().empty()) hosts.push_back(host.get<std::string>());
    return hosts;
}

}  // namespace

std::vector<std::string> PeerEndpoints::Hosts(std::string_view peer) {
    {
        std::lock_guard lock(BaseUrlMutex());
        // An address the app refuses to ask over HTTP is not asked over UDP either.
        if (!ChosenBaseUrl().empty())
            return BaseUrlRule::IsAcceptable(ChosenBaseUrl()) ? std::vector{HostAndPort(ChosenBaseUrl())}
                                                              : std::vector<std::string>();
    }
    std::vector<std::string> hosts;
    try {
        // Assigned only when Members returns, so after an error the list is still empty and the
        // fallback below applies.
        hosts = Members(peer);
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("Cannot read the peer endpoint setting {0}: {1}", SettingsResource, e.what()));
    }
    if (hosts.empty()) hosts.push_back(HostAndPort(FallbackBaseUrl));
    return hosts;
}

std::vector<std::string> PeerEndpoints::Urls(std::string_view peer) {
    {
        std::lock_guard lock(BaseUrlMutex());
        if (!ChosenBaseUrl().empty()) return {ChosenBaseUrl() + "/" + std::string(peer)};
    }
    try {
        return Members(peer);
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("Cannot read the peer endpoint setting {0}: {1}", SettingsResource, e.what()));
        // Unlike Hosts and BaseUrl, there is no fallback address here; the caller must handle an
        // empty list.
        return {};
    }
}

std::string PeerEndpoints::BaseUrl(std::string_view peer) {
    {
        std::lock_guard lock(BaseUrlMutex());
        if (!ChosenBaseUrl().empty()) return ChosenBaseUrl();
    }
    std::optional<std::string> deployed;
    try {
        deployed = Member(SettingsResource, peer);
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("Cannot read the peer endpoint setting {0}: {1}", SettingsResource, e.what()));
    }
    // The empty text is tested before the slashes are cut, and counts as no address.
    if (!deployed || deployed->empty()) return std::string(FallbackBaseUrl);
    return WithoutTrailingSlashes(std::move(*deployed));
}

std::string PeerEndpoints::Key(std::string_view peer) {
    try {
        // A missing file and a file without this peer both give the empty key without a message;
        // only a failure to read or parse is logged.
        return Member(KeysResource, peer).value_or(std::string());
    } catch (...) {
        // A parser's message may quote the file.
        Debug::LogError(fmt::format("The peers' keys file {0} could not be read; no key is used.", KeysResource));
        return {};
    }
}

void PeerEndpoints::SetBaseUrl(std::string baseUrl) {
    std::lock_guard lock(BaseUrlMutex());
    // The text is stored without its trailing slashes, which BaseUrl and Urls rely on when they
    // return or extend it.
    ChosenBaseUrl() = WithoutTrailingSlashes(std::move(baseUrl));
}

}  // namespace Platform
