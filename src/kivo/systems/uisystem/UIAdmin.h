#pragma once
// The one service through which screens and popups open and close.
//
// Screens come from the registry (ViewControllerAdmin), created on their first request under the
// main canvas. The visible ones form a stack, bottom first. Every show and hide is a transition;
// transitions run one at a time, in the order they were asked for, chained by transition tokens:
// each takes the current token's place and waits for the one before it. A transition that finds
// the chain idle runs at once, synchronously up to its first real wait (the dimmer fade).
//
// The shared dimmer ("PopupBackground") lies directly under the top screen whenever more than one
// is stacked and the top wants it; it fades over the shown or hidden screen's tween duration, and
// a transition waits exactly as long as that fade. Only the top screen is interactable; sorting
// orders follow the stack. Modifiers hook into every show (IViewControllerModifier).
//
// Every transition ends in one final step, whatever happened: its token is completed and, while
// it is still the current one, released, so the chain goes on after a refused show, a show handed
// to a visibility delegate, a show of a type no template provides, a hook that throws (its error
// is logged) and a Clear during the transition (which stops the transition's later steps).
// The back key (Escape) pressed in a frame reaches the top screen's OnBackKey in that frame's
// Update, while no transition runs: a closable popup closes.
//
// Misuse is logged; nothing is thrown to the caller. Main thread only.

#include <any>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <typeindex>
#include <vector>

#include "kivo/core/logging/DomainLogger.h"
#include "kivo/systems/uisystem/ViewControllerAdmin.h"
#include "kivo/systems/uisystem/ViewControllerBase.h"
#include "platform/math/Vector2.h"
#include "platform/object/Event.h"
#include "platform/object/TypeName.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"

namespace Platform {
class Camera;
class GameObject;
class Prefab;
class Transform;
}  // namespace Platform

namespace Platform::UI {
class BaseRaycaster;
class Canvas;
}  // namespace Platform::UI

namespace Kivo::Systems::UISystem {

class ViewControllerContainer;
struct UIAdminConfig;

class UIAdmin {
public:
    enum class ViewControllerShowPhase { PreShow = 0, PostShow = 1, PostShowTransition = 2 };
    using TransitionToken = std::shared_ptr<Platform::TaskCompletionSource<>>;

    static const Core::Logging::DomainLogger& Logger();
    // The tag of the name "IgnoreRefreshInteractability": raycasters carrying it keep their state.
    static int IgnoreRefreshInteractabilityTag();
    // The top screen after every refresh (none on an empty stack), and each tab made visible.
    static inline Platform::Event<ViewControllerBase*> TopViewControllerDidChange;

    static void Initialize(std::shared_ptr<const UIAdminConfig> config,
                           std::shared_ptr<const ViewControllerContainer> viewControllerContainer,
                           std::shared_ptr<const Platform::Prefab> mainCanvasTemplate, Platform::Camera* overlayCamera);
    // Destroys every screen and resets the stack and the chain.
    static void Clear();

    // Gets or creates the controller at once and starts its show without waiting for it.
    template <typename T>
    static T* Show(std::any data = {}, std::source_location caller = std::source_location::current()) {
        Trace("Show", Platform::TypeNameOf<T>(), caller);
        T* controller = ViewControllerAdmin::Get<T>(true);
        ShowTransition(ShowRequest::For<T>(), controller, std::move(data), false).Forget();
        return controller;
    }
    // The controller is looked up when the transition's turn comes; none when refused.
    template <typename T>
    static Platform::Task<T*> Show_Async(std::any data = {}, std::source_location caller = std::source_location::current()) {
        Trace("Show_Async", Platform::TypeNameOf<T>(), caller);
        ViewControllerBase* shown = co_await ShowTransition(ShowRequest::For<T>(), nullptr, std::move(data), true);
        co_return dynamic_cast<T*>(shown);
    }

    static void Hide(ViewControllerBase* viewController);
    static Platform::Task<> Hide_Async(ViewControllerBase* viewController);
    // The first screen of the stack, from the bottom, that is a T.
    template <typename T>
    static void Hide() {
        Hide(FirstOnStack<T>());
    }
    template <typename T>
    static Platform::Task<> Hide_Async() {
        return Hide_Async(FirstOnStack<T>());
    }

    // The registered controller of exactly T while it is visible; never creates one.
    template <typename T>
    static T* GetVisible(std::source_location caller = std::source_location::current()) {
        Trace("GetVisible", Platform::TypeNameOf<T>(), caller);
        T* controller = ViewControllerAdmin::Get<T>(false);
        return controller && controller->IsVisible() ? controller : nullptr;
    }
    template <typename T>
    static bool IsVisible() {
        return GetVisible<T>() != nullptr;
    }
    // A show of T waits in the chain, or a T is on the stack.
    template <typename T>
    static bool IsBeingUsed() {
        return IsBeingUsed(ShowRequest::For<T>());
    }
    // Ends when a controller of run-time type exactly T has been hidden; at once when no T is in
    // use. Cancelling the token, or a Clear, fails every wait for T with the cancellation.
    template <typename T>
    static Platform::Task<> WaitForHidden(Platform::CancellationToken token = {}) {
        if (!IsBeingUsed<T>()) return Platform::Task<>::CompletedTask();
        return WaitForHidden(typeid(T), token);
    }

    // A transition token is current.
    static bool IsBusy();
    // A transition runs or more than one screen is stacked.
    static bool IsPopupActive();
    // Whether the screen point lies on an input-blocking area of the top screen.
    static bool IsOverBlocker(Platform::Vector2 position);
    // The top screen's name; "NA" on an empty stack or a dead top.
    static std::string ActiveScreenName();
    // The stack, bottom first.
    static std::vector<ViewControllerBase*> ViewControllers();

    static Platform::UI::Canvas* Canvas();
    static Platform::UI::Canvas* OverlayCanvas();
    static float OverlayCanvasScaleFactor();
    static Platform::Camera* OverlayCamera();
    static Platform::UI::Canvas* PopupBackgroundCanvas();
    static float CanvasWidth();
    static int DefaultSortingLayer();
    static int BackgroundSortingLayer();

    // The loading overlay's request and manual hide.
    static Platform::Task<> ShowLoading(std::function<Platform::Task<>()> action, bool skipIn, bool asSplash,
                                        bool hideManual);
    static void HideManualLoading(std::function<void()> callback);

    // Lets the top screen switch the dimmer off at once.
    static void HidePopupBackground(ViewControllerBase* owner);
    static void BorrowInteractability(Platform::UI::BaseRaycaster* raycaster);
    static void ReturnBorrowedInteractability(Platform::UI::BaseRaycaster* raycaster);
    // The object gets the layer; with findChildrenComponents first every object below it
    // (inactive ones too) that carries a sprite renderer or a particle system.
    static void ToOverlayLayer(Platform::GameObject* gameObject, bool findChildrenComponents);
    static void ToLayer(Platform::GameObject* gameObject, int layer, bool findChildrenComponents);
    // Needs an overlay canvas (InvalidOperationException otherwise).
    static void ToOverlayUI(Platform::Transform* transform);

    // Takes the next token: it becomes current at once and is handed out when the one before it
    // has completed (the wait fails when that one was cancelled). The caller completes it.
    static Platform::Task<TransitionToken> WaitChain();
    // Ends when the current token completes; at once when none is current.
    static Platform::Task<> WaitBusy();

    // Tabs shown side by side outside the stack.
    static void TabView_SetIsVisible(ViewControllerBase* viewController, bool isVisible);
    static void TabView_TabIsVisible(ViewControllerBase* tab);
    static void TabView_ExecuteOnEveryShowModification(ViewControllerBase* viewController);

    // Runs the modifiers' hooks of one phase for the controller. The modifier list must not change
    // meanwhile (InvalidOperationException).
    static void ExecuteModification(ViewControllerShowPhase phase, ViewControllerBase* viewController);

    // Everything back to before Initialize, the objects it made destroyed (tests).
    static void ResetForTests();

private:
    // What a show needs to know of T without being a template all the way down.
    struct ShowRequest {
        std::type_index type;
        const std::string* shortName;
        ViewControllerBase* (*get)();
        bool (*isA)(const ViewControllerBase*);

        template <typename T>
        static ShowRequest For() {
            return ShowRequest{typeid(T), &Platform::TypeNameOf<T>(),
                               [] { return static_cast<ViewControllerBase*>(ViewControllerAdmin::Get<T>(true)); },
                               [](const ViewControllerBase* c) { return dynamic_cast<const T*>(c) != nullptr; }};
        }
    };

    // The Update step Initialize adds: the back key to the top screen.
    static void BackKeyStep();

    template <typename T>
    static ViewControllerBase* FirstOnStack() {
        for (ViewControllerBase* controller : ViewControllers())
            if (dynamic_cast<T*>(controller)) return controller;
        return nullptr;
    }

    static void Trace(std::string_view operation, std::string_view subject, const std::source_location& caller);
    static bool IsBeingUsed(const ShowRequest& request);
    // Without a given controller, lookUp asks the registry when the turn comes; Show has asked it
    // already (a type no template provides is reported once).
    static Platform::Task<ViewControllerBase*> ShowTransition(ShowRequest request, ViewControllerBase* given, std::any data,
                                                              bool lookUp);
    static Platform::Task<> WaitForHidden(const std::type_info& type, Platform::CancellationToken token);
};

}  // namespace Kivo::Systems::UISystem
