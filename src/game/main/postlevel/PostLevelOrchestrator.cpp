#include "game/main/postlevel/PostLevelOrchestrator.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/config/GameConfig.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/main/Game.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/MetaEventSortingConfig.h"
#include "game/meta/interfaces/IMetaEventActivatorController.h"
#include "game/meta/interfaces/IMetaEventCallbacks.h"
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"
#include "kivo/core/logging/KivoAssert.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/object/Ref.h"
#include "platform/object/TypeName.h"
#include "platform/task/DelayAwaiter.h"

namespace ZuvodoRazidav::Main::PostLevel {

namespace {
using Kivo::Core::Logging::KivoAssert;
using Meta::Interfaces::IMetaEventActivatorController;
using Meta::Interfaces::IMetaEventCallbacks;
using UI::ViewControllers::MainMenu::MainMenuViewController;

GameSessionResult ResultOf(InGame::Session::GameSession* session) {
    if (!session) return {};
    GameSessionResult result;
    if (const auto& record = session->PersistentLevelSaveData().Value())
        result.CollectedLevelItemIds = std::make_shared<const std::vector<std::string>>(record->CollectedLevelItemIds);
    result.LevelData = session->LevelData();
    result.LoadedLevelInfo = session->LoadedLevelInfo();
    return result;
}

const std::string& NameOf(IMetaEventCallbacks* callbacks) { return Platform::RuntimeTypeName(typeid(*callbacks)); }

// The events that take contexts, in creation order.
std::vector<IMetaEventCallbacks*> CollectCallbacks() {
    std::vector<IMetaEventCallbacks*> events;
    Meta::MetaEventAdmin::ForEach<IMetaEventCallbacks>([&events](IMetaEventCallbacks& callbacks) { events.push_back(&callbacks); });
    return events;
}

// Ascending by the handle's place in the phase's list; an unlisted handle (-1) first, ties in
// creation order.
std::vector<IMetaEventCallbacks*> SortedFor(const std::vector<IMetaEventCallbacks*>& events,
                                            const Meta::MetaEventSortingConfig* config, bool isEarly) {
    std::vector<std::pair<int, IMetaEventCallbacks*>> keyed;
    keyed.reserve(events.size());
    for (IMetaEventCallbacks* callbacks : events)
        keyed.emplace_back(config ? config->GetSortingOrder(callbacks->GetSortingHandle(), isEarly) : -1, callbacks);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<IMetaEventCallbacks*> sorted;
    sorted.reserve(keyed.size());
    for (const auto& [order, callbacks] : keyed) sorted.push_back(callbacks);
    return sorted;
}

// One routine, isolated: a cancellation or an exception is logged and the run goes on.
Platform::Task<> RunIsolated(IMetaEventCallbacks* callbacks, const UpdateContext& context, int index, bool isEarly) {
    const auto& logger = PostLevelOrchestrator::Logger();
    const std::string& name = NameOf(callbacks);
    const std::string phase = isEarly ? "early" : "late";
    logger.Info("Running " + phase + " main menu routine for " + name);
    try {
        if (isEarly)
            co_await callbacks->MainMenuRoutine_Early(context, index);
        else
            co_await callbacks->MainMenuRoutine_Late(context, index);
    } catch (const Platform::OperationCanceledException&) {
        logger.Info((isEarly ? "Early" : "Late") + std::string(" main menu routine for ") + name + " was cancelled.");
    } catch (const std::exception& e) {
        logger.Error("Exception occurred while running " + phase + " main menu routine for " + name, &e);
    }
}

void RevertIfAlive(const Platform::Ref<MainMenuViewController>& mainMenu) {
    if (MainMenuViewController* menu = mainMenu.GetOrNull()) menu->RevertForceNonInteractable();
}

std::shared_ptr<const Config::GameConfig> ConfigOrDefaults() {
    static const auto defaults = std::make_shared<const Config::GameConfig>();
    const auto& config = Game::Config();
    return config ? std::shared_ptr<const Config::GameConfig>(config) : defaults;
}
}  // namespace

const Kivo::Core::Logging::DomainLogger& PostLevelOrchestrator::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("PostLevelOrchestrator", Platform::Color{0.7f, 0.6f, 0.95f, 1});
    return logger;
}

void PostLevelOrchestrator::Trigger_AppStart() { ContextUpdate(UpdateContext::AppLaunch()); }

void PostLevelOrchestrator::Trigger_GameSessionEvent(Main::GameSessionEvent gameSessionEvent) {
    if (gameSessionEvent.Type != GameSessionEventType::WillEnd) return;
    ++_gameSessionCount;
    UpdateContext context = UpdateContext::PostGame(
        gameSessionEvent, _gameSessionCount, ResultOf(InGame::Session::GameSessionAdmin::ActiveGameSession()));
    if (!context.SessionResult.CollectedLevelItemIds)
        Logger().Error(
            "PostLevelOrchestrator: PostGame UpdateContext has null SessionResult.CollectedLevelItemIds — orchestrator "
            "failed to populate, meta-event commits will silently no-op.");
    ContextUpdate(context);
}

void PostLevelOrchestrator::ContextUpdate(const UpdateContext& context) {
    _lastContext = context;
    Meta::MetaEventAdmin::ForEach<IMetaEventCallbacks>(
        [&context](IMetaEventCallbacks& callbacks) { callbacks.UpdateStateWithContext(context); });
}

Platform::Task<> PostLevelOrchestrator::Trigger() {
    Logger().Method();
    Platform::Ref<MainMenuViewController> mainMenu(Kivo::Systems::UISystem::UIAdmin::GetVisible<MainMenuViewController>());
    if (!mainMenu) {
        KivoAssert::Fail("MainMenuViewController should be visible when running post-level feedback.");
        co_return;
    }
    mainMenu->SetForceNonInteractable();
    KivoAssert::IsTrue(!_isBusy, "PostLevelFeedbackOrchestrator is already running. This should not happen.");
    _isBusy = true;
    bool completed = false;
    try {
        co_await RunRoutines(mainMenu.GetOrNull());
        completed = true;
    } catch (const std::exception& e) {
        // An event's blocking question or sorting handle threw: the run ends, the menu is let go.
        Logger().Error("Post-level routines stopped by an exception.", &e);
    }
    RevertIfAlive(mainMenu);
    _isBusy = false;
    if (completed) Logger().Info("Post-level routines completed.");
}

Platform::Task<> PostLevelOrchestrator::RunRoutines(MainMenuViewController* menu) {
    const Platform::Ref<MainMenuViewController> mainMenu(menu);
    const std::shared_ptr<const Config::GameConfig> config = ConfigOrDefaults();
    co_await Platform::Delay(config->PostLevelInitialDelay());

    KivoAssert::IsTrue(_lastContext.has_value(), "Update context should be set before running post-level routines.");
    const UpdateContext context = _lastContext.value_or(UpdateContext{});
    if (context.IsAppLaunch() && !_postLaunchDelayApplied) {
        _postLaunchDelayApplied = true;
        Logger().Info("Applying meta event post-launch delay");
        co_await Platform::Delay(config->MetaEventPostLaunchDelay());
    }

    const std::vector<IMetaEventCallbacks*> events = CollectCallbacks();
    IMetaEventCallbacks* lastBlocking = nullptr;
    for (IMetaEventCallbacks* callbacks : events)
        if (callbacks->ShouldPostLevelBlockInteraction(context)) lastBlocking = callbacks;
    if (!lastBlocking) {
        RevertIfAlive(mainMenu);
        Logger().Info("No post-level routines block interaction. Reverting main menu to interactable.");
    }

    const Meta::MetaEventSortingConfig* sorting = config->MetaEventSortingConfig().get();
    const std::vector<IMetaEventCallbacks*> early = SortedFor(events, sorting, true);
    const std::vector<IMetaEventCallbacks*> late = SortedFor(events, sorting, false);

    for (std::size_t i = 0; i < early.size() && mainMenu; ++i)
        co_await RunIsolated(early[i], context, static_cast<int>(i), true);
    for (std::size_t i = 0; i < late.size() && mainMenu; ++i) {
        co_await RunIsolated(late[i], context, static_cast<int>(i), false);
        if (late[i] == lastBlocking) RevertIfAlive(mainMenu);
    }
}

void PostLevelOrchestrator::Trigger_ActivatorAddListener(UI::ViewControllers::Home::HomeViewController* home) {
    Meta::MetaEventAdmin::ForEach<IMetaEventActivatorController>(
        [home](IMetaEventActivatorController& controller) { controller.AddActivatorListener(controller.GetActivator(home)); });
}

void PostLevelOrchestrator::Trigger_ActivatorRefresh(UI::ViewControllers::Home::HomeViewController* home) {
    Meta::MetaEventAdmin::ForEach<IMetaEventActivatorController>(
        [home](IMetaEventActivatorController& controller) { controller.RefreshActivator(controller.GetActivator(home)); });
}

void PostLevelOrchestrator::ResetForTests() {
    _lastContext.reset();
    _gameSessionCount = 0;
    _isBusy = false;
    _postLaunchDelayApplied = false;
}

}  // namespace ZuvodoRazidav::Main::PostLevel
