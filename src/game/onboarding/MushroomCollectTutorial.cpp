/*
 * Teaches collecting the mushroom in two steps. The first zooms to the closest one, darkens the
 * screen except for a pulsing circle around it and lets only that item be tapped; the second lifts
 * the mushroom panel over a dim with an explanation until the next press. Completion is stored at
 * the end of the second step, so a run that stops or is cancelled earlier leaves it unstored. The
 * session token ends the waits, and each step clears up its own objects on cancellation, since the
 * session's end does not destroy them by itself.
 */
#include "game/onboarding/MushroomCollectTutorial.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "game/ingame/data/CustomCollectKeys.h"
#include "game/ingame/item/ItemInputListener.h"
#include "game/ingame/item/ItemInstance.h"
#include "game/ingame/session/GameSession.h"
#include "game/main/Game.h"
#include "game/meta/mushroom/MushroomEvent.h"
#include "game/meta/mushroom/MushroomInGameInfoView.h"
#include "game/onboarding/CameraFocus.h"
#include "game/onboarding/CollectItemTutorial.h"
#include "game/onboarding/OnboardingBackground.h"
#include "game/onboarding/collect/CollectTutorialCollectInfoView.h"
#include "game/ui/common/OverlayView.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/utilities/AsyncUtilities.h"
#include "kivo/systems/tweensystem/components/GenericTweenComponentParentExtensions.h"
#include "kivo/systems/tweensystem/tweens/Tween01ValueExtensions.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Transform.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/task/WaitUntilAwaiter.h"
#include "platform/ui/Canvas.h"

namespace ZuvodoRazidav::Onboarding {

using InGame::Item::ItemInstance;
using InGame::Session::GameSession;
using Kivo::Core::Utilities::AsyncUtilities;
using Kivo::Systems::TweenSystem::Components::GenericTweenComponentParentExtensions;
using Kivo::Systems::TweenSystem::Tweens::Tween01ValueExtensions;
using Kivo::Systems::UISystem::UIAdmin;
using CircleMask = CircleMaskAnimation::CircleMask;
using HandView = Collect::CollectTutorialCollectInfoView;

namespace {

// The dim at the eased progress (1 − progress when fading out); not clamped.
struct DimFade {
    Platform::Ref<CircleMask> mask;
    bool out = false;
};

// Works on a Ref because the mask can be destroyed while the tween is running. At t = 0.25 the
// alpha is 0.25 when fading in and 0.75 when fading out.
void ApplyDim(float t, const DimFade& fade) {
    if (auto* mask = fade.mask.GetOrNull()) mask->SetBackgroundAlpha(fade.out ? 1 - t : t);
}

// The token is attached to the tween, so the fade stops together with the session.
Kivo::Systems::TweenSystem::Main::TweenHandle FadeDim(const Platform::Ref<CircleMask>& mask, bool out,
                                                      const Kivo::Systems::TweenSystem::TweenSettings& settings,
                                                      const Platform::CancellationToken& token) {
    return Tween01ValueExtensions::Tween01Value(DimFade{mask, out}, settings, &ApplyDim).AddCancellationToken(token);
}

Platform::Vector2 PlanarPosition(const Platform::GameObject& object) {
    const Platform::Vector3 position = object.GetTransform()->Position();
    return {position.x, position.y};
}

void DestroyObject(Platform::GameObject* object) {
    if (object) Platform::Destroy(object);
}

// True only in the frame in which the button goes down, so it has to be polled every frame or the
// press is missed.
bool PrimaryPointerWentDown() { return Platform::Input::GetMouseButtonDown(0); }

}  // namespace

// The level does not matter; what decides is the mushroom event's own state, including whether
// there is still a reward to earn.
bool MushroomCollectTutorial::ShouldRun(int /*levelIndex*/) const {
    return Meta::Mushroom::MushroomEvent::NeedsGameplayOnboarding() &&
           !Meta::Mushroom::MushroomEvent::IsAllRewardsClaimed();
}

std::optional<ItemInstance> MushroomCollectTutorial::GetMushroomItem(const GameSession& gameSession) {
    return CollectItemTutorial::GetClosestItem(gameSession, InGame::Data::CustomCollectKeys::Mushroom);
}

// The initializer is positional and must follow the field order of Radii. With a base radius of
// 100 and multipliers of 3 for show, 1.2 for max and 0 for hide, it gives 300, 120, 100 and 0. The
// minimum and maximum are handed to BaseRadius, so the multiplied values may lie outside them.
MushroomCollectTutorial::Radii MushroomCollectTutorial::CalculateRadii(std::optional<float> size) const {
    const float radius = CircleMaskAnimation::BaseRadius(size, ItemRadiusPadding_, ItemMinRadius_, ItemMaxRadius_);
    return {radius * ItemShowMultiplier_, radius * ItemMaxMultiplier_, radius, radius * ItemHideMultiplier_};
}

// Without a camera the size is passed on as unknown, and BaseRadius has to choose a radius from
// the limits and padding alone.
MushroomCollectTutorial::Radii MushroomCollectTutorial::CalculateRadii(const ItemInstance& item) const {
    Platform::Camera* camera = Main::Game::Camera();
    return CalculateRadii(camera ? CircleMaskAnimation::ItemScreenSize(item, *camera) : std::nullopt);
}

Platform::Task<> MushroomCollectTutorial::Run(std::shared_ptr<GameSession> gameSession,
                                              OnboardingBackground* backgroundObject) {
    const Platform::Ref<OnboardingBackground> background = backgroundObject;
    // This reference stays valid across the waits because the gameSession parameter lives in the
    // coroutine's frame.
    GameSession& session = *gameSession;
    const std::optional<ItemInstance> found = GetMushroomItem(session);
    if (!found) {
        // Nothing stored: the tutorial comes again at the next level start.
        Kivo::Core::Logging::KivoAssert::IsTrue(false, NoMushroomMessage);
        co_return;
    }
    const ItemInstance target = *found;
    const Platform::CancellationToken token = session.CancellationToken();
    // Undoes the two switches made below. The early returns and the normal end call it, while a
    // cancelled run does not, as its session is ending anyway.
    auto restore = [&session] {
        SetListenersActive(session, true);
        SetCameraActive(session, true);
    };

    // The camera is held from the start, but the items stay tappable during the delay, so the
    // target may be gone by the time it is over.
    SetCameraActive(session, false);
    co_await Platform::Delay(InitialDelay_, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, token);
    SetListenersActive(session, false);
    if (target.SceneObject())
        co_await CameraFocus::Start(gameSession, PlanarPosition(*target.SceneObject()), ZoomAmount_, ZoomInSettings_);
    // Tested again after the zoom, since the item can lose its object or listener during either
    // wait. The level then goes on without the lesson and nothing is stored.
    if (!target.SceneObject() || !target.InputListener()) {
        restore();
        co_return;
    }

    Platform::UI::Canvas* canvas = UIAdmin::Canvas();
    Platform::Camera* levelCamera = Main::Game::Camera();
    if (!CircleMaskController_ || !canvas || !levelCamera) {
        // Without its mask the step cannot point at the mushroom: the level goes on as it was.
        Kivo::Core::Logging::KivoAssert::IsTrue(false, "MushroomCollectTutorial: no mask template, main canvas or camera.");
        restore();
        co_return;
    }
    const Platform::Ref<CircleMask> mask =
        Platform::InstantiateComponent<CircleMask>(CircleMaskController_.get(), canvas->GetTransform());
    // Converted only after the zoom has finished: the circle is placed in screen coordinates and
    // does not follow the item, so the camera must stay still from here on.
    const Platform::Vector3 point = levelCamera->WorldToScreenPoint(target.SceneObject()->GetTransform()->Position());
    const Platform::Vector2 screenPosition{point.x, point.y};
    const Radii radii = CalculateRadii(target);
    // Shared with the pulse animation, which outlives single statements here. Its CurrentRadius is
    // what lets the closing animation start where the pulse stopped.
    auto circle = std::make_shared<CircleState>();
    circle->Position = screenPosition;
    circle->CurrentRadius = radii.Show;
    circle->ShowRadius = radii.Show;
    circle->HideRadius = radii.Hide;
    circle->Active = true;
    // Alpha zero and the first radius are set before any fade begins, so the new mask does not
    // flash up dark or with a wrong circle.
    mask->SetBackgroundAlpha(0);
    mask->SetCircle(CircleMaskAnimation::CircleIndex, screenPosition, radii.Show);

    AsyncUtilities::Source pulse;
    // Linked to the session token, so the pulse ends with the session, yet can also be stopped
    // alone once the player has tapped.
    AsyncUtilities::CancelDisposeNew_Linked(pulse, token);
    // Left running beside the steps below; awaiting it would hold up the fade and the tap.
    CircleMaskAnimation::AnimateShow(mask, circle, radii.Show, radii.Base, radii.Max, ShowRadiusTweenSettings_,
                                     LoopTweenSettings_, AsyncUtilities::SafeToken(pulse))
        .Forget();

    const Platform::Ref<InGame::Item::ItemInputListener> listener = target.InputListener();
    // The subscription token exists only after Add has returned, while the handler passed to Add
    // already needs it. A shared, initially empty optional solves this: it is filled afterwards
    // and seen by both sides.
    auto subscription = std::make_shared<std::optional<Platform::SubscriptionToken>>();
    // Resetting the optional makes a second call harmless, which matters because both the tap
    // handler and the cancel path use this.
    auto dropTapHandler = [listener, subscription] {
        if (listener.IsAlive() && subscription->has_value()) listener->DidClick.Remove(**subscription);
        subscription->reset();
    };
    bool cancelled = false;
    // From here on there is a mask on the canvas, so a cancellation has to be caught and cleaned
    // up instead of simply leaving the coroutine.
    try {
        co_await FadeDim(mask, false, ShowTweenSettings_, token);

        Platform::Ref<HandView> hand;
        // The hand is optional. It is created under the mask, so destroying the mask removes it
        // too.
        if (CollectTutorialCollectInfoView_ && mask.IsAlive()) {
            hand = Platform::InstantiateComponent<HandView>(CollectTutorialCollectInfoView_.get(), mask->GetTransform());
            if (hand.IsAlive()) hand->SetHandPosition(screenPosition);
        }

        if (!listener.IsAlive()) {
            // Gone while the dim faded in: nothing is left to tap.
            AsyncUtilities::CancelDisposeNull(pulse);
            if (auto* live = mask.GetOrNull()) DestroyObject(live->GetGameObject());
            restore();
            co_return;
        }
        // All item listeners were switched off above; turning on this one makes the mushroom the
        // only item that reacts to a tap.
        listener->SetIsActive(true);
        Platform::TaskCompletionSource<> tapped;
        *subscription = listener->DidClick.Add([dropTapHandler, tapped](Platform::Vector3) mutable {
            dropTapHandler();
            tapped.TrySetResult();
        });
        const Platform::Task<> tap = tapped.Task();
        co_await Platform::WaitUntil([&tap] { return tap.IsCompleted(); }, Platform::Loop::Phase::Update, token);

        // The hand's own hide is not tied to the session.
        if (hand.IsAlive())
            co_await GenericTweenComponentParentExtensions::TryTweenSetActive(hand->GetGameObject(), false, true, false);
        // Stopped before the closing animation, otherwise both would write the radius of the same
        // circle.
        AsyncUtilities::CancelDisposeNull(pulse);
        // Starts from the current radius and not the base one. If the pulse stood at 115 when it
        // was stopped, the circle shrinks from 115 without a jump.
        co_await CircleMaskAnimation::AnimateRadius(mask, circle, circle->CurrentRadius, radii.Hide,
                                                    HideRadiusTweenSettings_, token);
        co_await FadeDim(mask, true, HideTweenSettings_, token);
    } catch (const Platform::OperationCanceledException&) {
        // Only noted here; the cleanup follows after the block, where it is shared by each wait
        // inside the try.
        cancelled = true;
    }
    if (cancelled) {
        // The session ends: the mask (and the hand under it) must not outlive it.
        dropTapHandler();
        AsyncUtilities::CancelDisposeNull(pulse);
        if (auto* live = mask.GetOrNull()) {
            live->DisableAllCircles();
            DestroyObject(live->GetGameObject());
        }
        // Thrown again so that the caller sees a cancelled run, and so that the second step, which
        // stores completion, is not reached.
        throw Platform::OperationCanceledException(token);
    }

    if (auto* live = mask.GetOrNull()) DestroyObject(live->GetGameObject());
    // Full control returns before the second step, which takes the input and camera away again
    // after its own short delay.
    restore();
    co_await ShowInfoViewStep(gameSession, background.GetOrNull());
}

// Each return stores completion, even when the panel cannot be shown, because the player has
// already learned the tap. Only a cancelled wait leaves it unstored, and the whole tutorial then
// comes again.
Platform::Task<> MushroomCollectTutorial::ShowInfoViewStep(std::shared_ptr<GameSession> gameSession,
                                                           OnboardingBackground* backgroundObject) {
    using Meta::Mushroom::MushroomEvent;
    const Platform::Ref<OnboardingBackground> background = backgroundObject;
    if (!OverlayViewTemplate_ || !MushroomInfoTemplate_) {
        MushroomEvent::CompleteGameplayOnboarding();
        co_return;
    }
    GameSession& session = *gameSession;
    const Platform::CancellationToken token = session.CancellationToken();
    co_await Platform::Delay(InfoStepDelaySeconds, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, token);

    auto* screen = UIAdmin::GetVisible<UI::ViewControllers::Gameplay::GameplayViewController>();
    // Looked up after the delay, because the visible screen may have changed during it.
    const Platform::Ref<Meta::Mushroom::MushroomInGameInfoView> panel = screen ? screen->MushroomInGameInfoView() : nullptr;
    // The overlay and the explanation live on the shared background: without it (or the panel)
    // there is nothing to lift, as without a gameplay screen.
    if (!panel.IsAlive() || !background.IsAlive()) {
        MushroomEvent::CompleteGameplayOnboarding();
        co_return;
    }
    // Keeps the panel from hiding itself while it is being explained. RestartHideDelay below is
    // the counterpart.
    panel->PauseAutoHide();
    SetInputActive(session, false);
    SetCameraActive(session, false);

    background->SetIsVisible(true).Forget();
    // Raises the background before its contents are added, so the lifted panel and the explanation
    // appear above the rest of the interface.
    background->SetMaxSortingOrder();
    const Platform::Ref<UI::Common::OverlayView> overlay =
        Platform::InstantiateComponent<UI::Common::OverlayView>(OverlayViewTemplate_.get(), background->GetTransform());
    auto children = std::make_shared<std::vector<UI::Common::OverlayView::Child>>();
    children->emplace_back(panel->GetGameObject(), false, true, false);
    overlay->Show({children, true});

    const Platform::Ref<Platform::GameObject> info = Platform::Instantiate(MushroomInfoTemplate_.get(), background->ContentParent());
    // Set inactive first and active last, with the layer changed in between, so the final call
    // animates from the hidden state.
    GenericTweenComponentParentExtensions::TryTweenSetActive(info.GetOrNull(), false, false).Forget();
    UIAdmin::ToOverlayLayer(info.GetOrNull(), true);
    GenericTweenComponentParentExtensions::TryTweenSetActive(info.GetOrNull(), true, true).Forget();

    // Holds references that can turn empty, not raw pointers, so it copes with an explanation or
    // overlay that has already gone.
    const Platform::CancellationTokenRegistration cleanUp = token.Register([info, overlay] {
        DestroyObject(info.GetOrNull());
        UI::Common::OverlayView::HideAndDestroy(overlay);
    });
    co_await Platform::WaitUntil(&PrimaryPointerWentDown, Platform::Loop::Phase::Update, token);

    DestroyObject(info.GetOrNull());
    // Not awaited, so control returns with the press while the dim is still fading out.
    if (background.IsAlive()) background->SetIsVisible(false).Forget();
    if (auto* live = overlay.GetOrNull()) live->Hide();
    if (panel.IsAlive()) panel->RestartHideDelay();
    SetInputActive(session, true);
    SetCameraActive(session, true);
    // Comes last, after the wait that a cancellation would have left, so completion means that the
    // explanation was really dismissed.
    MushroomEvent::CompleteGameplayOnboarding();
}

// Members that are absent keep the defaults of the fields. The first bad value throws, and the
// half-filled tutorial is released with its shared pointer, so callers get a complete one or none.
std::shared_ptr<MushroomCollectTutorial> MushroomCollectTutorial::FromJson(const nlohmann::json& json) {
    auto tutorial = std::make_shared<MushroomCollectTutorial>();
    MushroomCollectTutorial& t = *tutorial;
    t.ReadBase(json);
    ReadTemplate(json, "_CollectTutorialCollectInfoView", t.CollectTutorialCollectInfoView_);
    ReadTemplate(json, "_CircleMaskController", t.CircleMaskController_);
    ReadNumber(json, "_ZoomAmount", t.ZoomAmount_);
    ReadTween(json, "_ZoomInSettings", t.ZoomInSettings_);
    ReadTween(json, "_ShowTweenSettings", t.ShowTweenSettings_);
    ReadTween(json, "_ShowRadiusTweenSettings", t.ShowRadiusTweenSettings_);
    ReadTween(json, "_LoopTweenSettings", t.LoopTweenSettings_);
    ReadTween(json, "_HideTweenSettings", t.HideTweenSettings_);
    ReadTween(json, "_HideRadiusTweenSettings", t.HideRadiusTweenSettings_);
    ReadTemplate(json, "_OverlayViewTemplate", t.OverlayViewTemplate_);
    ReadTemplate(json, "_MushroomInfoTemplate", t.MushroomInfoTemplate_);
    ReadNumber(json, "_ItemRadiusPadding", t.ItemRadiusPadding_);
    ReadNumber(json, "_ItemShowMultiplier", t.ItemShowMultiplier_);
    ReadNumber(json, "_ItemHideMultiplier", t.ItemHideMultiplier_);
    ReadNumber(json, "_ItemMaxMultiplier", t.ItemMaxMultiplier_);
    ReadNumber(json, "_ItemMinRadius", t.ItemMinRadius_);
    ReadNumber(json, "_ItemMaxRadius", t.ItemMaxRadius_);
    return tutorial;
}

}  // namespace ZuvodoRazidav::Onboarding
