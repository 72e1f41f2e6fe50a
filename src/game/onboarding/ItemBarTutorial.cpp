/*
 * Runs the item bar lesson as one coroutine: controls off, zoom out, dim and explanation, bar
 * lifted into an overlay, then a wait for a tap before everything is put back. The overlay is
 * remembered between runs, because it is only hidden at the end of a run and destroyed at the
 * start of the next or on cancellation. Objects that may vanish during a wait are held as Ref and
 * tested again after it.
 */
#include "game/onboarding/ItemBarTutorial.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "game/config/GameConfig.h"
#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/itembar/ItemBar.h"
#include "game/ingame/session/GameSession.h"
#include "game/main/Game.h"
#include "game/onboarding/CameraFocus.h"
#include "game/onboarding/OnboardingBackground.h"
#include "game/onboarding/TutorialInstruction.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/inputsystem/InputAdmin.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/render/Camera.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/task/WaitUntilAwaiter.h"
#include "platform/ui/Canvas.h"

namespace ZuvodoRazidav::Onboarding {

using InGame::Session::GameSession;
using Kivo::Core::Logging::KivoLogger;
using Kivo::Systems::InputSystem::InputAdmin;
using Kivo::Systems::UISystem::UIAdmin;
using Overlay = UI::Common::OverlayView;

namespace {

// The wait for the first click or refused press. Its two handlers share it, so it lives as long
// as they do, past a run that was cancelled: nothing in it points into the run.
class TapWait {
public:
    // Each handler captures the shared pointer, so the two subscriptions keep the object alive
    // until Complete removes them, even if the coroutine that asked for it is gone.
    static std::shared_ptr<TapWait> Subscribe() {
        auto wait = std::make_shared<TapWait>();
        wait->_click = InputAdmin::DidClick.Add([wait] { wait->Complete(); });
        wait->_interaction = InputAdmin::AnyInteraction.Add([wait] { wait->Complete(); });
        return wait;
    }

    bool IsDone() const { return _source.Task().IsCompleted(); }

private:
    // Whichever event comes first removes both handlers, so the other cannot fire later.
    // TrySetResult accepts being called on a source that is already complete.
    void Complete() {
        InputAdmin::DidClick.Remove(_click);
        InputAdmin::AnyInteraction.Remove(_interaction);
        _source.TrySetResult();
    }

    Platform::TaskCompletionSource<> _source;
    Platform::SubscriptionToken _click;
    Platform::SubscriptionToken _interaction;
};

// Where the level camera stands, in x and y.
Platform::Vector2 CameraPosition(const GameSession& session) {
    // The game's camera is preferred because it gives the actual transform. The controller's
    // position is the fallback, and the origin is used when there is neither.
    if (const Platform::Camera* camera = Main::Game::Camera()) {
        const Platform::Vector3 position = camera->GetTransform()->Position();
        return {position.x, position.y};
    }
    const auto* controller = session.CameraController();
    return controller ? controller->Position() : Platform::Vector2{};
}

// The configured starting size wins. Without a config the controller's current size is returned,
// which makes the zoom keep the size it has.
float InitialCameraSize(const GameSession& session) {
    const auto& config = Main::Game::Config();
    if (config && config->CameraControllerConfig()) return config->CameraControllerConfig()->InitialSize();
    const auto* controller = session.CameraController();
    return controller ? controller->OrthographicSize() : 0;
}

}  // namespace

Platform::Task<> ItemBarTutorial::Run(std::shared_ptr<GameSession> gameSession, OnboardingBackground* backgroundObject) {
    // The raw pointer could dangle after any co_await below, so it is wrapped at once and tested
    // before each use.
    const Platform::Ref<OnboardingBackground> background = backgroundObject;
    using Platform::Loop::Phase;
    const Platform::CancellationToken token = gameSession->CancellationToken();
    // Done before the first wait, so the player cannot collect or pan during the initial delay.
    SetTapsAndPanActive(*gameSession, false);
    co_await Platform::Delay(InitialDelay_, Platform::DelayType::DeltaTime, Phase::Update, token);
    // The camera's own position: only the size changes.
    co_await CameraFocus::Start(gameSession, CameraPosition(*gameSession), InitialCameraSize(*gameSession),
                                ZoomOutSettings_);
    // The zoom is not bound to the token: a session that ended meanwhile is shown nothing.
    if (token.IsCancellationRequested()) throw Platform::OperationCanceledException(token);

    // Not awaited: the dim fades in while the explanation and the overlay are already being set
    // up.
    if (background.IsAlive()) background->SetIsVisible(true).Forget();
    const Platform::Ref<Platform::GameObject> panel = TutorialInstruction::Show(
        ItemBarInfoTemplate_.get(), background.IsAlive() ? background->ContentParent() : nullptr, token);
    ShowOverlay(background.GetOrNull());
    // Registered after ShowOverlay because the lambda copies the reference as it is at this
    // moment. It does not capture this, so it does not depend on the tutorial object still
    // existing.
    Platform::CancellationTokenRegistration restoreOnCancel =
        token.Register([overlay = _overlayView] { Overlay::HideAndDestroy(overlay); });
    co_await Platform::Delay(WaitBeforeTap, Platform::DelayType::DeltaTime, Phase::Update, token);

    // Subscribed only after the pause, so an earlier click is never recorded, instead of being
    // recorded and then ignored.
    const std::shared_ptr<TapWait> tap = TapWait::Subscribe();
    // A cancellation throws out of this wait, so the lines below belong to the normal end only.
    co_await Platform::WaitUntil([&tap] { return tap->IsDone(); }, Phase::Update, token);
    // From here the overlay is merely hidden and stays in _overlayView, so the cancel handler must
    // no longer destroy it.
    restoreOnCancel.Dispose();
    TutorialInstruction::Hide(panel);
    SetTapsAndPanActive(*gameSession, true);
    if (background.IsAlive()) background->SetIsVisible(false).Forget();
    if (Overlay* overlay = _overlayView.GetOrNull()) overlay->Hide();
}

void ItemBarTutorial::ShowOverlay(OnboardingBackground* background) {
    // The last run's overlay, hidden at its end, is not needed any more.
    if (Overlay* previous = _overlayView.GetOrNull()) Platform::Destroy(previous->GetGameObject());
    // Cleared before the template test, so that OverlayView() returns none after a run that could
    // not create one.
    _overlayView = {};
    if (!OverlayViewTemplate_) {
        KivoLogger::Error("ItemBarTutorial: the overlay view template is not set.");
        return;
    }
    // Under the background the overlay shares its place in the hierarchy. The main canvas is the
    // second choice, and with neither the parent stays null.
    Platform::Transform* parent = background ? background->GetTransform() : nullptr;
    if (!parent)
        if (Platform::UI::Canvas* canvas = UIAdmin::Canvas()) parent = canvas->GetTransform();
    Overlay* overlay = Platform::InstantiateComponent<Overlay>(OverlayViewTemplate_.get(), parent);
    _overlayView = overlay;

    auto children = std::make_shared<std::vector<Overlay::Child>>();
    const auto* screen = UIAdmin::GetVisible<UI::ViewControllers::Gameplay::GameplayViewController>();
    // A missing bar is only logged: the overlay is still shown with an empty list, and the
    // tutorial can still be ended by a tap.
    if (InGame::ItemBar::ItemBar* bar = screen ? screen->ItemBar() : nullptr)
        children->emplace_back(bar->GetGameObject(), false, true, false, false);
    else
        KivoLogger::Warning("ItemBarTutorial: no visible gameplay screen with an item bar to lift.");
    overlay->Show({std::move(children), true});
}

// Goes through ReadBase first, which rejects JSON that is not an object before the other members
// are looked up.
std::shared_ptr<ItemBarTutorial> ItemBarTutorial::FromJson(const nlohmann::json& json) {
    auto tutorial = std::make_shared<ItemBarTutorial>();
    tutorial->ReadBase(json);
    ReadTemplate(json, "_ItemBarInfoTemplate", tutorial->ItemBarInfoTemplate_);
    ReadTemplate(json, "_OverlayViewTemplate", tutorial->OverlayViewTemplate_);
    ReadTween(json, "_ZoomOutSettings", tutorial->ZoomOutSettings_);
    return tutorial;
}

}  // namespace ZuvodoRazidav::Onboarding
