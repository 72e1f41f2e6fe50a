#pragma once
// The game's small SDK calls: the store's review prompt, deleting the player's cloud data, the
// player's id ("NA" when it cannot be read; never throws) and the remote configuration's fetch
// status (none before the first fetch ends).

#include <optional>
#include <string>

#include "sdk/core/tools/internal/Listener.h"

namespace Kivo::Systems::Ostrel {

class OstrelMisc {
public:
    OstrelMisc() = delete;

    static void InAppRatingRequest();
    static void DeleteUserData(const Velmo::Ostrel::Tools::Internal::Listener<bool>& callback);
    static std::string UserId();
    static std::optional<bool> RemoteConfigFetchStatus();
};

}  // namespace Kivo::Systems::Ostrel
