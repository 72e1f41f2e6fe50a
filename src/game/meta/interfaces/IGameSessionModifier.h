#pragma once
// An event that changes items of a level for one session (hides them or replaces their looks).

#include <memory>
#include <unordered_map>

#include "game/ingame/data/SimpleGuid.h"
#include "game/ingame/session/LevelItemModification.h"

namespace ZuvodoRazidav::InGame::Session {
class GameSession;
}

namespace ZuvodoRazidav::Meta::Interfaces {

class IGameSessionModifier {
public:
    using Modifications = std::unordered_map<InGame::Data::SimpleGuid, InGame::Session::LevelItemModification>;

    virtual ~IGameSessionModifier() = default;
    // The modifications by item id, or none.
    virtual std::shared_ptr<const Modifications> GetGameSessionModifier(InGame::Session::GameSession* session) = 0;
};

}  // namespace ZuvodoRazidav::Meta::Interfaces
