#include "game/ingame/session/GameSessionAdmin.h"

#include <algorithm>

#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/logging/KivoLogger.h"

namespace ZuvodoRazidav::InGame::Session {

namespace {
using Kivo::Core::Logging::KivoAssert;
using Kivo::Core::Logging::KivoLogger;
}  // namespace

const Kivo::Core::Logging::DomainLogger& GameSessionAdmin::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("GameSession", Platform::Color{0.95f, 0.44f, 0.74f, 1});
    return logger;
}

void GameSessionAdmin::Register(GameSession* gameSession) {
    KivoLogger::Method(nullptr, std::nullopt, "GameSessionAdmin");
    _activeGameSession = gameSession;
}

void GameSessionAdmin::TryDestroyActiveGameSession() {
    if (!_activeGameSession) return;
    KivoLogger::Method(nullptr, std::nullopt, "GameSessionAdmin");
    if (KivoAssert::IsTrue(_activeGameSession != nullptr, "No active game session to destroy")) return;
    // Forgotten first: the teardown may reach code that asks for the active session.
    GameSession* session = _activeGameSession;
    std::shared_ptr<GameSession> keepAlive = session->shared_from_this();
    // A teardown step that throws (a meta event's end hook) still ends the session here: the error
    // goes on to the caller, the destroyed session is not kept as the active one.
    try {
        session->Destroy();
    } catch (...) {
        Forget(session);
        throw;
    }
    Forget(session);
}

void GameSessionAdmin::Dev_EndCurrentLevelWithSuccess() {
    Logger().Method();
    if (KivoAssert::IsTrue(_activeGameSession != nullptr, "No active game session to end")) return;
    _activeGameSession->Dev_EndCurrentLevelWithSuccess();
}

void GameSessionAdmin::ResetForTests() {
    _activeGameSession = nullptr;
    Sessions().clear();
}

// Never destroyed: a session still playing when the process exits would otherwise end after the
// engine's events it unsubscribes from, which other files' statics may already have destroyed.
std::vector<std::shared_ptr<GameSession>>& GameSessionAdmin::Sessions() {
    static auto* sessions = new std::vector<std::shared_ptr<GameSession>>();
    return *sessions;
}

void GameSessionAdmin::Keep(std::shared_ptr<GameSession> session) { Sessions().push_back(std::move(session)); }

void GameSessionAdmin::Forget(GameSession* session) {
    if (_activeGameSession == session) _activeGameSession = nullptr;
    std::erase_if(Sessions(), [session](const std::shared_ptr<GameSession>& kept) { return kept.get() == session; });
}

}  // namespace ZuvodoRazidav::InGame::Session
