/*
 * Keeps the current tab index, the container's position, the visibility of the tabs and the bar in
 * step. A tap comes in through OnTabSelected and a show through HandleShow, and both lead to
 * SetTab; only HandleShow updates the bar afterwards, because on a tap the bar has already
 * changed. Initialize creates the tabs that SetTab needs, so it has to run before OnShow.
 * Orientation changes are followed between OnShow and OnHide, while the bar subscription lasts
 * until the destructor.
 */
#include "kivo/systems/uisystem/tabcontroller/TabViewController.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "kivo/core/development/SerializationValidationUtilities.h"
#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/tools/OrientationChangeHandler.h"
#include "kivo/core/utilities/engine/RectTransformUtilities.h"
#include "kivo/systems/tweensystem/tweens/LocalPositionTweenExtensions.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerAdmin.h"
#include "kivo/systems/uisystem/tabcontroller/TabBar.h"
#include "platform/object/TypeName.h"
#include "platform/task/YieldAwaiter.h"

namespace Kivo::Systems::UISystem::TabController {

namespace {

// How an engine object reads in a message: "<name> (<type>)".
std::string Describe(const ViewControllerBase* controller) {
    if (!Platform::Object::IsValid(controller)) return "null";
    return controller->GetGameObject()->Name() + " (" + Platform::RuntimeFullTypeName(typeid(*controller)) + ")";
}

// Lets the destructor skip the removal when Dispose has already done it or Initialize never
// registered the screen.
bool IsRegisteredModifier(const IViewControllerModifier* modifier) {
    const auto& modifiers = ViewControllerAdmin::ViewControllerModifiers();
    return std::find(modifiers.begin(), modifiers.end(), modifier) != modifiers.end();
}

}  // namespace

TabViewController::~TabViewController() {
    // A screen destroyed without being disposed must not stay behind in the lists that call it.
    if (IsRegisteredModifier(this)) ViewControllerAdmin::RemoveModifier(this);
    Core::Tools::OrientationChangeHandler::DidChangeOrientation.Remove(this, &TabViewController::OnOrientationChanged);
    if (TabBar* bar = TabBar_.GetOrNull()) bar->TabSelected.Remove(this, &TabViewController::OnTabSelected);
}

// The screen goes by the name of its current tab. Before the first SetTab the index is -1 and is
// clamped to 0, so the first tab is asked; a tab that is gone or has an empty name leaves the base
// class's name.
std::string TabViewController::ScreenName() const {
    if (!_tabs.empty()) {
        const int last = static_cast<int>(_tabs.size()) - 1;
        const ViewControllerBase* tab = _tabs[static_cast<std::size_t>(std::clamp(_currentTabIndex, 0, last))].GetOrNull();
        if (tab) {
            std::string name = tab->ScreenName();
            if (!name.empty()) return name;
        }
    }
    return ViewControllerBase::ScreenName();
}

void TabViewController::Internal_SetInteractable(bool isInteractable) {
    ViewControllerBase::Internal_SetInteractable(isInteractable);
    for (const auto& tab : _tabs)
        if (ViewControllerBase* live = tab.GetOrNull()) live->Internal_SetInteractable(isInteractable);
}

void TabViewController::Initialize() {
    Platform::RectTransform& container = *TabContainer_;
    _tabs.assign(TabTemplates_.size(), {});
    for (std::size_t i = 0; i < TabTemplates_.size(); ++i) {
        ViewControllerBase* tab = TabTemplates_[i].Instantiate(&container);
        tab->Internal_Initialize(static_cast<int>(i) == ActiveTabIndex_);
        ViewControllerAdmin::Internal_Register(tab);
        // From here on, showing or hiding the tab is routed to HandleShow or HandleHide.
        tab->SetVisibilityDelegate(this);
        auto& rect = static_cast<Platform::RectTransform&>(*tab->GetTransform());
        // Stretching comes first, so that the anchors set next are the ones that stand. Tab 2 gets
        // anchors from 2 to 3 and so begins two container widths to the right.
        Core::Utilities::Engine::RectTransformUtilities::Stretch(rect);
        rect.SetAnchorMin({static_cast<float>(i), 0});
        rect.SetAnchorMax({static_cast<float>(i + 1), 1});
        _tabs[i] = tab;
    }
    // With the pivot on the left edge, the container's local x is the position of that edge, which
    // SetTab moves by whole container widths.
    container.SetPivot({0, 0});
    TabBar& bar = *TabBar_;
    bar.Initialize(ActiveTabIndex_, ButtonFeedback());
    bar.TabSelected.Add(this, &TabViewController::OnTabSelected);
    ViewControllerAdmin::RegisterModifier(this);
}

// The bar raises its event for the active tab as well, so the sound also plays when SetTab then
// returns without a change.
void TabViewController::OnTabSelected(int index) {
    PlayTabChangeSfx();
    SetTab(index, true, false);
}

void TabViewController::Dispose() {
    _tweenLocalPosition.Cancel();
    ViewControllerAdmin::RemoveModifier(this);
}

void TabViewController::OnShow() {
    // The index is -1 before the first show, so this call goes through even for tab 0. On a later
    // show it does nothing if the start tab is still the current one.
    SetTab(ActiveTabIndex_, false, false);
    Core::Tools::OrientationChangeHandler::DidChangeOrientation.Add(this, &TabViewController::OnOrientationChanged);
}

void TabViewController::OnHide() {
    Core::Tools::OrientationChangeHandler::DidChangeOrientation.Remove(this, &TabViewController::OnOrientationChanged);
}

void TabViewController::SetTab(int activeIndex, bool animate, bool force) {
    // force is for laying out the same tab again, when the container's width has changed but the
    // index has not.
    if (!force && activeIndex == _currentTabIndex) return;
    if (activeIndex < 0 || activeIndex >= static_cast<int>(_tabs.size()))
        throw std::out_of_range(fmt::format("TabViewController has no tab {0}.", activeIndex));
    _currentTabIndex = activeIndex;
    // For a slide this makes all tabs visible, since several may pass through the view. For a jump
    // it hides them all, and RefreshVisibility then shows the current one.
    for (const auto& tab : _tabs)
        if (ViewControllerBase* live = tab.GetOrNull()) UIAdmin::TabView_SetIsVisible(live, animate);
    Platform::RectTransform& container = *TabContainer_;
    // For tab 2 in a container 1080 wide, the target x is -2160; y is kept.
    const Platform::Vector3 target{-(container.GetRect().width * static_cast<float>(activeIndex)),
                                   container.LocalPosition().y, 0};
    // Stops an earlier slide, which would otherwise move the same container towards its old
    // target.
    _tweenLocalPosition.Cancel();
    if (animate) {
        _tweenLocalPosition = TweenSystem::Tweens::LocalPositionTweenExtensions::TweenPosition(
            Platform::Ref<Platform::Transform>(&container), target, TransitionDuration_, TransitionEase_);
        // The slide can end after the screen is gone, so the completion goes through a checked
        // Ref.
        Platform::Ref<TabViewController> self(this);
        _tweenLocalPosition.AddOnComplete([self] {
            if (TabViewController* live = self.GetOrNull()) live->RefreshVisibility();
        });
    } else {
        container.SetLocalPosition(target);
        RefreshVisibility();
    }
    // The tab is told at the start of a slide, not when the slide completes.
    if (ViewControllerBase* current = _tabs[static_cast<std::size_t>(activeIndex)].GetOrNull())
        UIAdmin::TabView_TabIsVisible(current);
}

void TabViewController::RefreshVisibility() {
    for (std::size_t i = 0; i < _tabs.size(); ++i)
        if (ViewControllerBase* live = _tabs[i].GetOrNull())
            UIAdmin::TabView_SetIsVisible(live, static_cast<int>(i) == _currentTabIndex);
}

std::vector<ViewControllerBase*> TabViewController::Tabs() const {
    std::vector<ViewControllerBase*> tabs;
    // A tab that no longer exists is returned as null, so positions in the result still match tab
    // indices.
    for (const auto& tab : _tabs) tabs.push_back(tab.GetOrNull());
    return tabs;
}

void TabViewController::HandleShow(ViewControllerBase* viewController) {
    // The extra null test keeps a null controller from matching the empty entry of a destroyed
    // tab.
    auto found = std::find_if(_tabs.begin(), _tabs.end(),
                              [&](const auto& tab) { return tab.GetOrNull() == viewController && viewController; });
    if (found == _tabs.end()) {
        Logger().Error(fmt::format("TabViewController: {0} not found in tabs", Describe(viewController)));
        return;
    }
    const int index = static_cast<int>(found - _tabs.begin());
    if (index == _currentTabIndex) {
        Logger().Error(fmt::format("TabViewController: {0} already active", Describe(viewController)));
        return;
    }
    // SetActiveButton does not raise TabSelected, so this does not come back to OnTabSelected and
    // plays no tab-change sound, though the button feedback does run.
    SetTab(index, true, false);
    TabBar_->SetActiveButton(index);
}

void TabViewController::HandleHide(ViewControllerBase* viewController) {
    Core::Logging::KivoAssert::Fail(fmt::format("Cannot hide tab {0} from TabViewController", Describe(viewController)));
}

// Acts only when the shown controller is itself a tab screen, and passes the step on to this
// screen's current tab. The range check covers the time before the first SetTab, when the index is
// -1.
void TabViewController::TryModifyEveryPostShow(ViewControllerBase* viewController) {
    if (!dynamic_cast<TabViewController*>(viewController)) return;
    if (_currentTabIndex < 0 || _currentTabIndex >= static_cast<int>(_tabs.size())) return;
    if (ViewControllerBase* current = _tabs[static_cast<std::size_t>(_currentTabIndex)].GetOrNull())
        UIAdmin::TabView_ExecuteOnEveryShowModification(current);
}

std::string TabViewController::ToString() const { return Describe(this); }

void TabViewController::OnValidate() {
    Core::Development::SerializationValidationUtilities::EnsureComponent(
        *this, TabBar_, Core::Development::ValidationSearchTarget::SelfOrChildren);
}

void TabViewController::OnOrientationChanged(Platform::DeviceOrientation) {
    UIAdmin::ShowLoading(nullptr, true, false, false).Forget();
    RelayoutNextFrame().Forget();
}

Platform::Task<> TabViewController::RelayoutNextFrame() {
    // The Ref is taken before the wait and kept by the coroutine. The screen may be destroyed in
    // the meantime, so after the wait members are reached only through live.
    Platform::Ref<TabViewController> self(this);
    co_await Platform::NextFrame();
    TabViewController* live = self.GetOrNull();
    if (!live || live->_currentTabIndex < 0) co_return;
    // Forced because the index stays the same: if the width goes from 1080 to 1920, tab 1 has to
    // move from -1080 to -1920.
    live->SetTab(live->_currentTabIndex, false, true);
    // No former button is named, so the active icon plays its scale-up state again and no icon
    // plays the scale-down one.
    if (TabBar* bar = live->TabBar_.GetOrNull()) bar->UpdateButtonPositions(-1);
}

}  // namespace Kivo::Systems::UISystem::TabController
