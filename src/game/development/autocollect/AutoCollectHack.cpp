/*
 * Picks the uncollected item nearest to the level camera, moves the camera onto it and simulates a
 * click, either once or repeatedly from a coroutine loop. The state is static: the enabled flag,
 * the cancellation source of the loop, and a generation number that tells a loop whether that
 * source is still its own. Running out of items ends the loop but leaves the flag set, and that
 * flag lets the success-screen handler press Continue and try to start a loop again.
 */
#include "game/development/autocollect/AutoCollectHack.h"

#include <cmath>
#include <limits>
#include <typeinfo>

#include "game/development/autocollect/DevItemIndicator.h"
#include "game/ingame/item/ItemInputListener.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ui/viewcontrollers/levelsuccess/LevelSuccessViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/object/Ref.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"

namespace ZuvodoRazidav::Development::AutoCollect {

namespace {
using InGame::Item::ItemInstance;
using InGame::Session::GameSession;
using InGame::Session::GameSessionAdmin;
using Kivo::Core::Utilities::AsyncUtilities;
using LevelSuccessViewController = UI::ViewControllers::LevelSuccess::LevelSuccessViewController;

// Without a token the wait runs its full length, so ContinueAfterSuccess, which passes none, has
// to look at the enabled flag again after each wait.
Platform::DelayAwaiter Wait(double seconds, Platform::CancellationToken token = Platform::CancellationToken::None()) {
    return Platform::Delay(seconds, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, token);
}
}  // namespace

const Kivo::Core::Logging::DomainLogger& AutoCollectHack::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("AutoCollectHack", Platform::Color{0.05f, 0.56f, 0.96f, 1});
    return logger;
}

void AutoCollectHack::SubscribeOnce() {
    // Both HandleInput and ToggleAutoCollect come through here; the flag keeps the handler from
    // being added a second time.
    if (_subscribed) return;
    _subscribed = true;
    Kivo::Systems::UISystem::UIAdmin::TopViewControllerDidChange.Add(&AutoCollectHack::OnTopViewControllerChanged);
}

void AutoCollectHack::HandleInput(bool isDrag) {
    SubscribeOnce();
    if (!isDrag) {
        if (_isBotEnabled)
            ToggleAutoCollect();
        else
            CollectNearestItem();
    } else if (!_isBotEnabled) {
        // A drag while the bot is on matches neither branch and does nothing; only a tap or a
        // direct toggle stops it.
        ToggleAutoCollect();
    }
}

std::optional<ItemInstance> AutoCollectHack::FindClosestItemToCamera(GameSession& session) {
    InGame::InGameCamera::CameraController* controller = session.CameraController();
    Platform::Camera* camera = controller ? controller->Camera() : nullptr;
    if (!camera) return std::nullopt;
    const Platform::Vector3 centre = camera->GetGameObject()->GetTransform()->Position();
    std::optional<ItemInstance> closest;
    float closestDistance = std::numeric_limits<float>::max();
    for (const ItemInstance& item : session.GetUncollectedItems()) {
        const Platform::GameObject* object = item.SceneObject();
        // Because such items are passed over, a list that is not empty can still give no result.
        if (!object || !item.ItemData() || !item.ItemData()->IsCollectible()) continue;
        const Platform::Vector3 position = object->GetTransform()->Position();
        const float dx = centre.x - position.x;
        const float dy = centre.y - position.y;
        // Depth is left out. With the camera at (0, 0), an item at (3, 4) is 5 away and beats one
        // at (6, 0), which is 6 away.
        const float distance = std::sqrt(dx * dx + dy * dy);
        if (distance < closestDistance) {
            closestDistance = distance;
            closest = item;
        }
    }
    if (!closest || !closest->SceneObject()) return std::nullopt;
    const Platform::Vector3 target = closest->SceneObject()->GetTransform()->Position();
    // Stopped first, so that a movement still under way does not carry the camera off the position
    // set next.
    controller->StopMoving();
    controller->SetPosition({target.x, target.y});
    return closest;
}

std::optional<ItemInstance> AutoCollectHack::FindAndCenterOnNearestItem() {
    Logger().Method("FindAndCenterOnNearestItem");
    GameSession* session = GameSessionAdmin::ActiveGameSession();
    if (!session) {
        Logger().Info("No active game session");
        return std::nullopt;
    }
    // Tested before the list: once success has been called nothing more is clicked, even if items
    // are left.
    if (session->LevelSuccessCalled()) {
        Logger().Info("Level success called, skipping auto-collect");
        return std::nullopt;
    }
    if (session->GetUncollectedItems().empty()) {
        Logger().Info("No uncollected items remaining");
        return std::nullopt;
    }
    std::optional<ItemInstance> item = FindClosestItemToCamera(*session);
    if (!item) Logger().Info("No eligible items found near camera");
    return item;
}

void AutoCollectHack::CollectNearestItem() {
    Logger().Method("CollectNearestItem");
    const std::optional<ItemInstance> item = FindAndCenterOnNearestItem();
    if (!item) return;
    // The camera has already moved by now, so an item without a listener still leaves the view
    // centred on it. The scene object needs no check below, since the search returns only items
    // that have one.
    InGame::Item::ItemInputListener* listener = item->InputListener();
    if (!listener) {
        Logger().Warning("Closest item has no ItemInputListener");
        return;
    }
    listener->SimulateClick(item->SceneObject()->GetTransform()->Position());
}

void AutoCollectHack::CenterOnNearestItem() {
    const std::optional<ItemInstance> item = FindAndCenterOnNearestItem();
    if (item && item->SceneObject()) DevItemIndicator::Show(*item->SceneObject());
}

void AutoCollectHack::ToggleAutoCollect() {
    Logger().Method("ToggleAutoCollect");
    SubscribeOnce();
    if (_isBotEnabled) {
        _isBotEnabled = false;
        // First, so that the loop this cancels finds its source no longer the current one.
        ++_generation;
        AsyncUtilities::CancelDisposeNull(_autoCollectCts);
        Logger().Info("Auto-collect DISABLED");
        return;
    }
    // Set before the start is tried and kept if the start is refused. The bot then counts as on
    // without a loop, and the next tap switches it off instead of collecting.
    _isBotEnabled = true;
    StartAutoCollectIfPossible();
}

void AutoCollectHack::StartAutoCollectIfPossible() {
    if (!_isBotEnabled) {
        Logger().Info("StartAutoCollectIfPossible skipped: bot disabled");
        return;
    }
    GameSession* session = GameSessionAdmin::ActiveGameSession();
    if (!session) {
        Logger().Warning("Cannot start auto-collect: no active game session");
        return;
    }
    if (session->GetUncollectedItems().empty()) {
        Logger().Info("Cannot start auto-collect: no uncollected items");
        return;
    }
    // Raised before the old source is cancelled. A loop numbered 4 that wakes up on the
    // cancellation finds 5 here and leaves the new source alone.
    const std::uint64_t generation = ++_generation;
    AsyncUtilities::CancelDisposeNew(_autoCollectCts);
    // The token is read after the replacement, so it belongs to the new source. The loop is not
    // awaited; it ends through its token, the flag or its own checks.
    AutoCollectLoop(_autoCollectCts->Token(), generation).Forget();
    Logger().Info("Auto-collect STARTED");
}

Platform::Task<> AutoCollectHack::AutoCollectLoop(Platform::CancellationToken token, std::uint64_t generation) {
    try {
        co_await Wait(FirstWaitSeconds, token);
        while (!token.IsCancellationRequested() && _isBotEnabled) {
            // Fetched again on each pass, because the session can be destroyed during the wait and
            // a pointer kept from the last pass would dangle.
            GameSession* session = GameSessionAdmin::ActiveGameSession();
            if (!session) {
                Logger().Warning("Stopping auto-collect: no active session");
                break;
            }
            if (session->GetUncollectedItems().empty()) {
                Logger().Info("Stopping auto-collect: no uncollected items remaining");
                break;
            }
            if (token.IsCancellationRequested() || !_isBotEnabled) break;
            // A pass that finds nothing eligible does not end the loop: if only items that are not
            // collectible remain, it logs that and tries again after the interval.
            CollectNearestItem();
            co_await Wait(CollectIntervalSeconds, token);
        }
    } catch (const Platform::OperationCanceledException&) {
        // Switched off or replaced by a newer loop.
    }
    // A newer loop's source is left alone; a cancelled one was disposed when it was cancelled.
    if (generation == _generation) AsyncUtilities::CancelDisposeNull(_autoCollectCts);
}

void AutoCollectHack::OnTopViewControllerChanged(Kivo::Systems::UISystem::ViewControllerBase* top) {
    // Compares the exact type, so a class derived from the success screen does not match. This
    // test is also what entitles ContinueAfterSuccess to its unchecked cast.
    if (!top || !_isBotEnabled || typeid(*top) != typeid(LevelSuccessViewController)) return;
    ContinueAfterSuccess(top).Forget();
}

Platform::Task<> AutoCollectHack::ContinueAfterSuccess(Kivo::Systems::UISystem::ViewControllerBase* screen) {
    // Held through a Ref because the screen may be destroyed during the wait; GetOrNull then gives
    // null and Continue is not pressed.
    Platform::Ref<LevelSuccessViewController> success(static_cast<LevelSuccessViewController*>(screen));
    try {
        co_await Wait(ContinueWaitSeconds);
        LevelSuccessViewController* shown = success.GetOrNull();
        if (!_isBotEnabled || !shown) co_return;
        shown->AutoClickContinue();
        co_await Wait(ContinueWaitSeconds);
        // The flag is read again, since a tap during the second wait may have switched the bot
        // off. The start makes its own checks for a session and for items.
        if (_isBotEnabled) StartAutoCollectIfPossible();
    } catch (const Platform::OperationCanceledException&) {
    }
}

void AutoCollectHack::ResetForTests() {
    AsyncUtilities::CancelDisposeNull(_autoCollectCts);
    _isBotEnabled = false;
    _generation = 0;
    // The handler is removed only if it was added; with the flag cleared, the next input or toggle
    // subscribes afresh.
    if (_subscribed)
        Kivo::Systems::UISystem::UIAdmin::TopViewControllerDidChange.Remove(&AutoCollectHack::OnTopViewControllerChanged);
    _subscribed = false;
}

}  // namespace ZuvodoRazidav::Development::AutoCollect
