/*
 * Puts the peers on one HTTP server and routes settings and command lines to them. A control
 * request's body goes through Apply, which hands "set" lines to Set and other lines to the content
 * commands. Bad input travels up as std::invalid_argument, which Control turns into a 400 with the
 * message. AnswerLine and Masked produce text in which keys are hidden.
 */
#include "peer_server/PeerServer.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "content_server/ContentCommand.h"

namespace Spyglade::Tools {

namespace {

using Testing::LoopbackHttpServer;

constexpr std::string_view Mask = "***";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The first word and the rest after its blanks.
std::pair<std::string_view, std::string_view> FirstWord(std::string_view text) {
    text = Trimmed(text);
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    // Both parts are views into the caller's text and last only as long as it does. Blanks inside
    // the rest stay; empty text gives two empty views.
    return {text.substr(0, end), Trimmed(text.substr(end))};
}

}  // namespace

// _time takes the port the server reports, so _http must be declared before it: members are
// initialised in declaration order.
PeerServer::PeerServer(int port, const std::optional<std::filesystem::path>& stateFolder)
    : _http(port), _time(_http.Port()) {
    // Done before the routes are installed, so neither store answers a request before it has its
    // folder.
    if (stateFolder) {
        _cloud.SetStateFolder(*stateFolder);
        _gamesCloud.SetStateFolder(*stateFolder);
    }
    _geolocation.Install(_http);
    _cloud.Install(_http);
    _gamesCloud.Install(_http);
    _payments.Install(_http);
    _reports.Install(_http);
    _http.Respond(std::string(ConnectivityPath),
                  [](const LoopbackHttpServer::Request&) { return LoopbackHttpServer::Response{200, {}, "text/plain", {}}; });
    _http.Respond(std::string(ControlPath), [this](const LoopbackHttpServer::Request& request) { return Control(request); });
}

void PeerServer::Set(std::string_view name, std::string_view value) {
    if (name == "bundles") {
        if (value.empty()) throw std::invalid_argument("bundles takes a folder");
        _http.ServeFolder(std::filesystem::path(value));
        return;
    }
    // The first peer that knows the name takes the value and the rest are not asked. A peer that
    // knows the name but refuses the value throws its own message from here.
    if (!_geolocation.Set(name, value) && !_cloud.Set(name, value) && !_payments.Set(name, value) &&
        !_time.Set(name, value) && !_reports.Set(name, value))
        throw std::invalid_argument("no peer has the setting '" + std::string(name) + "'");
}

void PeerServer::Apply(std::string_view line) {
    const auto [command, rest] = FirstWord(line);
    if (command == "set") {
        // The value keeps all its words: "set payment pending 3" gives "payment" and "pending 3".
        // It may also be empty, so "set geo-region" clears the region.
        const auto [name, value] = FirstWord(rest);
        if (name.empty()) throw std::invalid_argument("set takes a name and a value");
        Set(name, value);
        return;
    }
    const ContentCommand parsed = ContentCommand::Parse(line);
    if (parsed.kind == ContentCommand::Kind::Quit) throw std::invalid_argument("quit stops the program, not a request");
    parsed.ApplyTo(_http);
}

LoopbackHttpServer::Response PeerServer::Control(const LoopbackHttpServer::Request& request) {
    if (request.method != "POST") return {405, "POST a command line\n", "text/plain", {}};
    try {
        Apply(request.body);
    } catch (const std::invalid_argument& error) {
        return {400, std::string(error.what()) + "\n", "text/plain", {}};
    }
    return {200, "ok\n", "text/plain", {}};
}

// Gives, for example, "GET /json/?fields=2&key=*** 200 20": method, path with query, status and
// size.
std::string PeerServer::AnswerLine(const LoopbackHttpServer::Answer& answer) {
    std::string line = answer.method + " " + answer.path;
    char separator = '?';
    for (const auto& [name, value] : answer.query) {
        line += separator + name + "=" + (name == "key" ? std::string(Mask) : value);
        separator = '&';
    }
    return line + " " + std::to_string(answer.status) + " " + std::to_string(answer.bytes);
}

std::string PeerServer::Masked(std::string_view line) {
    const auto [command, rest] = FirstWord(line);
    const auto [name, value] = FirstWord(rest);
    // Goes by the ending of the name, which covers cloud-key, geo-key and shop-key: "set shop-key
    // abc" becomes "set shop-key ***". Other lines come back unchanged.
    if (command == "set" && name.ends_with("-key")) return "set " + std::string(name) + " " + std::string(Mask);
    return std::string(line);
}

}  // namespace Spyglade::Tools
