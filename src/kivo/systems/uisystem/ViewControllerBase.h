#pragma once
// The base of every screen and popup: a component on the root of a screen template, with a canvas
// of its own. The registry creates it once, hidden (Internal_Initialize); the UI admin shows and
// hides it (Internal_Show, Internal_Hide, Internal_AfterHide) and disposes it when the UI is
// cleared (Internal_Dispose). Screens override the hooks and call the public operations; the
// Internal_ operations are for the admin, the registry and the tab view only.
//
// Show and hide only start the show or hide tween; the admin's transition times itself by the
// dimmer fade. Interactability switches the raycasters collected under the controller, except
// those another owner borrowed (tagged with UIAdmin::IgnoreRefreshInteractabilityTag); a forced
// controller stays non-interactable while the wishes made meanwhile are recorded for later.
//
// Misuse (showing a visible controller, hiding a hidden one, a template without a canvas) is a
// non-fatal assertion after which the operation goes on as the hooks describe; nothing throws.
// Main thread only.

#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "kivo/core/logging/DomainLogger.h"
#include "kivo/core/tools/pool/PooledArray.h"
#include "kivo/core/types/optional/OptionalValue.h"
#include "kivo/systems/audiosystem/session/SessionSfxData.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/uisystem/ViewControllerLayerHandler.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"


namespace Kivo::Systems::TweenSystem::Helpers {
class TweenField;
}

namespace Kivo::Systems::UISystem {

class IVisibilityDelegate;

class ViewControllerBase : public Platform::Component {
public:
    using RectTransforms = std::vector<Platform::Ref<Platform::RectTransform>>;

    static const Core::Logging::DomainLogger& Logger();

    // True when shown, false when hidden.
    Platform::Event<bool> VisibilityChanged;

    // --- Hooks a screen overrides ---
    // Whether the shared dimmer lies under this controller when it is on top of another one.
    virtual bool ShowPopupBackground() const { return true; }
    // The dimmer's alpha under this controller; none takes the configured one.
    virtual Core::Types::Optional::OptionalValue<float> PopupBackgroundAlpha() const { return {}; }
    // A full-screen top switches off the canvases below it and gets no dimmer.
    virtual bool IsFullScreen() const { return false; }
    // A background controller's canvas uses the background sorting layer.
    virtual bool IsBackground() const { return false; }
    // The run-time type's short name without "ViewController".
    virtual std::string ScreenName() const;
    virtual void Internal_SetInteractable(bool isInteractable);
    // The back key, pressed while this controller is on top: a closable screen closes as its close
    // button does and answers true; the default leaves the screen as it is (false).
    virtual bool OnBackKey() { return false; }
    virtual void Initialize() = 0;
    virtual void LateInitialize() {}
    virtual void Dispose() {}
    virtual void OnShow() {}
    virtual void OnAfterShow() {}
    virtual void OnAfterHide() {}
    virtual void OnHide() {}

    // --- Designer settings, given by the template's builder ---
    void SetShowTween(std::shared_ptr<TweenSystem::Helpers::TweenField> tween) { ShowTween_ = std::move(tween); }
    void SetHideTween(std::shared_ptr<TweenSystem::Helpers::TweenField> tween) { HideTween_ = std::move(tween); }
    void SetInputBlockers(RectTransforms blockers) { InputBlockers_ = std::move(blockers); }
    void SetMainView(Platform::GameObject* mainView);
    void SetSfx(AudioSystem::Session::SessionSfxData sfx) { Sfx_ = std::move(sfx); }

    // --- Reads ---
    bool IsVisible() const { return _isVisible; }
    // The root of the screen's content: the controller's own object when none was set.
    Platform::GameObject* MainView() const;
    Platform::UI::Canvas* Canvas() const;
    const AudioSystem::Session::SessionSfxData& Sfx() const { return Sfx_; }
    float ShowTweenDuration() const;
    float HideTweenDuration() const;
    // The token of the current visibility period, made on first request; cancelled at the next
    // hide or at disposal. Read while hidden, it belongs to the next period.
    Platform::CancellationToken VisibilityCancellationToken();
    bool IsForcedNonInteractable() const { return _forceNonInteractable; }
    IVisibilityDelegate* VisibilityDelegate() const { return _visibilityDelegate; }

    // --- Interactability ---
    void SetInteractable_Temp(bool isInteractable);
    void SetInteractable(bool isInteractable);
    void SetForceNonInteractable();
    void RevertForceNonInteractable();
    // Collects every raycaster under the controller again, inactive ones included.
    void RefreshRaycasters();
    void UpdateRaycasterDepths();
    // Records the wish without touching the raycasters (the admin's hide step).
    void Internal_SetIsInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    // --- Input blocking ---
    // Whether the screen point lies in one of the blocking rectangles: the left and lower edges
    // are inside, the right and upper ones outside.
    bool IsInBlockingArea(Platform::Vector2 position) const;
    // Replaces the extra rectangles, until the next hide.
    void SetAdditionalInputBlockers(const RectTransforms& blockers, bool isOverlay);
    // One screen rectangle per live transform, from its lower-left to its upper-right screen
    // corner; through the UI admin's overlay camera when isOverlay. The caller disposes the array.
    static Core::Tools::PooledArray<Platform::Rect> CreateBlockingAreas(const RectTransforms& rectTransforms,
                                                                        bool isOverlay);

    // --- Views by layer ---
    // Places the view under the main view by layer (ViewControllerLayerHandler.h), from the
    // snapshot of the main view's children taken at the first call.
    void ShowView(Platform::GameObject* view, ViewControllerLayerHandler::Layer layer);

    // --- Other ---
    void SetVisibilityDelegate(IVisibilityDelegate* visibilityDelegate) { _visibilityDelegate = visibilityDelegate; }
    void SetSortingOrder(int i);
    void SetOverrideSorting(bool overrideSorting);
    void HideSelf();
    Platform::Task<> HideSelf_Async();
    static void Log(std::string_view message);

    // --- For the UI admin, the registry and the tab view ---
    void Internal_Initialize(bool isVisible);
    virtual void Internal_Show(bool assert, bool controlSorting);
    void Internal_Hide(bool assert);
    void Internal_AfterHide(bool assert);
    void Internal_Dispose();
    void RunTween(const std::shared_ptr<TweenSystem::Helpers::TweenField>& tweenField);

protected:
    ViewControllerBase() = default;

private:
    // The transition's tween handle, the visibility source and the listeners go, without hooks.
    void CancelVisibility();

    std::shared_ptr<TweenSystem::Helpers::TweenField> ShowTween_;
    std::shared_ptr<TweenSystem::Helpers::TweenField> HideTween_;
    RectTransforms InputBlockers_;
    Platform::Ref<Platform::UI::Canvas> Canvas_;
    Platform::Ref<Platform::GameObject> Internal_MainView;
    AudioSystem::Session::SessionSfxData Sfx_;

    bool _isVisible = false;
    bool _isLateInitialized = false;
    std::vector<Platform::Ref<Platform::UI::BaseRaycaster>> _raycasters;
    TweenSystem::Main::TweenHandle _tweenHandle;
    // Kept for the controller's life: a screen shown again blocks with its blockers again.
    std::vector<Platform::Rect> _baseBlockingAreas;
    std::optional<std::vector<Platform::Rect>> _transientBlockingAreas;
    std::optional<Platform::CancellationTokenSource> _visibilityCts;
    bool _forceNonInteractable = false;
    IVisibilityDelegate* _visibilityDelegate = nullptr;
    bool _isInteractable = false;
    std::unique_ptr<ViewControllerLayerHandler> _layerHandler;
};

}  // namespace Kivo::Systems::UISystem
