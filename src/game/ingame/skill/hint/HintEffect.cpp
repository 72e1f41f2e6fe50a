/*
 * Shows the player one uncollected item and waits until it is clicked. OnRun picks the item,
 * spends the use, switches off the bar and the other items, lets FocusOnPosition glide the camera
 * there and then waits on _itemCollectedTcs or a timeout. OnHintedItemClicked, subscribed at the
 * end of that glide, completes the source and, after a zoom, starts the glide back, which can
 * outlast the run and which StopZoomOut ends on a drag or pinch. The run's state lives in fields
 * of the asset, so a normal end clears it through CleanupHintEffect.
 */
#include "game/ingame/skill/hint/HintEffect.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "game/config/AudioLibrary.h"
#include "game/config/GameConfig.h"
#include "game/ingame/data/ItemData.h"
#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/item/ItemInputListener.h"
#include "game/ingame/itembar/ItemBar.h"
#include "game/ingame/itembar/ItemCard.h"
#include "game/ingame/session/GameSession.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "game/ui/viewcontrollers/gameplay/HintView.h"
#include "kivo/core/logging/CallerLocation.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "kivo/core/tools/pool/PooledList.h"
#include "kivo/core/utilities/AsyncUtilities.h"
#include "kivo/systems/inputsystem/InputAdmin.h"
#include "kivo/systems/tweensystem/helpers/TweenAssetJson.h"
#include "kivo/systems/tweensystem/tweens/Tween01ValueExtensions.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/WhenAny.h"
#include "platform/task/YieldAwaiter.h"
#include "platform/ui/Canvas.h"

namespace ZuvodoRazidav::InGame::Skill::Hint {

namespace {

using Kivo::Core::Logging::KivoLogger;
using Kivo::Core::Utilities::AsyncUtilities;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Tweens::Tween01ValueExtensions;
using Kivo::Systems::UISystem::UIAdmin;
using UI::ViewControllers::Gameplay::GameplayViewController;
using UI::ViewControllers::Gameplay::HintView;

Platform::Vector2 Flat(const Platform::Vector3& v) { return {v.x, v.y}; }

Platform::Transform* CameraTransform(const InGameCamera::CameraController& controller) {
    Platform::Camera* camera = controller.Camera();
    return camera ? camera->GetTransform() : nullptr;
}

Platform::Vector3 CameraPosition(const InGameCamera::CameraController* controller) {
    Platform::Transform* transform = controller ? CameraTransform(*controller) : nullptr;
    return transform ? transform->Position() : Platform::Vector3{0, 0, 0};
}

Platform::Task<> Timeout(double seconds, Platform::CancellationToken token) {
    co_await Platform::Delay(seconds, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, std::move(token));
}

// Keeps a tween value outside 0 to 1 from carrying the camera past either end of its path.
float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

}  // namespace

std::shared_ptr<HintEffect> HintEffect::FromJson(const nlohmann::json& json) {
    namespace RecordReader = Kivo::Core::Tools::PersistentData::RecordReader;
    using Kivo::Systems::TweenSystem::Helpers::TweenAssetJson;
    auto effect = std::make_shared<HintEffect>("HintEffect");
    effect->ReadBase(json);
    if (const nlohmann::json* focus = RecordReader::FindMember(json, "FocusTween_"); focus && !focus->is_null()) {
        RecordReader::RequireObject(*focus);
        // An object without these members means speed 1 and delay 0, not the field's own values,
        // while a missing ease keeps the field's; with no object at all the whole FocusTween_
        // stays.
        float speed = 1, delay = 0;
        Kivo::Core::Types::AnimationCurveWrapper ease = effect->FocusTween_.Ease();
        RecordReader::ReadMember(*focus, "Speed_", speed);
        RecordReader::ReadMember(*focus, "Delay_", delay);
        TweenAssetJson::ReadMember(*focus, "_Ease", ease);
        effect->FocusTween_ = Kivo::Systems::TweenSystem::TweenSettingsSpeed(speed, ease, delay);
    }
    ReadTemplate(json, "HintView_", effect->HintView_);
    RecordReader::ReadMember(json, "HintZoom_", effect->HintZoom_);
    RecordReader::ReadMember(json, "ZoomOutDelay_", effect->ZoomOutDelay_);
    RecordReader::ReadMember(json, "MinimumDuration_", effect->MinimumDuration_);
    return effect;
}

const Item::ItemInstance* HintEffect::FindClosestItemToCamera(const Session::GameSession& session) {
    const Platform::Vector2 p = Flat(CameraPosition(session.CameraController()));
    const ItemBar::ItemBar* bar = session.ItemBar();
    const ItemBar::ItemCard* selected = bar ? bar->SelectedCard() : nullptr;
    // With a card selected in the bar only items of that very ItemData object count, compared by
    // pointer, so the result can be null while other collectibles remain.
    const Data::ItemData* kind = selected ? selected->ItemData().get() : nullptr;
    const auto candidates = Kivo::Core::Tools::PooledList<const Item::ItemInstance*>::New();
    session.GetUncollectedItems(candidates);
    const Item::ItemInstance* closest = nullptr;
    float closestDistance = 0;
    for (const Item::ItemInstance* item : *candidates.InnerList()) {
        if (selected && item->ItemData().get() != kind) continue;
        const Platform::GameObject* object = item->SceneObject();
        if (!object || !item->ItemData() || !item->ItemData()->IsCollectible()) continue;
        // Squared: the order of distances is the same, without a root per item.
        const float distance = (Flat(object->GetTransform()->Position()) - p).SqrMagnitude();
        if (!closest || distance < closestDistance) {
            closest = item;
            closestDistance = distance;
        }
    }
    candidates.Dispose();
    return closest;
}

void HintEffect::SetItemsInput(bool active, Session::GameSession& session) {
    for (const Item::ItemInstance& item : session.Items())
        if (Item::ItemInputListener* listener = item.InputListener()) listener->SetIsActive(active);
}

bool HintEffect::CanRunSkill(Session::GameSession* session) {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    // Asks only for a use and a remaining collectible; the selected card is not considered, so
    // OnRun can still find nothing.
    return data && data->HintState.Value().CanUse() && session && session->RemainingCollectables() > 0;
}

Platform::Task<> HintEffect::OnRun(Session::GameSession* session) {
    if (!session) throw Platform::ArgumentNullException("session");
    // 1
    const Item::ItemInstance* found = FindClosestItemToCamera(*session);
    // Returning here, before ChangeSkill, leaves the use unspent.
    if (!found) {
        KivoLogger::Info("No uncollected items found for hint.");
        co_return;
    }
    // A copy, because the pointer is good only while the session's item list stays unchanged and
    // the coroutine waits several times below.
    const Item::ItemInstance item = *found;
    // 2, 3
    if (PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler())
        data->ChangeSkill(SkillType::Hint, -1, "use");
    // Observed without ownership, since the asset outlives the session; the click handler locks it
    // first.
    _currentGameSession = session->shared_from_this();
    _itemCollectedTcs.emplace();
    InGameCamera::CameraController* camera = session->CameraController();
    // Taken before the focus moves the camera; ReturnToOriginalCameraState glides back to these.
    _originalCameraPosition = CameraPosition(camera);
    _originalCameraZoom = camera ? camera->OrthographicSize() : 0;
    _didZoom = false;
    // 4 to 6
    const Platform::Ref<GameplayViewController> gameplay = UIAdmin::GetVisible<GameplayViewController>();
    if (gameplay.IsAlive()) gameplay->SetInteractable_Temp(false);
    ItemBar::ItemBar* bar = session->ItemBar();
    // References rather than plain pointers, as the bar and the card may be destroyed while the
    // run waits.
    Platform::Ref<ItemBar::ItemBar> itemBar = bar;
    Platform::Ref<ItemBar::ItemCard> card;
    if (bar) {
        bar->SetInteractable(false);
        bar->ScrollToItem(item.ItemData());
        card = bar->GetCardForItem(item.ItemData());
    }
    // All listeners go off first and the hinted item's goes on again after; the other order would
    // switch it off too.
    SetItemsInput(false, *session);
    if (Item::ItemInputListener* listener = item.InputListener()) listener->SetIsActive(true);
    // 7
    if (camera) co_await FocusOnPosition(*camera, item);
    // 8
    if (!_currentHintedItem || _currentHintedItem->IsCollected()) {
        KivoLogger::Info("HintEffect: Hinted item was collected during focus animation.");
    } else {
        // 9, 10
        if (!_currentHintView.IsAlive()) {
            Platform::UI::Canvas* canvas = UIAdmin::Canvas();
            _currentHintView =
                Platform::InstantiateComponent<HintView>(HintView_.get(), canvas ? canvas->GetTransform() : nullptr);
        }
        const Platform::RectTransform* image = card.IsAlive() ? card->ItemImageRectTransform() : nullptr;
        _currentHintView->Show(item, image ? image->Position() : Platform::Vector3{0, 0, 0});
        // 11, 12
        const Platform::CancellationToken sessionToken = session->CancellationToken();
        // Ends with the session as well as by the Cancel below, which stops the delay once the
        // click has won.
        Platform::CancellationTokenSource timeoutSource = Platform::CancellationTokenSource::CreateLinkedTokenSource(sessionToken);
        const int first = co_await Platform::WhenAny(_itemCollectedTcs->Task(), Timeout(TimeoutSeconds, timeoutSource.Token()));
        timeoutSource.Cancel();
        // Tested before the index, because the end of the session also cancels the delay, which
        // could otherwise pass for a timeout.
        if (sessionToken.IsCancellationRequested()) {
            // The level ended under the hint: the view lives under the main canvas and would stay.
            HideCurrentView();
            throw Platform::OperationCanceledException(sessionToken);
        }
        // Index 1 is the delay. A timeout is only logged; input is then restored and the view
        // hidden as after a click.
        if (first == 1)
            KivoLogger::Error("HintEffect: Hint timed out after 60 seconds.", nullptr, std::nullopt, nullptr,
                              Kivo::Core::Logging::CallerLocation{"OnRun", std::nullopt, 0});
    }
    // 13
    if (gameplay.IsAlive()) gameplay->SetInteractable_Temp(true);
    if (ItemBar::ItemBar* liveBar = itemBar.GetOrNull()) liveBar->SetInteractable(true);
    SetItemsInput(true, *session);
    CleanupHintEffect();
}

Platform::Task<> HintEffect::FocusOnPosition(InGameCamera::CameraController& cameraController, Item::ItemInstance item) {
    // 1 to 4
    cameraController.StopMoving();
    const Platform::Vector3 start = CameraPosition(&cameraController);
    const Platform::Vector2 target = item.LevelItemData().Position();
    // The target's z is 0, so the camera's depth counts: 24 units aside and 10 deep give 26, from
    // which ResolveDiff derives the settings together with MinimumDuration_.
    const float distance = (Platform::Vector3{target.x, target.y, 0} - start).Magnitude();
    const TweenSettings settings = FocusTween_.ResolveDiff(distance, MinimumDuration_);
    const float startSize = cameraController.OrthographicSize();
    InGameCamera::CameraController* controller = &cameraController;
    const Platform::Vector2 from = Flat(start);
    // 5, 6
    Kivo::Systems::TweenSystem::Main::TweenHandle tween;
    // Only zooms in: with HintZoom_ at 5 a size of 8 is brought towards 5, while a size of 4 stays
    // and the camera just moves.
    if (startSize > HintZoom_) {
        _didZoom = true;
        const float endSize = cameraController.GetValidZoom(HintZoom_);
        // Resolved for the end size, since the position reached must be valid at that zoom and not
        // at the current one.
        const Platform::Vector2 endPos = cameraController.GetValidPosition(target, endSize);
        tween = Tween01ValueExtensions::Tween01Value(0, settings, [=](float t, const int&) {
            t = Clamp01(t);
            // Position and size follow the same t: from 8 to 5, t = 0.5 gives 6.5.
            controller->SetPositionAndZoom(from + (endPos - from) * t, startSize + (endSize - startSize) * t);
        });
    } else {
        const Platform::Vector2 endPos = cameraController.GetValidPosition(target);
        tween = Tween01ValueExtensions::Tween01Value(
            0, settings, [=](float t, const int&) { controller->SetPosition(from + (endPos - from) * Clamp01(t)); });
    }
    // 7
    co_await tween;
    // 8, 9
    Unsubscribe();
    _currentHintedItem = item;
    if (Item::ItemInputListener* listener = item.InputListener())
        _clickSubscription = listener->DidClick.Add(this, &HintEffect::OnHintedItemClicked);
    // 10
    if (const auto& config = Main::Game::Config(); config && config->AudioLibrary() && config->AudioLibrary()->Hint().Exists())
        config->AudioLibrary()->Hint().PlayInSession(Main::Game::AudioSession());
}

void HintEffect::OnHintedItemClicked(Platform::Vector3 /*worldPosition*/) {
    HideCurrentView();
    // Started before the result is set, as OnRun may resume from that and its cleanup resets
    // _currentGameSession. The glide is not awaited, so the run can finish while the camera still
    // moves. Without a zoom the camera stays at the item.
    if (std::shared_ptr<Session::GameSession> session = _currentGameSession.lock(); _didZoom && session)
        ReturnToOriginalCameraState(std::move(session)).Forget();
    if (_itemCollectedTcs) _itemCollectedTcs->TrySetResult();
}

Platform::Task<> HintEffect::ReturnToOriginalCameraState(std::shared_ptr<Session::GameSession> session) {
    InGameCamera::CameraController* controller = session->CameraController();
    if (!controller) co_return;
    // 1, 2: the glide also ends with its session, so it never moves the next level's camera.
    AsyncUtilities::CancelDisposeNew_Linked(_zoomOutCts, session->CancellationToken());
    // Watches the input beside the glide, on the session's token, because _zoomOutCts is what it
    // cancels.
    StopZoomOut(session->CancellationToken()).Forget();
    // 3, 4
    const Platform::Vector3 current = CameraPosition(controller);
    const float currentSize = controller->OrthographicSize();
    const TweenSettings resolved =
        FocusTween_.ResolveDiff((_originalCameraPosition - current).Magnitude(), MinimumDuration_);
    // A duration of 0 or less becomes 0.2 seconds, while 0.7 stays; ZoomOutDelay_ replaces the
    // delay of FocusTween_.
    TweenSettings settings(resolved.Duration() > 0 ? resolved.Duration() : 0.2f, resolved.Ease(), ZoomOutDelay_);
    // 5
    const Platform::Vector2 from = Flat(current);
    // Copied to locals, since the next run writes new values to these fields and the callback may
    // still be running.
    const Platform::Vector2 to = Flat(_originalCameraPosition);
    const float toSize = _originalCameraZoom;
    try {
        co_await Tween01ValueExtensions::Tween01Value(0, settings, [=](float t, const int&) {
            t = Clamp01(t);
            controller->SetPositionAndZoom(from + (to - from) * t, currentSize + (toSize - currentSize) * t);
        }).AddCancellationToken(AsyncUtilities::SafeToken(_zoomOutCts));
    } catch (const Platform::OperationCanceledException&) {
        // Stopped by a drag or pinch: the camera stays where the last step put it.
    }
}

Platform::Task<> HintEffect::StopZoomOut(Platform::CancellationToken token) {
    try {
        while (true) {
            const Kivo::Systems::InputSystem::InputState input = Kivo::Systems::InputSystem::InputAdmin::FrameInput();
            if (input.Dragged() || input.IsPinching()) break;
            co_await Platform::NextFrame(token);
        }
    } catch (const Platform::OperationCanceledException&) {
        // The session's end leaves _zoomOutCts as it is; the glide's token is linked to the
        // session and ends with it.
        co_return;
    }
    AsyncUtilities::CancelDisposeNull(_zoomOutCts);
}

void HintEffect::HideCurrentView() {
    if (HintView* view = _currentHintView.GetOrNull()) view->Hide();
}

void HintEffect::Unsubscribe() {
    // Needs both the item and the subscription; the listener is looked up anew, and when it is
    // gone only the stored subscription is cleared.
    if (_currentHintedItem && _clickSubscription)
        if (Item::ItemInputListener* listener = _currentHintedItem->InputListener()) listener->DidClick.Remove(*_clickSubscription);
    _clickSubscription.reset();
}

void HintEffect::CleanupHintEffect() {
    // Comes first, while _currentHintedItem still leads to the listener. The view is hidden but
    // its reference stays for the next run.
    Unsubscribe();
    HideCurrentView();
    _currentGameSession.reset();
    _currentHintedItem.reset();
    _itemCollectedTcs.reset();
}

}  // namespace ZuvodoRazidav::InGame::Skill::Hint
