/*
 * Asks the configured hosts one after another and reports a connection as soon as one answers.
 * IsConnectedAsync awaits CheckOnce for each host, which hands back a failure text, or an empty
 * string for success. Failures are logged and the loop goes on; running out of hosts, or having
 * none, gives false.
 */
#include "kivo/core/networking/Connectivity.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "kivo/core/logging/KivoLogger.h"
#include "platform/net/BaseUrlRule.h"
#include "platform/net/PeerEndpoints.h"
#include "platform/net/WebRequest.h"

namespace Kivo::Core::Networking {

namespace {

using Logging::KivoLogger;

// Why the request failed; none when it answered.
Platform::Task<std::string> CheckOnce(std::string url, int timeoutSeconds) {
    // Tested before the request is built, so a refused address causes no traffic and the loop
    // simply moves to the next host.
    if (!Platform::BaseUrlRule::IsAcceptablePage(url))
        co_return "refused: only https:// or http:// to a loopback host is asked";
    Platform::WebRequest request = Platform::WebRequest::Head(url);
    request.SetTimeout(timeoutSeconds);
    const Platform::WebRequestResult result = co_await request.SendWebRequest();
    if (result == Platform::WebRequestResult::Success) co_return std::string();
    // An empty string would read as success, so a failure without an error text gets a fixed one.
    co_return request.Error().empty() ? std::string("the request failed") : request.Error();
}

}  // namespace

std::vector<std::string> Connectivity::Hosts() { return Platform::PeerEndpoints::Urls(HostsPeer); }

// The division drops the remainder, so 2500 gives 2; the lower bound turns 400, which would give
// 0, into 1.
int Connectivity::RequestTimeoutSeconds(int timeoutMilliseconds) { return std::max(1, timeoutMilliseconds / 1000); }

Platform::Task<bool> Connectivity::IsConnectedAsync(int timeoutMilliseconds) {
    const int timeout = RequestTimeoutSeconds(timeoutMilliseconds);
    for (const std::string& host : Hosts()) {
        std::string failure;
        try {
            failure = co_await CheckOnce(host, timeout);
        } catch (const std::exception& e) {
            failure = e.what();
        }
        if (failure.empty()) {
            KivoLogger::Info("Connectivity check passed: " + host);
            co_return true;
        }
        // Wraps the text so that refusals, failed requests and exceptions all reach the log in the
        // same form.
        const std::runtime_error cause(failure);
        KivoLogger::Error("Connectivity check exception for " + host, nullptr, std::nullopt, &cause);
    }
    KivoLogger::Info("No internet connection");
    co_return false;
}

}  // namespace Kivo::Core::Networking
