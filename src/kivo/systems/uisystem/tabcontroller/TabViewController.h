#pragma once
// A screen that hosts child screens side by side and slides between them, over a bar of tab
// buttons. Every tab is made, set up hidden and registered once, at the screen's set-up: tab i
// fills the i-th width of the container to the right, and the container slides so the current
// tab is in view. The screen is every tab's visibility delegate, so a show of a tab through the
// UI admin is a switch to it; a hide of a tab is refused.
//
// A switch without animation jumps; an animated one slides the container over TransitionDuration
// with TransitionEase while every tab is visible, and only the current one stays visible when the
// slide completes (a switch that interrupts a slide starts from where the container is). Every
// show starts at ActiveTabIndex again. A game screen derives from it to give the bar's button
// feedback and the tab-change sound. Main thread.

#include <functional>
#include <string>
#include <vector>

#include "kivo/core/types/AnimationCurveWrapper.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/uisystem/IViewControllerModifier.h"
#include "kivo/systems/uisystem/IVisibilityDelegate.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "kivo/systems/uisystem/tabcontroller/TabBar.h"
#include "platform/input/DeviceOrientation.h"
#include "platform/object/Ref.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/Task.h"

namespace Kivo::Systems::UISystem::TabController {

class TabViewController : public ViewController<bool>, public IVisibilityDelegate, public IViewControllerModifier {
public:
    ~TabViewController() override;

    std::string ScreenName() const override;
    void Internal_SetInteractable(bool isInteractable) override;
    void Initialize() override;
    void Dispose() override;
    void OnShow() override;
    void OnHide() override;

    // Switches to the tab (Algorithms of the screen); an index outside the tabs throws
    // std::out_of_range before anything changes.
    void SetTab(int activeIndex, bool animate, bool force);

    void HandleShow(ViewControllerBase* viewController) override;
    void HandleHide(ViewControllerBase* viewController) override;
    void TryModifyEveryPostShow(ViewControllerBase* viewController) override;
    std::string ToString() const override;

    // Run whenever the bar's active button changes; none here.
    virtual std::function<void()> ButtonFeedback() const { return {}; }
    // Played when the player taps a tab button; nothing here.
    virtual void PlayTabChangeSfx() {}

    // The editor's fill-in: the bar is found on the object or below it when none is set.
    void OnValidate();

    // --- Reads ---
    int CurrentTabIndex() const { return _currentTabIndex; }
    std::vector<ViewControllerBase*> Tabs() const;
    TabBar* Bar() const { return TabBar_.GetOrNull(); }

    // --- Designer settings ---
    int ActiveTabIndex() const { return ActiveTabIndex_; }
    void SetActiveTabIndex(int index) { ActiveTabIndex_ = index; }
    const std::vector<ViewControllerTemplate>& TabTemplates() const { return TabTemplates_; }
    void SetTabTemplates(std::vector<ViewControllerTemplate> templates) { TabTemplates_ = std::move(templates); }
    void SetTabContainer(Platform::RectTransform* container) { TabContainer_ = container; }
    float TransitionDuration() const { return TransitionDuration_; }
    void SetTransitionDuration(float seconds) { TransitionDuration_ = seconds; }
    void SetTransitionEase(Core::Types::AnimationCurveWrapper ease) { TransitionEase_ = std::move(ease); }
    void SetTabBar(TabBar* bar) { TabBar_ = bar; }

protected:
    TabViewController() = default;

private:
    void OnTabSelected(int index);
    void RefreshVisibility();
    void OnOrientationChanged(Platform::DeviceOrientation orientation);
    Platform::Task<> RelayoutNextFrame();

    int ActiveTabIndex_ = 1;
    std::vector<ViewControllerTemplate> TabTemplates_;
    Platform::Ref<Platform::RectTransform> TabContainer_;
    float TransitionDuration_ = 0.3f;
    Core::Types::AnimationCurveWrapper TransitionEase_ = Core::Vendor::Ease::InOutSine;
    Platform::Ref<TabBar> TabBar_;

    std::vector<Platform::Ref<ViewControllerBase>> _tabs;
    TweenSystem::Main::TweenHandle _tweenLocalPosition;
    int _currentTabIndex = -1;
};

}  // namespace Kivo::Systems::UISystem::TabController
