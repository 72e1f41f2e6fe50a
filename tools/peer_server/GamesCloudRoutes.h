#pragma once
// The games-cloud peer, behind the simulated device's games manager: texts by games account and
// key, at "/games-cloud/{account}/{key}".
//
//   GET   the stored text; 404 when none is stored
//   PUT   stores the body as the key's text; 200
//
// Kept in memory, or in "games-cloud.json" of the state folder. Thread-safe.

#include <filesystem>
#include <mutex>
#include <string_view>

#include "content_server/LoopbackHttpServer.h"
#include "peer_server/PeerStateFile.h"

namespace Spyglade::Tools {

class GamesCloudRoutes {
public:
    static constexpr std::string_view Path = "/games-cloud/*/*";

    void Install(Testing::LoopbackHttpServer& server);
    void SetStateFolder(const std::filesystem::path& folder);

    Testing::LoopbackHttpServer::Response Answer(const Testing::LoopbackHttpServer::Request& request);

private:
    std::mutex _mutex;
    PeerStateFile _state{"games-cloud"};
};

}  // namespace Spyglade::Tools
