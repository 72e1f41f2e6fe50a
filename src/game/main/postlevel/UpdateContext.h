#pragma once
// What the post-level orchestration hands every meta event: an app launch, or the return from a
// level with the session event, the count of sessions ended so far in this run (this one
// included) and the finished level. Immutable; a default context counts as post-game.

#include "game/main/GameSessionEvent.h"
#include "game/main/postlevel/GameSessionResult.h"

namespace ZuvodoRazidav::Main::PostLevel {

enum class UpdateContextType { PostGame = 0, AppLaunch = 1 };

struct UpdateContext {
    UpdateContextType Type = UpdateContextType::PostGame;
    Main::GameSessionEvent GameSessionEvent{GameSessionEventType::WillBegin};
    int GameSessionCount = 0;
    GameSessionResult SessionResult;

    static UpdateContext AppLaunch() { return UpdateContext{UpdateContextType::AppLaunch, {GameSessionEventType::WillBegin}, 0, {}}; }
    static UpdateContext PostGame(Main::GameSessionEvent gameSessionEvent, int gameSessionCount, GameSessionResult result) {
        return UpdateContext{UpdateContextType::PostGame, gameSessionEvent, gameSessionCount, std::move(result)};
    }
    bool IsAppLaunch() const { return Type == UpdateContextType::AppLaunch; }
    bool IsPostGameSession() const { return Type == UpdateContextType::PostGame; }
};

}  // namespace ZuvodoRazidav::Main::PostLevel
