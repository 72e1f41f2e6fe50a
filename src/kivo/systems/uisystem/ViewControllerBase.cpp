/*
 * Runs the life of a screen: initialization while hidden, late initialization at the first show,
 * then any number of show and hide rounds, and disposal. The visibility flag guards these steps,
 * and each show or hide runs its hook, tells the listeners and hands its tween to RunTween, which
 * replaces the one before. Raycasters and base blocking areas are collected at initialization and
 * kept as lists, so later changes in the hierarchy do not reach them by themselves.
 * Interactability keeps the latest wish apart from the forced state, so that lifting the force can
 * restore it.
 */
#include "kivo/systems/uisystem/ViewControllerBase.h"

#include <typeinfo>

#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/tools/ObjectTagging.h"
#include "kivo/core/utilities/AsyncUtilities.h"
#include "kivo/core/utilities/engine/RectTransformUtilities.h"
#include "kivo/systems/tweensystem/helpers/TweenExtensions.h"
#include "kivo/systems/tweensystem/helpers/TweenField.h"
#include "kivo/systems/tweensystem/tweens/misc/DescriptionTweenField.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/components/RaycasterUtilities.h"
#include "platform/object/TypeName.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace Kivo::Systems::UISystem {
namespace {

using Core::Tools::PooledArray;
using Platform::Rect;
using Platform::Vector2;

const std::string& TypeName(const ViewControllerBase& controller) { return Platform::RuntimeTypeName(typeid(controller)); }

// Walks depth first, an object's own raycasters before those of its children. Nothing tests
// whether an object is active, so raycasters on hidden views are switched too.
void CollectRaycasters(const Platform::Transform& transform, std::vector<Platform::Ref<Platform::UI::BaseRaycaster>>& into) {
    for (const auto& component : transform.GetGameObject()->Components())
        if (auto* raycaster = dynamic_cast<Platform::UI::BaseRaycaster*>(component.get()); raycaster && raycaster->IsAlive())
            into.emplace_back(raycaster);
    for (const Platform::Transform* child : transform.Children()) CollectRaycasters(*child, into);
}

bool Holds(const Rect& rect, Vector2 p) {
    // Half-open on both axes: with x 10 and width 20, 10 is inside and 30 is not, so two
    // rectangles sharing an edge do not both claim it. A zero or negative size holds no point.
    return rect.x <= p.x && p.x < rect.x + rect.width && rect.y <= p.y && p.y < rect.y + rect.height;
}

bool AnyHolds(const std::vector<Rect>& rects, Vector2 p) {
    for (const Rect& rect : rects)
        if (Holds(rect, p)) return true;
    return false;
}

std::vector<Rect> PlainList(const PooledArray<Rect>& pooled) {
    // The copy has to come before Dispose gives the array back; the caller must not use the pooled
    // array afterwards.
    std::vector<Rect> list = pooled.GetNonPooledList();
    pooled.Dispose();
    return list;
}

}  // namespace

const Core::Logging::DomainLogger& ViewControllerBase::Logger() {
    static const Core::Logging::DomainLogger logger("ViewControllerBase", Platform::Color{0.55f, 0.78f, 0.36f, 1.0f});
    return logger;
}

std::string ViewControllerBase::ScreenName() const {
    std::string name = TypeName(*this);
    static constexpr std::string_view word = "ViewController";
    // The search resumes at the same position because the erase moves the following text there:
    // "ShopViewControllerPopup" becomes "ShopPopup".
    for (std::size_t at = name.find(word); at != std::string::npos; at = name.find(word, at)) name.erase(at, word.size());
    return name;
}

void ViewControllerBase::SetMainView(Platform::GameObject* mainView) {
    Internal_MainView = mainView ? Platform::Ref<Platform::GameObject>(mainView) : Platform::Ref<Platform::GameObject>();
}

Platform::GameObject* ViewControllerBase::MainView() const {
    if (Platform::GameObject* view = Internal_MainView.GetOrNull()) return view;
    return GetGameObject();
}

Platform::UI::Canvas* ViewControllerBase::Canvas() const { return Canvas_.GetOrNull(); }

float ViewControllerBase::ShowTweenDuration() const { return ShowTween_ ? ShowTween_->Duration() : 0.0f; }

float ViewControllerBase::HideTweenDuration() const { return HideTween_ ? HideTween_->Duration() : 0.0f; }

Platform::CancellationToken ViewControllerBase::VisibilityCancellationToken() {
    // Hiding empties the source, so the first request after a hide makes a fresh one whose token
    // is not yet cancelled.
    if (!_visibilityCts) _visibilityCts.emplace();
    return _visibilityCts->Token();
}

void ViewControllerBase::Internal_SetInteractable(bool isInteractable) {
    for (const auto& raycaster : _raycasters) {
        Platform::UI::BaseRaycaster* live = raycaster.GetOrNull();
        if (!live || Core::Tools::ObjectTagging::HasTag(live, UIAdmin::IgnoreRefreshInteractabilityTag())) continue;
        live->SetEnabled(isInteractable);
    }
}

void ViewControllerBase::SetInteractable_Temp(bool isInteractable) {
    _isInteractable = isInteractable;
    // The wish is recorded even while forced but reaches the raycasters only when not forced:
    // forced, then set to true, they stay off until RevertForceNonInteractable applies the true.
    if (!_forceNonInteractable) Internal_SetInteractable(isInteractable);
}

void ViewControllerBase::SetInteractable(bool isInteractable) { SetInteractable_Temp(isInteractable); }

void ViewControllerBase::SetForceNonInteractable() {
    // Goes past SetInteractable_Temp on purpose: the recorded wish must stay as it was for the
    // revert to restore.
    Internal_SetInteractable(false);
    _forceNonInteractable = true;
}

void ViewControllerBase::RevertForceNonInteractable() {
    Internal_SetInteractable(_isInteractable);
    _forceNonInteractable = false;
}

void ViewControllerBase::RefreshRaycasters() {
    _raycasters.clear();
    CollectRaycasters(*GetTransform(), _raycasters);
}

void ViewControllerBase::UpdateRaycasterDepths() {
    for (const auto& raycaster : _raycasters)
        if (Platform::UI::BaseRaycaster* live = raycaster.GetOrNull()) Components::RaycasterUtilities::RefreshDepth(live);
}

bool ViewControllerBase::IsInBlockingArea(Vector2 position) const {
    // The base areas last as long as the controller; the transient ones exist only between
    // SetAdditionalInputBlockers and the next hide.
    if (AnyHolds(_baseBlockingAreas, position)) return true;
    return _transientBlockingAreas && AnyHolds(*_transientBlockingAreas, position);
}

void ViewControllerBase::SetAdditionalInputBlockers(const RectTransforms& blockers, bool isOverlay) {
    _transientBlockingAreas = PlainList(CreateBlockingAreas(blockers, isOverlay));
}

PooledArray<Rect> ViewControllerBase::CreateBlockingAreas(const RectTransforms& rectTransforms, bool isOverlay) {
    const Platform::Camera* camera = isOverlay ? UIAdmin::OverlayCamera() : nullptr;
    // Counted first because the pooled array needs its size up front; dead references get no slot,
    // so no empty rectangle is left among the areas.
    int live = 0;
    for (const auto& transform : rectTransforms) live += transform.IsAlive() ? 1 : 0;
    PooledArray<Rect> areas(live);
    int next = 0;
    for (const auto& transform : rectTransforms) {
        const Platform::RectTransform* rectTransform = transform.GetOrNull();
        if (!rectTransform) continue;
        PooledArray<Platform::Vector3> corners =
            Core::Utilities::Engine::RectTransformUtilities::GetOrientedScreenCorners(*rectTransform, camera);
        // Both corners are copied before the array is disposed. Corners (100, 50) and (300, 120)
        // give a rectangle at (100, 50), 200 wide and 70 high.
        Platform::Vector3 lowerLeft = corners[0];
        Platform::Vector3 upperRight = corners[2];
        corners.Dispose();
        areas[next++] = Rect{lowerLeft.x, lowerLeft.y, upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y};
    }
    return areas;
}

void ViewControllerBase::ShowView(Platform::GameObject* view, ViewControllerLayerHandler::Layer layer) {
    // The handler binds to the main view of this first call; a main view set later does not move
    // it.
    if (!_layerHandler) _layerHandler = std::make_unique<ViewControllerLayerHandler>(MainView()->GetTransform());
    _layerHandler->Show(view, layer);
}

void ViewControllerBase::SetSortingOrder(int i) {
    Platform::UI::Canvas* canvas = Canvas();
    if (canvas && canvas->SortingOrder() != i) canvas->SetSortingOrder(i);
}

void ViewControllerBase::SetOverrideSorting(bool overrideSorting) {
    if (Platform::UI::Canvas* canvas = Canvas()) canvas->SetOverrideSorting(overrideSorting);
}

void ViewControllerBase::HideSelf() { UIAdmin::Hide(this); }

Platform::Task<> ViewControllerBase::HideSelf_Async() { return UIAdmin::Hide_Async(this); }

void ViewControllerBase::Log(std::string_view message) { Logger().Info(std::string(message)); }

void ViewControllerBase::Internal_Initialize(bool isVisible) {
    Logger().Info(fmt::format("Initializing VC {0} with visibility: {1}", TypeName(*this), isVisible ? "True" : "False"));
    auto* canvas = GetGameObject()->GetComponent<Platform::UI::Canvas>();
    // Cached before the Initialize hook, so that the hook can already use Canvas() and the sorting
    // setters.
    Canvas_ = canvas ? Platform::Ref<Platform::UI::Canvas>(canvas) : Platform::Ref<Platform::UI::Canvas>();
    if (canvas) canvas->SetEnabled(isVisible);
    _isVisible = isVisible;
    Core::Logging::KivoAssert::IsTrue(canvas != nullptr, "Canvas missing on " + TypeName(*this));
    _baseBlockingAreas = PlainList(CreateBlockingAreas(InputBlockers_, false));
    Initialize();
    // Comes after the hook so that raycasters it adds are collected as well.
    RefreshRaycasters();
}

void ViewControllerBase::Internal_Show(bool assert, bool controlSorting) {
    Logger().Info("Showing VC " + TypeName(*this));
    // A repeated show runs no hook, event or tween; the assert argument decides only whether it is
    // reported.
    if (_isVisible) {
        if (assert) Core::Logging::KivoAssert::Fail("Trying to show a view that is already visible.");
        return;
    }
    // Set before the hooks, so they read the controller as visible and a nested show stops at the
    // check above.
    _isVisible = true;
    // Remembered here because the flag is already true by the time the sorting below asks.
    bool firstShow = !_isLateInitialized;
    if (firstShow) {
        LateInitialize();
        _isLateInitialized = true;
    }
    OnShow();
    VisibilityChanged.Invoke(true);
    Platform::UI::Canvas* canvas = Canvas();
    if (canvas) canvas->SetEnabled(true);
    // Sorting is set up at the first show alone, so what SetOverrideSorting changes afterwards
    // survives later shows.
    if (firstShow && controlSorting && canvas) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerID(IsBackground() ? UIAdmin::BackgroundSortingLayer() : UIAdmin::DefaultSortingLayer());
    }
    RunTween(ShowTween_);
}

void ViewControllerBase::Internal_Hide(bool assert) {
    Logger().Info("Hiding VC " + TypeName(*this));
    if (!_isVisible) {
        if (assert) Core::Logging::KivoAssert::Fail("Trying to hide a view that is already hidden.");
        return;
    }
    _isVisible = false;
    _transientBlockingAreas.reset();
    // Cancelled before the hook and the listeners run, so work tied to this visibility period has
    // its cancellation by then.
    Core::Utilities::AsyncUtilities::CancelDisposeNull(_visibilityCts);
    OnHide();
    VisibilityChanged.Invoke(false);
    // The canvas stays enabled here so that the hide tween can be seen; Internal_AfterHide
    // switches it off.
    RunTween(HideTween_);
}

void ViewControllerBase::Internal_AfterHide(bool /*assert*/) {
    if (Platform::UI::Canvas* canvas = Canvas()) canvas->SetEnabled(false);
    OnAfterHide();
}

void ViewControllerBase::Internal_Dispose() {
    // A visible screen still gets OnHide, but neither the visibility event nor OnAfterHide. The
    // listeners are gone before the Dispose hook runs.
    if (_isVisible) OnHide();
    CancelVisibility();
    Dispose();
}

void ViewControllerBase::CancelVisibility() {
    _tweenHandle.Cancel();
    Core::Utilities::AsyncUtilities::CancelDisposeNull(_visibilityCts);
    VisibilityChanged.Clear();
}

void ViewControllerBase::RunTween(const std::shared_ptr<TweenSystem::Helpers::TweenField>& tweenField) {
    // The running tween stops even when there is no new one, so a show tween cannot go on during a
    // hide.
    _tweenHandle.Cancel();
    if (!tweenField) return;
    // A cancelled tween may have stopped partway, say at alpha 0.4, so alpha and scale return to 1
    // before the next tween is created.
    if (auto* group = GetGameObject()->GetComponent<Platform::UI::CanvasGroup>()) group->SetAlpha(1);
    GetTransform()->SetLocalScale({1, 1, 1});
    // A description tween field is given this controller as its target; other fields create their
    // tween without one.
    std::shared_ptr<TweenSystem::ITween> tween =
        dynamic_cast<TweenSystem::Tweens::Misc::DescriptionTweenField*>(tweenField.get())
            ? tweenField->CreateTweenWithTarget(this)
            : tweenField->CreateTween();
    _tweenHandle = TweenSystem::TweenExtensions::RunTyped(tween);
}

}  // namespace Kivo::Systems::UISystem
