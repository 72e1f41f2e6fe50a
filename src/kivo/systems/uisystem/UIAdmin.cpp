/*
 * Keeps the stack of shown screens and runs their show and hide transitions one after another.
 * Each transition puts its own token at the end of a chain, waits for the token before it, changes
 * the stack, refreshes sorting, input and the dimmer behind popups, and then completes its token
 * so the next can go on. Everything shared sits in one State object. Since waits lie between the
 * steps, a transition remembers the clear count it started with and gives up if Clear has raised
 * it. Initialize must run first, as it creates the canvases, the dimmer and the loading overlay.
 */
#include "kivo/systems/uisystem/UIAdmin.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "fmt/format.h"
#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/tools/ObjectTagging.h"
#include "kivo/core/utilities/engine/PlayerLoopUtilities.h"
#include "kivo/core/utilities/engine/RectTransformUtilities.h"
#include "kivo/core/utilities/lists/StringUtilities.h"
#include "kivo/systems/tweensystem/main/TweenHandleAwaiter.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTweenEditorExtensions.h"
#include "kivo/systems/uisystem/IViewControllerModifier.h"
#include "kivo/systems/uisystem/IVisibilityDelegate.h"
#include "kivo/systems/uisystem/Loading.h"
#include "kivo/systems/uisystem/TypedViewController.h"
#include "kivo/systems/uisystem/UIAdminConfig.h"
#include "kivo/systems/uisystem/ViewControllerContainer.h"
#include "kivo/systems/uisystem/components/ButtonRaycaster.h"
#include "kivo/systems/uisystem/components/RectRaycaster.h"
#include "platform/app/Engine.h"
#include "platform/input/Input.h"
#include "platform/loop/LoopPhases.h"
#include "platform/object/Exceptions.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/YieldAwaiter.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"

namespace Kivo::Systems::UISystem {
namespace {

using Platform::Ref;
using Platform::Task;
using Phase = UIAdmin::ViewControllerShowPhase;
using Token = UIAdmin::TransitionToken;

// The state behind UIAdmin's static methods. Scene objects are held through Ref, which does not
// keep them alive, so readers check for a destroyed object before use.
struct State {
    Ref<Platform::Camera> overlayCamera;
    int uiOverlayLayer = 0;
    Ref<Platform::UI::Canvas> popupBackgroundCanvas;
    Ref<Platform::UI::CanvasGroup> popupBackgroundCanvasGroup;
    float popupBackgroundAlpha = 0.99f;
    TweenSystem::TweenSettings popupBackgroundTweenSettings;
    // Ordered from bottom to top: the last entry is the active screen. An entry may outlive its
    // controller, so loops over the stack skip the dead ones.
    std::vector<Ref<ViewControllerBase>> viewControllers;
    // Controller instance id, modifier and phase of each hook that has returned true.
    // ExecuteModification skips the one-time hook for a key found here.
    std::set<std::tuple<int, IViewControllerModifier*, int>> oneTimeModifications;
    // Keyed by the controller's exact runtime type, as Hide_Async reads it. A wait registered for
    // a base class is not completed by hiding a derived screen.
    std::map<std::type_index, std::shared_ptr<Platform::TaskCompletionSource<>>> waitForHiddenTcs;
    TweenSystem::Main::TweenHandle popupBackgroundTween;
    Ref<Platform::UI::Canvas> canvas;
    Ref<Platform::UI::Canvas> overlayCanvas;
    // Stays 0 until the frame after Initialize, and for good when there is no overlay camera.
    float overlayCanvasScaleFactor = 0;
    int defaultSortingLayer = 0;
    int backgroundSortingLayer = 0;
    // What the stack last asked for, set before the fade starts. A refresh compares its own wish
    // with this and starts a fade only when the two differ.
    bool isPopupBackgroundActive = false;
    // The token of the newest transition, running or still waiting. Null means that nothing is
    // under way, which is what IsBusy tests.
    Token transitionTcs;
    // Types of the shows that wait for their turn. They are not on the stack yet, so IsBeingUsed
    // looks here as well.
    std::vector<std::type_index> pendingViewControllers;
    std::unique_ptr<Loading> loading;
    // Counts the clears, so a transition can tell that one happened while it waited.
    unsigned clears = 0;
};

State& S() {
    static State state;
    return state;
}

ViewControllerBase* Live(const Ref<ViewControllerBase>& controller) { return controller.GetOrNull(); }

ViewControllerBase* TopOrNull() { return S().viewControllers.empty() ? nullptr : Live(S().viewControllers.back()); }

// A blank name gives layer 0 without a lookup.
int SortingLayerId(const std::string& name) {
    return Core::Utilities::TypeUtilities::StringUtilities::IsNullOrWhitespace(name) ? 0 : Platform::SortingLayer::NameToID(name);
}

// Records the wish and applies it unless the controller is held non-interactable.
void ApplyInteractable(ViewControllerBase& controller, bool isInteractable) {
    controller.Internal_SetIsInteractable(isInteractable);
    if (!controller.IsForcedNonInteractable()) controller.Internal_SetInteractable(isInteractable);
}

// A new token becomes current; the one it replaces is returned for the caller to wait on.
std::pair<Token, Token> TakeToken() {
    // The swap forms a queue. If A is current and B and C arrive, B gets A to wait on and C gets
    // B, so they run in the order of their calls.
    Token previous = S().transitionTcs;
    Token next = std::make_shared<Platform::TaskCompletionSource<>>();
    S().transitionTcs = next;
    return {next, previous};
}

// Goes on at once when there is no predecessor or it has already finished. A token cancelled
// during the wait makes the await fail, which ends the waiting transition in its catch block.
Task<> WaitFor(Token previous) {
    if (previous && !previous->Task().IsCompleted()) co_await previous->Task();
}

// The end of every transition: released while still current, then completed, so a transition
// resumed by the completion finds the chain as it should.
void EndTransition(const Token& token) {
    if (!token) return;
    // When a later transition has already taken its place in the chain, the current token is that
    // one's and must stay, or IsBusy would report idle too early.
    if (S().transitionTcs == token) S().transitionTcs.reset();
    token->TrySetResult();
}

// Takes away a single entry, because two waiting shows of the same type have one each.
void RemovePending(std::type_index type) {
    auto& pending = S().pendingViewControllers;
    if (auto it = std::find(pending.begin(), pending.end(), type); it != pending.end()) pending.erase(it);
}

void LogTransitionFailure(std::string_view transition, const std::string& subject, const std::exception& error) {
    UIAdmin::Logger().Error(fmt::format("The {0} transition of {1} failed: {2}", transition, subject, error.what()), &error);
}

// Starts disabled with alpha 0, so that the first fade-in begins from an invisible dimmer.
// FadePopupBackground enables the canvas when a popup needs it.
Platform::GameObject* CreatePopupBackground() {
    Platform::GameObject* object = Platform::GameObject::CreateUI("PopupBackground");
    Core::Utilities::Engine::RectTransformUtilities::Stretch(*static_cast<Platform::RectTransform*>(object->GetTransform()));
    object->AddComponent<Platform::UI::RawImage>()->SetColor(Platform::Color{0, 0, 5.0f / 255.0f, 1});
    auto* canvas = object->AddComponent<Platform::UI::Canvas>();
    canvas->SetRenderMode(Platform::UI::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(-1);
    canvas->SetEnabled(false);
    object->AddComponent<Platform::UI::CanvasGroup>()->SetAlpha(0);
    return object;
}

Task<> CaptureOverlayScaleFactor() {
    // Initialize calls this before it sets the overlay's render mode and camera. The wait lets
    // both take effect before the scale is read; the overlay may be gone by then.
    co_await Platform::NextFrame();
    if (Platform::UI::Canvas* overlay = S().overlayCanvas.GetOrNull())
        S().overlayCanvasScaleFactor = overlay->GetTransform()->LocalScale().x;
}

// Leaves a gap for the dimmer directly below the top screen. With three screens and a dimmer the
// orders are 0 and 1, then 2 for the dimmer and 3 for the top. Without one the screens get 0, 1
// and 2, and the dimmer goes back to 0.
void SetSortingOrders(bool popupBackgroundWanted) {
    auto& stack = S().viewControllers;
    int n = static_cast<int>(stack.size());
    for (int i = 0; i < n - 1; ++i)
        if (ViewControllerBase* controller = Live(stack[static_cast<std::size_t>(i)])) controller->SetSortingOrder(i);
    if (ViewControllerBase* top = TopOrNull()) top->SetSortingOrder(popupBackgroundWanted ? n : n - 1);
    if (Platform::UI::Canvas* dimmer = S().popupBackgroundCanvas.GetOrNull())
        dimmer->SetSortingOrder(popupBackgroundWanted ? n - 1 : 0);
}

void ForEachOnStack(const std::function<void(ViewControllerBase&)>& action) {
    // Walks a copy, so an action that changes the stack cannot invalidate the loop.
    for (const auto& entry : std::vector<Ref<ViewControllerBase>>(S().viewControllers))
        if (ViewControllerBase* controller = Live(entry)) action(*controller);
}

// Only the last entry becomes interactable and has its raycaster depths updated. If that entry is
// dead, no screen below it takes over.
void RefreshInteractabilityAndUpdateRayCasters() {
    auto& stack = S().viewControllers;
    std::size_t n = stack.size();
    for (std::size_t i = 0; i < n; ++i) {
        ViewControllerBase* controller = Live(stack[i]);
        if (!controller) continue;
        ApplyInteractable(*controller, i == n - 1);
        if (i == n - 1) controller->UpdateRaycasterDepths();
    }
}

// Gives 0 for no dimmer, else the top screen's own alpha if it has one, else the configured alpha.
float DimmerTarget(bool wanted, const ViewControllerBase* top) {
    if (!wanted) return 0;
    if (top) {
        auto own = top->PopupBackgroundAlpha();
        if (own.HasValue()) return own.Value();
    }
    return S().popupBackgroundAlpha;
}

// Fades the dimmer towards what the stack wants and waits for the fade. A fade cut short by
// HidePopupBackground counts as ended. False when a Clear came meanwhile: the transition's later
// steps belong to screens that are gone.
Task<bool> FadePopupBackground(bool wanted, float duration, unsigned clears) {
    State& s = S();
    s.isPopupBackgroundActive = wanted;
    float target = DimmerTarget(wanted, TopOrNull());
    // Two tweens on one alpha would work against each other, so the older one is stopped before a
    // new target is set.
    s.popupBackgroundTween.Cancel();
    Platform::UI::Canvas* dimmer = s.popupBackgroundCanvas.GetOrNull();
    // The canvas is enabled before a fade-in, so the fade can be seen, but disabled only after a
    // fade-out has ended.
    if (wanted && dimmer) dimmer->SetEnabled(true);
    if (duration > 0 && s.popupBackgroundCanvasGroup.IsAlive()) {
        s.popupBackgroundTween = TweenSystem::Tweens::CanvasGroupAlphaTweenEditorExtensions::AlphaTween(
            s.popupBackgroundCanvasGroup, target, s.popupBackgroundTweenSettings.WithDuration(duration));
    } else if (Platform::UI::CanvasGroup* group = s.popupBackgroundCanvasGroup.GetOrNull()) {
        group->SetAlpha(target);
    }
    // The handle is copied because the shared one can be replaced during the wait. With a duration
    // of 0 no tween was started and this block is skipped.
    if (TweenSystem::Main::TweenHandle fade = s.popupBackgroundTween; fade.IsActive()) {
        try {
            co_await fade;
        } catch (const Platform::OperationCanceledException&) {
        }
    }
    if (clears != s.clears) co_return false;
    if (!wanted)
        if (Platform::UI::Canvas* live = s.popupBackgroundCanvas.GetOrNull()) live->SetEnabled(false);
    co_return true;
}

// Interactability, sorting orders and the dimmer after the stack changed. False: a Clear came.
Task<bool> RefreshInteractabilityAndPopupBackground(bool isShowing, float duration, unsigned clears) {
    // No screen takes input while the dimmer fades. The top one gets it back at the end of this
    // method.
    ForEachOnStack([](ViewControllerBase& controller) { ApplyInteractable(controller, false); });
    ViewControllerBase* top = TopOrNull();
    std::size_t n = S().viewControllers.size();
    // A dimmer needs a screen beneath it to cover, and a full-screen top covers the others by
    // itself.
    bool wanted = n > 1 && top && top->ShowPopupBackground() && !top->IsFullScreen();
    bool topIsFullScreen = top && top->IsFullScreen();
    // A show sorts before the fade, so that the new screen is above the dimmer from the start. A
    // hide sorts after it: with one of two screens closed, the dimmer keeps order 1 over the
    // remaining screen at 0 until it has faded out.
    if (isShowing) SetSortingOrders(wanted);
    // Screens under a full-screen one had their canvases disabled. They are enabled before the
    // fade, so they are already there when the screen above them goes.
    ForEachOnStack([](ViewControllerBase& controller) {
        if (Platform::UI::Canvas* canvas = controller.Canvas()) canvas->SetEnabled(true);
    });
    if (wanted != S().isPopupBackgroundActive && !co_await FadePopupBackground(wanted, duration, clears)) co_return false;
    if (!isShowing) SetSortingOrders(wanted);
    // The covered canvases are switched off only now, since they may still be visible during the
    // transition. The size is read again because the wait may have changed the stack, and the sum
    // on the left keeps an empty stack from underflowing.
    if (topIsFullScreen && n > 1)
        for (std::size_t i = 0; i + 1 < S().viewControllers.size(); ++i)
            if (ViewControllerBase* below = Live(S().viewControllers[i]))
                if (Platform::UI::Canvas* canvas = below->Canvas()) canvas->SetEnabled(false);
    RefreshInteractabilityAndUpdateRayCasters();
    // Sent last, so listeners find the sorting and the interactability settled. The argument is
    // null when the stack is empty.
    UIAdmin::TopViewControllerDidChange.Invoke(TopOrNull());
    co_return true;
}

bool CallHook(Phase phase, IViewControllerModifier& modifier, ViewControllerBase* controller) {
    switch (phase) {
        case Phase::PreShow: return modifier.TryModifyPreShow(controller);
        case Phase::PostShow: return modifier.TryModifyPostShow(controller);
        case Phase::PostShowTransition: return modifier.TryModifyPostShowTransition(controller);
    }
    return Core::Logging::KivoAssert::Return<bool>(false, fmt::format("Invalid phase: {0}", static_cast<int>(phase)));
}

// Data reaches only a TypedViewController; for any other controller it is dropped.
void Show(ViewControllerBase& controller, const std::any& data) {
    if (auto* typed = dynamic_cast<TypedViewController*>(&controller))
        typed->Internal_Show(data);
    else
        controller.Internal_Show(true, true);
}

// Steps 5 to 12 of a show, for a controller that goes on the stack. False: a Clear came.
Task<bool> ShowOnStack(ViewControllerBase* controller, const std::any& data, unsigned clears) {
    Ref<ViewControllerBase> held(controller);
    UIAdmin::ExecuteModification(Phase::PreShow, controller);
    Show(*controller, data);
    if (controller->Sfx().Exists()) controller->Sfx().PlayInSession();
    // The controller joins the stack only after Show has returned, so a show that throws there
    // leaves no entry behind. The post-show hooks below already find it on top.
    S().viewControllers.push_back(held);
    UIAdmin::ExecuteModification(Phase::PostShow, controller);
    if (!co_await RefreshInteractabilityAndPopupBackground(true, controller->ShowTweenDuration(), clears)) co_return false;
    // After the wait the reference is used instead of the raw pointer, because the controller may
    // have been destroyed in the meantime.
    UIAdmin::ExecuteModification(Phase::PostShowTransition, held.Get());
    held->OnAfterShow();
    co_return true;
}

void CompleteWaitForHidden(std::type_index type) {
    auto& waits = S().waitForHiddenTcs;
    auto found = waits.find(type);
    if (found == waits.end()) return;
    std::shared_ptr<Platform::TaskCompletionSource<>> source = found->second;
    // Erased before it is completed: completion may resume a waiter that registers a new wait for
    // the same type, and that new entry must not be lost.
    waits.erase(found);
    source->TrySetResult();
}

// Steps 3 to 8 of a hide. False: a Clear came.
Task<bool> HideSteps(Ref<ViewControllerBase> held, unsigned clears) {
    ViewControllerBase* controller = held.Get();
    // Input is cut first, so the leaving screen takes no further presses while it goes.
    ApplyInteractable(*controller, false);
    auto& stack = S().viewControllers;
    // Searched by identity through the whole stack, so a screen below the top can be hidden too.
    auto onStack = std::find_if(stack.begin(), stack.end(), [&](const auto& entry) { return entry.GetOrNull() == controller; });
    if (onStack != stack.end())
        stack.erase(onStack);
    else
        Core::Logging::KivoAssert::Fail("Trying to hide a view controller that is not visible.");
    controller->Internal_Hide(true);
    // The screen that comes to the top counts as shown again. Hooks that already returned true for
    // it stay quiet, but TryModifyEveryPostShow runs once more.
    if (ViewControllerBase* newTop = TopOrNull()) UIAdmin::ExecuteModification(Phase::PostShow, newTop);
    if (!co_await RefreshInteractabilityAndPopupBackground(false, held->HideTweenDuration(), clears)) co_return false;
    held->Internal_AfterHide(true);
    co_return true;
}

}  // namespace

const Core::Logging::DomainLogger& UIAdmin::Logger() {
    static const Core::Logging::DomainLogger logger("UIAdmin", Platform::Color{0.36f, 0.6f, 0.9f, 1.0f});
    return logger;
}

int UIAdmin::IgnoreRefreshInteractabilityTag() {
    static const int tag = Core::Tools::ObjectTagging::GetTagHash("IgnoreRefreshInteractability");
    return tag;
}

void UIAdmin::Trace(std::string_view operation, std::string_view subject, const std::source_location& caller) {
    Logger().Method(fmt::format("{0} {1}", operation, subject), nullptr, caller);
}

// The order matters: the main canvas must be live before the raycasters and Loading are set up on
// it. Without an overlay camera there is no overlay canvas, its root is passed on as null, and the
// overlay layer stays at 0.
void UIAdmin::Initialize(std::shared_ptr<const UIAdminConfig> config,
                         std::shared_ptr<const ViewControllerContainer> viewControllerContainer,
                         std::shared_ptr<const Platform::Prefab> mainCanvasTemplate, Platform::Camera* overlayCamera) {
    Trace("Initialize", "", std::source_location::current());
    if (!config) throw Platform::ArgumentNullException("config");
    State& s = S();
    ViewControllerAdmin::Initialize(std::move(viewControllerContainer));
    Platform::GameObject* mainCanvas = Platform::Instantiate(mainCanvasTemplate.get(), nullptr);
    s.canvas = Ref<Platform::UI::Canvas>(mainCanvas->GetComponent<Platform::UI::Canvas>());
    if (!s.canvas.IsAlive()) throw Platform::ArgumentException("The main canvas template has no canvas on its root.");
    Platform::Transform* overlayRoot = nullptr;
    if (overlayCamera) {
        s.overlayCamera = Ref<Platform::Camera>(overlayCamera);
        Platform::GameObject* overlay = Platform::Instantiate(mainCanvasTemplate.get(), nullptr);
        s.overlayCanvas = Ref<Platform::UI::Canvas>(overlay->GetComponent<Platform::UI::Canvas>());
        s.uiOverlayLayer = Platform::LayerMask::NameToLayer(config->UIOverlayLayerName);
        CaptureOverlayScaleFactor().Forget();
        s.overlayCanvas->SetRenderMode(Platform::UI::RenderMode::ScreenSpaceCamera);
        s.overlayCanvas->SetWorldCamera(overlayCamera);
        overlay->SetLayer(s.uiOverlayLayer);
        overlayRoot = overlay->GetTransform();
    }
    Components::RectRaycaster::Initialize(mainCanvas->GetTransform(), overlayRoot);
    Components::ButtonRaycaster::Initialize(mainCanvas->GetTransform(), overlayRoot);
    Platform::GameObject* dimmer = CreatePopupBackground();
    s.popupBackgroundCanvas = Ref<Platform::UI::Canvas>(dimmer->GetComponent<Platform::UI::Canvas>());
    s.popupBackgroundCanvasGroup = Ref<Platform::UI::CanvasGroup>(dimmer->GetComponent<Platform::UI::CanvasGroup>());
    s.popupBackgroundAlpha = config->PopupBackgroundAlpha;
    s.popupBackgroundTweenSettings = config->PopupBackgroundTweenSettings;
    s.loading = std::make_unique<Loading>(config, s.canvas.Get());
    s.defaultSortingLayer = SortingLayerId(config->DefaultSortingLayerName);
    s.backgroundSortingLayer = SortingLayerId(config->BackgroundSortingLayerName);
    // Once, however often the game starts.
    Core::Utilities::Engine::PlayerLoopUtilities::RemoveFromPlayerLoop(&UIAdmin::BackKeyStep);
    Core::Utilities::Engine::PlayerLoopUtilities::AppendToPlayerLoop<Platform::Loop::Update>(Platform::TypeId::Of<UIAdmin>(),
                                                                                           &UIAdmin::BackKeyStep);
}

void UIAdmin::BackKeyStep() {
    // The key is ignored during a transition, so it cannot reach a screen that is just coming or
    // going.
    if (!Platform::Input::GetKeyDown(Platform::KeyCode::Escape) || IsBusy()) return;
    if (ViewControllerBase* top = TopOrNull()) top->OnBackKey();
}

void UIAdmin::Clear() {
    Trace("Clear", "", std::source_location::current());
    State& s = S();
    // Raised before anything is cancelled, since a cancellation may resume a waiting transition,
    // which must already see the new count.
    ++s.clears;
    ViewControllerAdmin::Clear();
    s.viewControllers.clear();
    s.popupBackgroundTween.Cancel();
    if (Platform::UI::Canvas* dimmer = s.popupBackgroundCanvas.GetOrNull()) dimmer->SetEnabled(false);
    // The children are copied first, so destroying them cannot disturb the list being walked.
    if (Platform::UI::Canvas* overlay = s.overlayCanvas.GetOrNull())
        for (Platform::Transform* child : std::vector<Platform::Transform*>(overlay->GetTransform()->Children()))
            Platform::Destroy(child->GetGameObject());
    // The token and the waits are moved out of the state before they are cancelled. Whatever the
    // cancellation resumes finds an idle admin and an empty table.
    if (Token current = std::exchange(s.transitionTcs, nullptr)) current->TrySetCanceled();
    auto waits = std::exchange(s.waitForHiddenTcs, {});
    for (auto& [type, source] : waits) source->TrySetCanceled();
}

// A waiting show is matched by its exact type, a screen on the stack by the request's own isA
// test.
bool UIAdmin::IsBeingUsed(const ShowRequest& request) {
    const auto& pending = S().pendingViewControllers;
    if (std::find(pending.begin(), pending.end(), request.type) != pending.end()) return true;
    for (const auto& entry : S().viewControllers)
        if (ViewControllerBase* controller = Live(entry); controller && request.isA(controller)) return true;
    return false;
}

Task<ViewControllerBase*> UIAdmin::ShowTransition(ShowRequest request, ViewControllerBase* given, std::any data,
                                                  bool lookUp) {
    // Taken before the first wait, so that a Clear at any later point is noticed.
    unsigned clears = S().clears;
    Ref<ViewControllerBase> controller = given ? Ref<ViewControllerBase>(given) : Ref<ViewControllerBase>();
    ViewControllerBase* result = nullptr;
    Token token;
    bool pending = false;
    try {
        // An idle admin lets the show start without a wait. Otherwise its type is listed as
        // pending for as long as it queues.
        if (!IsBusy()) {
            token = TakeToken().first;
        } else {
            S().pendingViewControllers.push_back(request.type);
            pending = true;
            auto [next, previous] = TakeToken();
            token = next;
            co_await WaitFor(previous);
            RemovePending(request.type);
            pending = false;
        }
        // Checked only once the turn has come, because the transitions before it may have shown
        // the same screen. The show's own pending entry has to be gone by then, or it would find
        // itself.
        if (IsBeingUsed(request)) {
            Logger().Error("Trying to show a view controller that is already being used: " + *request.shortName);
            result = controller.GetOrNull();
        } else {
            // A controller that was handed over but destroyed while queueing is fetched again
            // through the request. If none was given and no lookup is wanted, nothing is shown and
            // the result is null.
            if (!controller.IsAlive() && (lookUp || given)) controller = Ref<ViewControllerBase>(request.get());
            if (ViewControllerBase* live = controller.GetOrNull()) {
                // A controller with an owner is shown by that owner and never enters the stack, so
                // the hooks, sound and dimmer steps of ShowOnStack do not run here.
                if (IVisibilityDelegate* owner = live->VisibilityDelegate()) {
                    owner->HandleShow(live);
                    result = live;
                } else if (co_await ShowOnStack(live, data, clears)) {
                    result = controller.GetOrNull();
                }
            }
        }
    } catch (const std::exception& error) {
        LogTransitionFailure("show", *request.shortName, error);
        result = nullptr;
    }
    // Still set when the wait itself failed, for instance because the previous token was
    // cancelled. A leftover entry would make later shows of this type look like duplicates.
    if (pending) RemovePending(request.type);
    EndTransition(token);
    co_return result;
}

void UIAdmin::Hide(ViewControllerBase* viewController) { Hide_Async(viewController).Forget(); }

Task<> UIAdmin::Hide_Async(ViewControllerBase* viewController) {
    Trace("Hide_Async", viewController && viewController->IsAlive() ? viewController->ScreenName() : "null",
          std::source_location::current());
    if (!viewController || !viewController->IsAlive() || !viewController->GetGameObject()->IsAlive()) {
        Logger().Error("Trying to hide a null view controller.");
        co_return;
    }
    unsigned clears = S().clears;
    Ref<ViewControllerBase> held(viewController);
    // Type and name are read before the wait, as the controller may no longer exist when they are
    // needed. On a polymorphic object typeid gives the runtime type.
    std::type_index type(typeid(*viewController));
    std::string name = viewController->ScreenName();
    auto [token, previous] = TakeToken();
    bool hidden = false;
    try {
        co_await WaitFor(previous);
        // A controller destroyed while the hide was queued needs no steps. The token is still
        // ended below, so the chain moves on.
        if (held.IsAlive()) hidden = co_await HideSteps(held, clears);
    } catch (const std::exception& error) {
        LogTransitionFailure("hide", name, error);
    }
    EndTransition(token);
    // Waiters are told only after the token is released and only when the hide ran to its end. A
    // failed hide, or one cut short by Clear, does not complete them here.
    if (hidden) CompleteWaitForHidden(type);
}

// Waits for the next hide of the type and does not look at whether such a screen is open now.
// Calls for the same type share one source, so a single hide completes them together.
Task<> UIAdmin::WaitForHidden(const std::type_info& type, Platform::CancellationToken token) {
    auto& source = S().waitForHiddenTcs[std::type_index(type)];
    // A source that a token cancelled stays in the table until the next hide; a new wait must not
    // inherit that cancellation.
    if (!source || source->Task().IsCompleted()) source = std::make_shared<Platform::TaskCompletionSource<>>();
    // Weakly: the token's source may belong to the very routine that waits (a meta event's cycle),
    // and a strong hold would keep that routine's frame waiting for ever once the screens go.
    if (token.CanBeCanceled())
        token.Register([weak = std::weak_ptr(source), token] {
            if (const std::shared_ptr<Platform::TaskCompletionSource<>> held = weak.lock()) held->TrySetCanceled(token);
        });
    return source->Task();
}

bool UIAdmin::IsBusy() { return S().transitionTcs != nullptr; }

// Also true during any transition, even while the very first screen is being shown.
bool UIAdmin::IsPopupActive() { return IsBusy() || S().viewControllers.size() > 1; }

bool UIAdmin::IsOverBlocker(Platform::Vector2 position) {
    if (S().viewControllers.empty()) return false;
    ViewControllerBase* top = TopOrNull();
    return top && top->IsInBlockingArea(position);
}

std::string UIAdmin::ActiveScreenName() {
    ViewControllerBase* top = TopOrNull();
    return top ? top->ScreenName() : "NA";
}

// Bottom to top, without destroyed controllers, so the result can be shorter than the stack.
std::vector<ViewControllerBase*> UIAdmin::ViewControllers() {
    std::vector<ViewControllerBase*> stack;
    for (const auto& entry : S().viewControllers)
        if (ViewControllerBase* controller = Live(entry)) stack.push_back(controller);
    return stack;
}

Platform::UI::Canvas* UIAdmin::Canvas() { return S().canvas.GetOrNull(); }
Platform::UI::Canvas* UIAdmin::OverlayCanvas() { return S().overlayCanvas.GetOrNull(); }
float UIAdmin::OverlayCanvasScaleFactor() { return S().overlayCanvasScaleFactor; }
Platform::Camera* UIAdmin::OverlayCamera() { return S().overlayCamera.GetOrNull(); }
Platform::UI::Canvas* UIAdmin::PopupBackgroundCanvas() { return S().popupBackgroundCanvas.GetOrNull(); }
int UIAdmin::DefaultSortingLayer() { return S().defaultSortingLayer; }
int UIAdmin::BackgroundSortingLayer() { return S().backgroundSortingLayer; }

float UIAdmin::CanvasWidth() {
    Platform::UI::Canvas* canvas = Canvas();
    return canvas ? static_cast<Platform::RectTransform*>(canvas->GetTransform())->GetRect().width : 0.0f;
}

// Not a coroutine itself: a missing Initialize throws at the call and not when the task is
// awaited.
Task<> UIAdmin::ShowLoading(std::function<Task<>()> action, bool skipIn, bool asSplash, bool hideManual) {
    Trace("ShowLoading", "", std::source_location::current());
    if (!S().loading) throw Platform::InvalidOperationException("The UI admin is not initialized.");
    return S().loading->ShowLoading(std::move(action), skipIn, asSplash, hideManual);
}

void UIAdmin::HideManualLoading(std::function<void()> callback) {
    Trace("HideManualLoading", "", std::source_location::current());
    if (!S().loading) throw Platform::InvalidOperationException("The UI admin is not initialized.");
    S().loading->HideManualLoading(std::move(callback));
}

void UIAdmin::HidePopupBackground(ViewControllerBase* owner) {
    if (S().viewControllers.empty() || TopOrNull() != owner || owner == nullptr) {
        Core::Logging::KivoAssert::Fail("Only the top view controller can hide the popup background.");
        return;
    }
    // Cancelling also releases a transition that waits for this fade, which then goes on as if the
    // fade had ended. Clearing the flag below lets the next screen that wants a dimmer fade it in
    // again.
    S().popupBackgroundTween.Cancel();
    if (Platform::UI::Canvas* dimmer = S().popupBackgroundCanvas.GetOrNull()) dimmer->SetEnabled(false);
    S().isPopupBackgroundActive = false;
}

void UIAdmin::BorrowInteractability(Platform::UI::BaseRaycaster* raycaster) {
    Core::Tools::ObjectTagging::SetTag(raycaster, IgnoreRefreshInteractabilityTag());
}

void UIAdmin::ReturnBorrowedInteractability(Platform::UI::BaseRaycaster* raycaster) {
    Core::Tools::ObjectTagging::ClearTag(raycaster);
}

void UIAdmin::ToOverlayLayer(Platform::GameObject* gameObject, bool findChildrenComponents) {
    ToLayer(gameObject, S().uiOverlayLayer, findChildrenComponents);
}

namespace {
// The objects that carry what cameras draw: sprite renderers and particle systems.
void RenderersToLayer(Platform::Transform& transform, int layer) {
    Platform::GameObject* object = transform.GetGameObject();
    if (object->GetComponent<Platform::SpriteRenderer>() || object->GetComponent<Platform::ParticleSystem>())
        object->SetLayer(layer);
    for (Platform::Transform* child : transform.Children()) RenderersToLayer(*child, layer);
}
}  // namespace

void UIAdmin::ToLayer(Platform::GameObject* gameObject, int layer, bool findChildrenComponents) {
    if (!gameObject || !gameObject->IsAlive()) throw Platform::ArgumentNullException("gameObject");
    if (findChildrenComponents) RenderersToLayer(*gameObject->GetTransform(), layer);
    // The root gets the layer in either case, even when it draws nothing itself.
    gameObject->SetLayer(layer);
}

void UIAdmin::ToOverlayUI(Platform::Transform* transform) {
    Platform::UI::Canvas* overlay = OverlayCanvas();
    if (!overlay) throw Platform::InvalidOperationException("There is no overlay canvas without an overlay camera.");
    if (!transform) throw Platform::ArgumentNullException("transform");
    transform->SetParent(overlay->GetTransform(), false);
}

// Takes a place in the chain for work that is not a show or hide. The transitions behind it wait
// until the returned token is completed.
Task<UIAdmin::TransitionToken> UIAdmin::WaitChain() {
    auto [next, previous] = TakeToken();
    co_await WaitFor(previous);
    co_return next;
}

// Waits for the last token at the time of the call. Transitions queued earlier end before it,
// while those that join later are not covered.
Task<> UIAdmin::WaitBusy() {
    if (!S().transitionTcs) return Task<>::CompletedTask();
    return S().transitionTcs->Task();
}

// Shows or hides a tab without touching the stack, the dimmer or the transition chain. The three
// show phases run directly after each other, since there is no fade to wait for.
void UIAdmin::TabView_SetIsVisible(ViewControllerBase* viewController, bool isVisible) {
    if (!viewController) throw Platform::ArgumentNullException("viewController");
    if (isVisible) {
        ExecuteModification(Phase::PreShow, viewController);
        viewController->Internal_Show(false, false);
        ExecuteModification(Phase::PostShow, viewController);
        ExecuteModification(Phase::PostShowTransition, viewController);
    } else {
        viewController->Internal_Hide(false);
        viewController->Internal_AfterHide(false);
    }
}

void UIAdmin::TabView_TabIsVisible(ViewControllerBase* tab) { TopViewControllerDidChange.Invoke(tab); }

void UIAdmin::TabView_ExecuteOnEveryShowModification(ViewControllerBase* viewController) {
    ExecuteModification(Phase::PostShow, viewController);
}

// If a modifier returns true in PostShow for controller 7, that combination is stored. On the next
// PostShow its one-time hook is skipped but TryModifyEveryPostShow still runs, and its PreShow
// hook is unaffected. A null controller is filed under id 0.
void UIAdmin::ExecuteModification(ViewControllerShowPhase phase, ViewControllerBase* viewController) {
    const auto& modifiers = ViewControllerAdmin::ViewControllerModifiers();
    const std::uint64_t version = ViewControllerAdmin::ModifiersVersion();
    const int controllerId = viewController ? viewController->InstanceId() : 0;
    for (std::size_t i = 0; i < modifiers.size(); ++i) {
        IViewControllerModifier* modifier = modifiers[i];
        auto key = std::make_tuple(controllerId, modifier, static_cast<int>(phase));
        if (!S().oneTimeModifications.contains(key) && CallHook(phase, *modifier, viewController))
            S().oneTimeModifications.insert(key);
        if (phase == Phase::PostShow) modifier->TryModifyEveryPostShow(viewController);
        // The loop walks the registry's own list, so a hook that adds or removes modifiers would
        // shift it. The check stands before the next index is read and stops the phase.
        if (version != ViewControllerAdmin::ModifiersVersion())
            throw Platform::InvalidOperationException("The view-controller modifiers changed while a show phase ran.");
    }
}

void UIAdmin::ResetForTests() {
    // Without a running engine there is no player loop to remove the step from.
    if (Platform::Engine::TryInstance() != nullptr)
        Core::Utilities::Engine::PlayerLoopUtilities::RemoveFromPlayerLoop(&UIAdmin::BackKeyStep);
    State& s = S();
    s.popupBackgroundTween.Cancel();
    for (const auto& canvas : {s.canvas, s.overlayCanvas, s.popupBackgroundCanvas})
        if (Platform::UI::Canvas* live = canvas.GetOrNull()) Platform::DestroyImmediate(live->GetGameObject());
    // Waiters are cancelled while their sources are still reachable; the assignment below drops
    // the state's hold on them.
    if (s.transitionTcs) s.transitionTcs->TrySetCanceled();
    for (auto& [type, source] : s.waitForHiddenTcs) source->TrySetCanceled();
    s = State{};
    TopViewControllerDidChange.Clear();
    ViewControllerAdmin::ResetForTests();
}

}  // namespace Kivo::Systems::UISystem
