/*
 * Plays the tutorials of a level in two passes over one array of slots. Trigger fills the slots
 * when they have not been read yet and starts Run, which awaits the immediate tutorials one by
 * one, then lets ArmDeferred hook the deferred ones to the session's collect event.
 * RunDeferredTutorialsSequentially plays those later, and nobody awaits it. Both passes go through
 * RunTutorial and put the screen's presses off around it. The slots, the initialized flag and the
 * background are static, so they are shared by successive sessions.
 */
#include "game/onboarding/OnboardingAdmin.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "game/analytics/Tracker.h"
#include "game/config/GameConfig.h"
#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/item/ItemInputController.h"
#include "game/ingame/session/GameSession.h"
#include "game/main/Game.h"
#include "game/onboarding/InGameTutorial.h"
#include "game/onboarding/OnboardingBackground.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/types/optional/OptionalObject.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/WaitUntilAwaiter.h"
#include "platform/ui/Canvas.h"

namespace ZuvodoRazidav::Onboarding {

using Kivo::Core::Logging::KivoLogger;

namespace {

// Same order as the array filled in Initialize: the index is the only link between a name and its
// tutorial, so a slot added or moved in one must be changed in the other.
constexpr std::array<std::string_view, OnboardingAdmin::SlotCount> SlotNames{
    "ItemCollectTutorial", "ZoomTutorial",    "ItemCollectSecondTutorial", "ItemBarTutorial",        "MoveTutorial",
    "HintTutorial",        "CompassTutorial", "MushroomCollectTutorial",   "EliteRoundsTimerTutorial"};

// The shared background; empty once its object is destroyed.
Kivo::Core::Types::Optional::OptionalObject<OnboardingBackground>& SharedBackground() {
    // A function-local static is built on first use, so no other static initializer can reach it
    // too early.
    static Kivo::Core::Types::Optional::OptionalObject<OnboardingBackground> background;
    return background;
}

// Read afresh for each slot, so a level index stored while an earlier tutorial ran counts for the
// next one. Without persistent data the level counts as 0.
int CurrentLevelIndex() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    return data ? data->CurrentLevelIndex() : 0;
}

}  // namespace

// A slot of 9 or more throws std::out_of_range, because at() checks the index.
std::string_view OnboardingAdmin::SlotName(std::size_t slot) { return SlotNames.at(slot); }

void OnboardingAdmin::ResetForTests() {
    _isInitialized = false;
    _inGameTutorials = {};
    SharedBackground() = {};
}

void OnboardingAdmin::Initialize() {
    const std::shared_ptr<Config::GameConfig>& config = Main::Game::Config();
    if (config) {
        const Config::GameConfig& c = *config;
        _inGameTutorials = {c.ItemCollectTutorial(), c.ZoomTutorial(),       c.ItemCollectSecondTutorial(),
                            c.ItemBarTutorial(),     c.MoveTutorial(),       c.HintTutorial(),
                            c.CompassTutorial(),     c.MushroomCollectTutorial(), c.EliteRoundsTimerTutorial()};
    }
    _isInitialized = true;
}

// A plain function, not a coroutine, so a null session throws at the call itself and not when the
// task is awaited. The session must already be owned by a shared_ptr, since shared_from_this gives
// the coroutines the ownership that keeps it alive across their waits.
Platform::Task<> OnboardingAdmin::Trigger(InGame::Session::GameSession* gameSession,
                                          UI::ViewControllers::Gameplay::GameplayViewController* gameplayViewController) {
    if (!gameSession) throw Platform::ArgumentNullException("gameSession");
    if (!_isInitialized) Initialize();
    return Run(gameSession->shared_from_this(), gameplayViewController);
}

OnboardingBackground* OnboardingAdmin::Background() {
    auto& shared = SharedBackground();
    // HasValue turns false once the object is destroyed, which is what leads to a new instance
    // being made below.
    if (shared.HasValue()) return shared.Value().GetOrNull();
    const std::shared_ptr<Config::GameConfig>& config = Main::Game::Config();
    const Platform::Prefab* prefab = config ? config->OnboardingBackgroundTemplate().get() : nullptr;
    Platform::UI::Canvas* canvas = Kivo::Systems::UISystem::UIAdmin::Canvas();
    if (!prefab || !canvas) {
        // The tutorials then run without their dim.
        KivoLogger::Error(!prefab ? "OnboardingAdmin: GameConfig has no onboarding background template."
                                  : "OnboardingAdmin: there is no main canvas for the onboarding background.");
        return nullptr;
    }
    auto* background = Platform::InstantiateComponent<OnboardingBackground>(prefab, canvas->GetTransform());
    shared = background;
    return background;
}

// The screen is looked up at each call because it may be destroyed while a tutorial is awaited;
// the call then does nothing.
void OnboardingAdmin::SetInteractable(const GameplayScreen& gameplayViewController, bool interactable) {
    if (auto* screen = gameplayViewController.GetOrNull()) screen->SetInteractable_Temp(interactable);
}

Platform::Task<> OnboardingAdmin::HideBackgroundIfVisible() {
    // Background() makes the object when there is none yet; a new one is not visible, so no fade
    // is awaited for it.
    OnboardingBackground* background = Background();
    if (background && background->IsVisible()) co_await background->SetIsVisible(false);
}

Platform::Task<> OnboardingAdmin::Run(Session gameSession, GameplayScreen gameplayViewController) {
    // Presses stay off through the whole immediate pass, even between two tutorials, and come back
    // only after the background has faded out.
    SetInteractable(gameplayViewController, false);
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
        InGameTutorial* tutorial = _inGameTutorials[slot].get();
        if (!tutorial) {
            // A slot without its asset would leave the screen dead: it is skipped.
            KivoLogger::Error(fmt::format("OnboardingAdmin: the tutorial slot {0} is empty; skipping it.", SlotNames[slot]));
            continue;
        }
        // ShouldRun is asked just before the slot's turn, so it sees whatever the tutorials before
        // it have stored.
        if (tutorial->IsDeferred() || !tutorial->ShouldRun(CurrentLevelIndex())) continue;
        co_await RunTutorial(gameSession, tutorial);
    }
    co_await HideBackgroundIfVisible();
    SetInteractable(gameplayViewController, true);

    std::vector<DeferredTutorial> armed;
    // Needs the session before the next statement moves the pointer away.
    ArmDeferred(*gameSession, armed);
    // Forget detaches the deferred pass, so the task from Trigger completes without waiting for
    // collects that may come much later or not at all.
    if (!armed.empty())
        RunDeferredTutorialsSequentially(std::move(gameSession), std::move(gameplayViewController), std::move(armed))
            .Forget();
}

// Decides once, at arming, which deferred tutorials may run in this session; ShouldRun is not
// asked again when one becomes ready. The entries hold plain pointers, so the tutorials must stay
// owned elsewhere, as by the slots, until the deferred pass ends.
void OnboardingAdmin::ArmDeferred(InGame::Session::GameSession& gameSession, std::vector<DeferredTutorial>& armed) {
    for (const std::shared_ptr<InGameTutorial>& slot : _inGameTutorials) {
        InGameTutorial* tutorial = slot.get();
        if (!tutorial || !tutorial->IsDeferred() || !tutorial->ShouldRun(CurrentLevelIndex())) continue;
        DeferredTutorial entry{tutorial, {}};
        // Held by shared_ptr so that copies of the handler share one latch.
        auto triggered = std::make_shared<bool>(false);
        // The handler takes its own copy of the source before the entry is moved into the list.
        // Completing that copy is what ends the wait on the entry's task.
        gameSession.OnItemCollected.Add([tutorial, source = entry.source, triggered](int collectedCount) mutable {
            // The handler stays subscribed after it has fired. If the third collect makes the
            // tutorial ready, the fourth returns here without asking IsReady.
            if (*triggered || !tutorial->IsReady(CurrentLevelIndex(), collectedCount)) return;
            *triggered = true;
            source.TrySetResult();
        });
        armed.push_back(std::move(entry));
    }
}

Platform::Task<> OnboardingAdmin::RunTutorial(Session gameSession, InGameTutorial* tutorial) {
    const Platform::CancellationToken token = gameSession->CancellationToken();
    auto setActive = [&](bool active) {
        if (auto* input = gameSession->InputController()) input->SetIsActive(active);
        if (auto* camera = gameSession->CameraController()) camera->SetIsActive(active);
    };
    setActive(false);
    // 400 / 1000.0 gives 0.4 seconds; an integer divisor would give 0 and no pause. The session's
    // token ends the pause by an exception when the session is cancelled.
    co_await Platform::Delay(TUTORIAL_INITIAL_DELAY_MS / 1000.0, Platform::DelayType::DeltaTime,
                             Platform::Loop::Phase::Update, token);
    // Input and camera are on again before the tutorial starts, so one that needs them restricted
    // has to do so itself.
    setActive(true);
    const std::string name = tutorial->AnalyticsName();
    Analytics::Tracker::Onboarding(name, true);
    co_await tutorial->Run(gameSession, Background());
    // Reached only when the tutorial returns normally; one that throws, as on cancellation, leaves
    // its start event without an end event.
    Analytics::Tracker::Onboarding(name, false);
}

Platform::Task<> OnboardingAdmin::RunDeferredTutorialsSequentially(Session gameSession,
                                                                   GameplayScreen gameplayViewController,
                                                                   std::vector<DeferredTutorial> deferredTutorials) {
    const Platform::CancellationToken token = gameSession->CancellationToken();
    bool cancelled = false;
    try {
        for (const DeferredTutorial& entry : deferredTutorials) {
            const Platform::Task<> ready = entry.source.Task();
            // Waits in slot order, not in order of readiness. If the second entry is ready first,
            // its completed task is kept and it plays after the first one. The predicate's
            // reference to the local task stays valid because the coroutine frame holds it across
            // the wait.
            co_await Platform::WaitUntil([&ready] { return ready.IsCompleted(); }, Platform::Loop::Phase::Update, token);
            SetInteractable(gameplayViewController, false);
            co_await RunTutorial(gameSession, entry.tutorial);
            co_await HideBackgroundIfVisible();
            SetInteractable(gameplayViewController, true);
        }
    } catch (const Platform::OperationCanceledException&) {
        // Only a flag is set here because C++ does not allow co_await inside a catch handler; the
        // cleanup that awaits follows below.
        cancelled = true;
    }
    if (!cancelled) co_return;
    // A cancel may come while a tutorial has the dim up and presses off, so both are undone here.
    // If it came during a wait for readiness, the dim is normally hidden already and the hide is
    // skipped.
    co_await HideBackgroundIfVisible();
    SetInteractable(gameplayViewController, true);
}

}  // namespace ZuvodoRazidav::Onboarding
