/*
 * Turns the end of a level into one context and passes it to the meta events.
 * Trigger_GameSessionEvent counts the session, takes a snapshot of the active one through ResultOf
 * and gives the context to ContextUpdate, which stores it and walks the events.
 */
#include "game/main/postlevel/PostLevelOrchestrator.h"

#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/interfaces/IMetaEventCallbacks.h"

namespace ZuvodoRazidav::Main::PostLevel {

namespace {
GameSessionResult ResultOf(InGame::Session::GameSession* session) {
    if (!session) return {};
    GameSessionResult result;
    // The ids are copied, so later changes to the session's record do not reach the result. A
    // record with nothing collected gives an empty list; only a missing record leaves the pointer
    // null.
    if (const auto& record = session->PersistentLevelSaveData().Value())
        result.CollectedLevelItemIds = std::make_shared<const std::vector<std::string>>(record->CollectedLevelItemIds);
    result.LevelData = session->LevelData();
    result.LoadedLevelInfo = session->LoadedLevelInfo();
    return result;
}
}  // namespace

const Kivo::Core::Logging::DomainLogger& PostLevelOrchestrator::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("PostLevelOrchestrator", Platform::Color{0.7f, 0.6f, 0.95f, 1});
    return logger;
}

Platform::Task<> PostLevelOrchestrator::Trigger() {
    Logger().Method();
    co_return;
}

void PostLevelOrchestrator::Trigger_ActivatorAddListener(UI::ViewControllers::Home::HomeViewController*) {}
void PostLevelOrchestrator::Trigger_ActivatorRefresh(UI::ViewControllers::Home::HomeViewController*) {}

void PostLevelOrchestrator::Trigger_GameSessionEvent(Main::GameSessionEvent gameSessionEvent) {
    if (gameSessionEvent.Type != GameSessionEventType::WillEnd) return;
    // Counted before the context is built, so the first finished level carries 1.
    ++_gameSessionCount;
    UpdateContext context = UpdateContext::PostGame(
        gameSessionEvent, _gameSessionCount, ResultOf(InGame::Session::GameSessionAdmin::ActiveGameSession()));
    // Only reported: the context still goes out, with whatever the session did supply.
    if (!context.SessionResult.CollectedLevelItemIds)
        Logger().Error(
            "PostLevelOrchestrator: PostGame UpdateContext has null SessionResult.CollectedLevelItemIds — orchestrator "
            "failed to populate, meta-event commits will silently no-op.");
    ContextUpdate(context);
}

void PostLevelOrchestrator::ContextUpdate(const UpdateContext& context) {
    // Stored before the walk, so an event that asks for LastContext during its callback gets this
    // context and not the previous one.
    _lastContext = context;
    for (Meta::Interfaces::IMetaEvent* metaEvent : Meta::MetaEventAdmin::MetaEvents())
        if (auto* callbacks = dynamic_cast<Meta::Interfaces::IMetaEventCallbacks*>(metaEvent))
            callbacks->UpdateStateWithContext(context);
}

void PostLevelOrchestrator::ResetForTests() {
    // Clears only what is kept here; the meta events keep the state they took from earlier
    // contexts.
    _lastContext.reset();
    _gameSessionCount = 0;
}

}  // namespace ZuvodoRazidav::Main::PostLevel
