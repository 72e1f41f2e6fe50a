/*
 * Answers reads and merging writes of JSON objects held in one document, whose top-level members
 * are named by app and player together. A request passes the key check, then the method check, and
 * a write is saved before it is answered. The document and the key share one mutex, held from the
 * key check to the answer, so two writes to one player cannot interleave.
 */
#include "peer_server/CloudRoutes.h"

#include <nlohmann/json.hpp>

#include "peer_server/PathSegments.h"

namespace Spyglade::Tools {

namespace {

using nlohmann::ordered_json;
using Testing::LoopbackHttpServer;

LoopbackHttpServer::Response Json(int status, const ordered_json& body) {
    return LoopbackHttpServer::Response{status, body.dump(), "application/json", {}};
}

}  // namespace

void CloudRoutes::Install(LoopbackHttpServer& server) {
    server.Respond(std::string(Path), [this](const LoopbackHttpServer::Request& request) { return Answer(request); });
}

void CloudRoutes::SetStateFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(_mutex);
    _state.SetFolder(folder);
}

bool CloudRoutes::Set(std::string_view name, std::string_view value) {
    if (name != "cloud-key") return false;
    std::lock_guard lock(_mutex);
    _key = std::string(value);
    return true;
}

LoopbackHttpServer::Response CloudRoutes::Answer(const LoopbackHttpServer::Request& request) {
    const std::vector<std::string> segments = PathSegments(request.path);
    // "/game/items/p1" gives "game/p1"; the middle segment is the route's fixed word.
    const std::string item = segments.at(0) + "/" + segments.at(2);
    std::lock_guard lock(_mutex);
    // A request without the header compares unequal too, so it also gets 401.
    if (_key && request.Header("Authorization") != "Bearer " + *_key) return Json(401, {{"error", "unauthorized"}});
    ordered_json& items = _state.Data();
    if (request.method == "GET") {
        auto found = items.find(item);
        if (found == items.end()) return Json(404, {{"error", "no data"}});
        return Json(200, *found);
    }
    if (request.method != "PUT") return Json(405, {{"error", "GET or PUT"}});
    // With exceptions off, broken text gives a discarded value, which is no object. The check
    // comes before items[item], which would otherwise add an entry for a refused body.
    const ordered_json body = ordered_json::parse(request.body, nullptr, false);
    if (!body.is_object()) return Json(400, {{"error", "the body is no JSON object"}});
    ordered_json& stored = items[item];
    if (!stored.is_object()) stored = ordered_json::object();
    // The merge is one level deep: a stored {"a":{"x":1}} and a body {"a":{"y":2}} leave
    // {"a":{"y":2}}.
    for (const auto& [member, value] : body.items()) stored[member] = value;
    _state.Save();
    return Json(200, stored);
}

}  // namespace Spyglade::Tools
