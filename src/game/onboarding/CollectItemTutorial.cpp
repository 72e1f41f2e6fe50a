/*
 * Runs one guided tap as a single coroutine: pick a target, move the camera, show the overlay and
 * hand, wait for the tap, then clean up. Objects can be destroyed during any wait, so they are
 * held through Ref or looked up again afterwards. Camera input is switched off first and item
 * listeners once a target is known, and each early exit has to undo what was switched off by then.
 * The tap handler and the coroutine meet in one completion source, which the handler completes and
 * the coroutine polls.
 */
#include "game/onboarding/CollectItemTutorial.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "game/config/GameConfig.h"
#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/item/ItemInputListener.h"
#include "game/ingame/item/ItemInstance.h"
#include "game/ingame/session/GameSession.h"
#include "game/main/Game.h"
#include "game/onboarding/CameraFocus.h"
#include "game/onboarding/OnboardingBackground.h"
#include "game/onboarding/OnboardingMaskView.h"
#include "game/onboarding/collect/CollectTutorialCollectInfoView.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/tweensystem/components/GenericTweenComponentParentExtensions.h"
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

using InGame::Item::ItemInstance;
using InGame::Session::GameSession;
using Kivo::Core::Logging::KivoLogger;
using Kivo::Systems::TweenSystem::Components::GenericTweenComponentParentExtensions;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using HandView = Collect::CollectTutorialCollectInfoView;

namespace {

// Drops z, so an item's depth plays no part in distances or camera targets.
Platform::Vector2 PlanarPosition(const Platform::GameObject& object) {
    const Platform::Vector3 position = object.GetTransform()->Position();
    return {position.x, position.y};
}

// The hole and the overlay hidden, and the overlay back on its resting layer.
Platform::Task<> HideOverlay(OnboardingBackground* backgroundObject) {
    // A Ref rather than the raw pointer, since the overlay may be destroyed while the fade below
    // is awaited. A null argument makes the whole call do nothing.
    const Platform::Ref<OnboardingBackground> background = backgroundObject;
    if (!background.IsAlive()) co_return;
    if (OnboardingMaskView* mask = background->MaskView()) mask->SetVisible(false);
    co_await background->SetIsVisible(false);
    // The layer changes after the fade, so the overlay keeps its raised layer for as long as it is
    // still fading.
    if (background.IsAlive()) background->MoveToDefaultLayer();
}

void DestroyView(const Platform::Ref<HandView>& view) {
    if (view.IsAlive()) Platform::Destroy(view->GetGameObject());
}

}  // namespace

// Returns a copy of the item, or none when there is no camera controller or no item qualifies.
// With the centre at (0, 0), items at (3, 4) and (0, -2) lie 5 and 2 away, so the second is
// chosen.
std::optional<ItemInstance> CollectItemTutorial::GetClosestItem(const GameSession& gameSession,
                                                                std::optional<std::string_view> customCollectKey) {
    const InGame::InGameCamera::CameraController* camera = gameSession.CameraController();
    if (!camera) return std::nullopt;
    const Platform::Vector3 centre = camera->WorldBounds().center;
    std::optional<ItemInstance> closest;
    float best = std::numeric_limits<float>::max();
    for (const ItemInstance& item : gameSession.Items()) {
        const Platform::GameObject* object = item.SceneObject();
        // Run subscribes to the chosen item's listener and reads its object's position, so an item
        // lacking either cannot be a target.
        if (item.IsCollected() || !object || !item.InputListener()) continue;
        // When a key is asked for, an item without data is skipped rather than treated as a match.
        if (customCollectKey && (!item.ItemData() || item.ItemData()->CustomCollectKey() != *customCollectKey)) continue;
        const Platform::Vector2 position = PlanarPosition(*object);
        const float distance = std::hypot(position.x - centre.x, position.y - centre.y);
        // The strict comparison is what keeps the earlier item on a tie.
        if (distance < best) {
            best = distance;
            closest = item;
        }
    }
    return closest;
}

TweenHandle CollectItemTutorial::FocusOnPosition(const std::shared_ptr<GameSession>& gameSession,
                                                 Platform::Vector2 worldPosition, float zoomAmount) const {
    return CameraFocus::Start(gameSession, worldPosition, zoomAmount, ZoomInSettings_);
}

Platform::Task<> CollectItemTutorial::Run(std::shared_ptr<GameSession> gameSession,
                                          OnboardingBackground* backgroundObject) {
    const Platform::Ref<OnboardingBackground> background = backgroundObject;
    // The shared pointer parameter lives in the coroutine frame and keeps this reference valid
    // across the waits.
    GameSession& session = *gameSession;
    SetCameraActive(session, false);
    Platform::TaskCompletionSource<> collect;
    const Platform::CancellationToken token = session.CancellationToken();
    co_await Platform::Delay(InitialDelay_, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, token);

    if (session.Items().empty()) {
        KivoLogger::Error("CollectItemTutorial: No items found. Skipping tutorial.");
        // The listeners have not been touched yet, so the camera is all there is to switch back on
        // here and in the next exit.
        SetCameraActive(session, true);
        co_return;
    }
    const std::optional<ItemInstance> closest = GetClosestItem(session);
    if (!closest) {
        KivoLogger::Error("CollectItemTutorial: No uncollected items found. Skipping tutorial.");
        SetCameraActive(session, true);
        co_return;
    }
    // Switches all listeners off; the target's own is switched on again just before the wait for
    // its tap.
    SetListenersActive(session, false);
    const ItemInstance targetItem = *closest;
    // From here on, each exit that does not come from a cancellation has to call this, or the
    // level stays without input.
    auto restore = [&] {
        SetListenersActive(session, true);
        SetCameraActive(session, true);
    };
    if (!targetItem.SceneObject()) {
        KivoLogger::Error("CollectItemTutorial: Target item destroyed before focus.");
        restore();
        co_return;
    }

    Platform::Camera* levelCamera = Main::Game::Camera();
    // Without ZoomOut_ the current size is kept, so the camera only pans. With no level camera to
    // ask, ZoomAmount_ serves in both cases.
    const float size = ZoomOut_ || !levelCamera ? ZoomAmount_ : levelCamera->OrthographicSize();
    co_await FocusOnPosition(gameSession, PlanarPosition(*targetItem.SceneObject()), size);

    // Decided once, so the later hide matches what was shown here. The overlay may still vanish in
    // between, which HideOverlay handles.
    const bool useBackground = UseBackground_ && background.IsAlive();
    if (useBackground) {
        if (OnboardingMaskView* mask = background->MaskView()) {
            // The target is set before the mask is shown, so the hole does not first appear at an
            // earlier place.
            mask->SetTarget(targetItem);
            mask->SetVisible(true);
        }
        co_await background->SetIsVisible(true, true);
    }
    // The camera move and the fade both took time, so the target is checked again. No wait lies
    // between here and the subscription below, so the object and listener found now can be used
    // there.
    if (!targetItem.SceneObject() || !targetItem.InputListener()) {
        KivoLogger::Warning("CollectItemTutorial: Target item destroyed during background animation.");
        if (useBackground) co_await HideOverlay(background.GetOrNull());
        restore();
        co_return;
    }

    // The hand lies under the overlay itself, not its content, so it does not fade with it.
    Platform::Ref<HandView> view;
    if (!CollectTutorialCollectInfoView_) {
        KivoLogger::Error("CollectItemTutorial: the hand view template is not set.");
    } else {
        // Without an overlay the hand goes under the UI canvas instead.
        Platform::Transform* parent = background.IsAlive() ? background->GetTransform() : nullptr;
        if (!parent)
            if (auto* canvas = Kivo::Systems::UISystem::UIAdmin::Canvas()) parent = canvas->GetTransform();
        view = Platform::InstantiateComponent<HandView>(CollectTutorialCollectInfoView_.get(), parent);
        if (view.IsAlive() && levelCamera) {
            // Projected after the camera move has been awaited, so the hand points at where the
            // item ends up on screen.
            const Platform::Vector3 point = levelCamera->WorldToScreenPoint(targetItem.SceneObject()->GetTransform()->Position());
            view->SetHandPosition({point.x, point.y});
        }
    }

    const Platform::Ref<InGame::Item::ItemInputListener> listener = targetItem.InputListener();
    listener->SetIsActive(true);
    // The token exists only once Add has returned, yet the handler needs it to unsubscribe itself.
    // The shared holder lets the handler read the value assigned afterwards.
    auto subscription = std::make_shared<Platform::SubscriptionToken>();
    *subscription = listener->DidClick.Add([view, listener, subscription, collect](Platform::Vector3) mutable {
        // The hand's hiding is not awaited, so the tap is reported at once; the view itself is
        // destroyed at the end of Run.
        if (view.IsAlive()) GenericTweenComponentParentExtensions::TryTweenSetActive(view->GetGameObject(), false).Forget();
        if (listener.IsAlive()) listener->DidClick.Remove(*subscription);
        collect.TrySetResult();
    });

    // C++ does not allow co_await inside a catch block, so the handler just sets a flag and the
    // asynchronous cleanup follows after it.
    bool cancelled = false;
    try {
        const Platform::Task<> collected = collect.Task();
        co_await Platform::WaitUntil([&collected] { return collected.IsCompleted(); }, Platform::Loop::Phase::Update,
                                     token);
    } catch (const Platform::OperationCanceledException&) {
        cancelled = true;
    }
    if (cancelled) {
        // The camera and the listeners stay off: the session is ending.
        if (listener.IsAlive()) listener->DidClick.Remove(*subscription);
        DestroyView(view);
        if (useBackground) co_await HideOverlay(background.GetOrNull());
        // Thrown again after the cleanup, so the caller learns of the cancellation instead of
        // taking the tutorial as completed.
        throw Platform::OperationCanceledException(token);
    }

    if (useBackground) co_await HideOverlay(background.GetOrNull());
    if (MoveSecondTarget_) {
        // The search is measured from the view as the first move left it, so this finds the item
        // nearest to that spot. When none is left, the camera stays where it is.
        const std::optional<ItemInstance> next = GetClosestItem(session);
        const auto& config = Main::Game::Config();
        if (next && next->SceneObject() && config && config->CameraControllerConfig())
            co_await FocusOnPosition(gameSession, PlanarPosition(*next->SceneObject()),
                                     config->CameraControllerConfig()->InitialSize());
    }
    // Input returns only after the second move, so the player cannot pan against it.
    restore();
    DestroyView(view);
}

std::shared_ptr<CollectItemTutorial> CollectItemTutorial::FromJson(const nlohmann::json& json) {
    auto tutorial = std::make_shared<CollectItemTutorial>();
    tutorial->ReadBase(json);
    ReadTemplate(json, "_CollectTutorialCollectInfoView", tutorial->CollectTutorialCollectInfoView_);
    ReadFlag(json, "_UseBackground", tutorial->UseBackground_);
    ReadFlag(json, "_ZoomOut", tutorial->ZoomOut_);
    ReadNumber(json, "_ZoomAmount", tutorial->ZoomAmount_);
    ReadTween(json, "_ZoomInSettings", tutorial->ZoomInSettings_);
    ReadFlag(json, "_MoveSecondTarget", tutorial->MoveSecondTarget_);
    return tutorial;
}

}  // namespace ZuvodoRazidav::Onboarding
