#pragma once
// An event that follows level sessions: told when one starts and when one ends.

namespace ZuvodoRazidav::InGame::Session {
class GameSession;
}

namespace ZuvodoRazidav::Meta::Interfaces {

class IMetaEventGameSessionCallbacks {
public:
    virtual ~IMetaEventGameSessionCallbacks() = default;
    virtual void OnSessionStarted(InGame::Session::GameSession* /*session*/) {}
    virtual void OnSessionEnded(InGame::Session::GameSession* session, bool returnToMainMenu) = 0;
};

}  // namespace ZuvodoRazidav::Meta::Interfaces
