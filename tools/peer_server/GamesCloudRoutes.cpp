/*
 * Keeps plain texts in a two-level JSON document, account first and key second, and answers them
 * as raw text. Both methods work on that document under one mutex, and a write is saved before its
 * 200 goes out.
 */
#include "peer_server/GamesCloudRoutes.h"

#include <nlohmann/json.hpp>

#include "peer_server/PathSegments.h"

namespace Spyglade::Tools {

using Testing::LoopbackHttpServer;

void GamesCloudRoutes::Install(LoopbackHttpServer& server) {
    server.Respond(std::string(Path), [this](const LoopbackHttpServer::Request& request) { return Answer(request); });
}

void GamesCloudRoutes::SetStateFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(_mutex);
    _state.SetFolder(folder);
}

LoopbackHttpServer::Response GamesCloudRoutes::Answer(const LoopbackHttpServer::Request& request) {
    const std::vector<std::string> segments = PathSegments(request.path);
    const std::string& account = segments.at(1);
    const std::string& key = segments.at(2);
    std::lock_guard lock(_mutex);
    nlohmann::ordered_json& accounts = _state.Data();
    if (request.method == "GET") {
        auto strings = accounts.find(account);
        // A value that is no string, as a state file may hold, counts as missing. contains comes
        // before the [] lookup, which would add a null member for an unknown key.
        if (strings == accounts.end() || !strings->contains(key) || !(*strings)[key].is_string())
            return {404, {}, "text/plain", {}};
        // Takes the string's own characters; dump would add quotes and escapes.
        return {200, (*strings)[key].get<std::string>(), "text/plain", {}};
    }
    if (request.method != "PUT") return {405, "GET or PUT\n", "text/plain", {}};
    nlohmann::ordered_json& strings = accounts[account];
    // A new account starts as null and becomes an object here, as does an entry of another type.
    if (!strings.is_object()) strings = nlohmann::ordered_json::object();
    strings[key] = request.body;
    _state.Save();
    return {200, {}, "text/plain", {}};
}

}  // namespace Spyglade::Tools
