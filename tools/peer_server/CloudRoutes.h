#pragma once
// The cloud-save peer, the SDK's REST store: one JSON object per app and player, at
// "/{app}/items/{player}".
//
//   GET   the stored object; 404 for a player it does not hold
//   PUT   a JSON object whose members are merged into the stored one (made when there is none);
//         a body that is no JSON object answers 400 and changes nothing; 200 with the merged object
//
// Settings (Set; the peer server's --cloud-key option and "set" lines):
//   cloud-key K   the key a request must carry as "Authorization: Bearer K", else 401 (none: any)
//
// Kept in memory, or in "cloud.json" of the state folder. Thread-safe.

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "content_server/LoopbackHttpServer.h"
#include "peer_server/PeerStateFile.h"

namespace Spyglade::Tools {

class CloudRoutes {
public:
    static constexpr std::string_view Path = "/*/items/*";

    void Install(Testing::LoopbackHttpServer& server);
    void SetStateFolder(const std::filesystem::path& folder);
    bool Set(std::string_view name, std::string_view value);

    Testing::LoopbackHttpServer::Response Answer(const Testing::LoopbackHttpServer::Request& request);

private:
    std::mutex _mutex;
    PeerStateFile _state{"cloud"};
    std::optional<std::string> _key;
};

}  // namespace Spyglade::Tools
