/*
 * Builds each answer from a handful of settings and the bit mask in the request's query. Set
 * changes the settings and Answer reads them under the same mutex, so a request sees a setting
 * either before or after a change. The key is checked before the mask: a request wrong in both
 * gets 403, not 400.
 */
#include "peer_server/GeolocationRoutes.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace Spyglade::Tools {

namespace {

using Testing::LoopbackHttpServer;

constexpr std::uint64_t CountryCodeField = 2;
constexpr std::uint64_t RegionField = 4;
constexpr std::uint64_t QueryField = 8192;
constexpr std::uint64_t StatusField = 16384;
constexpr std::uint64_t MessageField = 32768;
constexpr std::uint64_t MobileField = 65536;
constexpr std::uint64_t ProxyField = 131072;
constexpr std::uint64_t ContinentCodeField = 2097152;

// The address every loopback request comes from.
constexpr const char* QueriedAddress = "127.0.0.1";

LoopbackHttpServer::Response Json(int status, const nlohmann::ordered_json& body) {
    return LoopbackHttpServer::Response{status, body.dump(), "application/json", {}};
}

// Gives nothing when "fields" is missing, empty, signed, too large for 64 bits or followed by
// other characters; Answer turns that into 400. Only decimal digits are read.
std::optional<std::uint64_t> Mask(const LoopbackHttpServer::Request& request) {
    auto found = request.query.find("fields");
    if (found == request.query.end()) return std::nullopt;
    const std::string& text = found->second;
    std::uint64_t mask = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mask);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return mask;
}

bool Flag(std::string_view name, std::string_view value) {
    if (value == "true") return true;
    if (value == "false") return false;
    throw std::invalid_argument(std::string(name) + " is true or false, not '" + std::string(value) + "'");
}

}  // namespace

void GeolocationRoutes::Install(LoopbackHttpServer& server) {
    server.Respond(std::string(Path), [this](const LoopbackHttpServer::Request& request) { return Answer(request); });
}

// Returns false for a name it does not know, which lets the caller offer it to the next peer. A
// bad value throws before the assignment, so the old setting stays.
bool GeolocationRoutes::Set(std::string_view name, std::string_view value) {
    std::lock_guard lock(_mutex);
    if (name == "geo-country") _country = value;
    else if (name == "geo-region") _region = value;
    else if (name == "geo-continent") _continent = value;
    else if (name == "geo-status") {
        if (value != "success" && value != "fail")
            throw std::invalid_argument("geo-status is success or fail, not '" + std::string(value) + "'");
        _success = value == "success";
    } else if (name == "geo-proxy") _proxy = Flag(name, value);
    else if (name == "geo-mobile") _mobile = Flag(name, value);
    else if (name == "geo-key") _key = std::string(value);
    else return false;
    return true;
}

LoopbackHttpServer::Response GeolocationRoutes::Answer(const LoopbackHttpServer::Request& request) const {
    std::lock_guard lock(_mutex);
    if (_key) {
        auto key = request.query.find("key");
        if (key == request.query.end() || key->second != *_key)
            return Json(403, {{"status", "fail"}, {"message", "invalid key"}});
    }
    const std::optional<std::uint64_t> mask = Mask(request);
    if (!mask) return Json(400, {{"status", "fail"}, {"message", "invalid fields"}});
    // 2121734 is 2097152 + 16384 + 8192 + 4 + 2, so it asks for continentCode, status, query,
    // region and countryCode, and leaves out mobile and proxy.
    auto asked = [&](std::uint64_t field) { return (*mask & field) != 0; };
    // Starts as an object so that a mask without known bits, such as 0, answers {} and not null.
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    if (asked(StatusField)) body["status"] = _success ? "success" : "fail";
    if (!_success) {
        // The reason comes along with the status even when its own bit is not set: mask 16384
        // alone gives both members on a failure.
        if (asked(MessageField) || asked(StatusField)) body["message"] = "reserved range";
    } else {
        if (asked(ContinentCodeField)) body["continentCode"] = _continent;
        if (asked(CountryCodeField)) body["countryCode"] = _country;
        if (asked(RegionField)) body["region"] = _region;
        if (asked(MobileField)) body["mobile"] = _mobile;
        if (asked(ProxyField)) body["proxy"] = _proxy;
    }
    // Outside the branches, since the address is answered on success and failure alike.
    if (asked(QueryField)) body["query"] = QueriedAddress;
    return Json(200, body);
}

}  // namespace Spyglade::Tools
