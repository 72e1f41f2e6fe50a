#pragma once
// An event with an activator button on the home screen, which it finds, attaches to and refreshes.

namespace ZuvodoRazidav::UI::ViewControllers::Home {
class ActivatorView;
class HomeViewController;
}  // namespace ZuvodoRazidav::UI::ViewControllers::Home

namespace ZuvodoRazidav::Meta::Interfaces {

class IMetaEventActivatorController {
public:
    virtual ~IMetaEventActivatorController() = default;
    // The event's activator on that home screen.
    virtual UI::ViewControllers::Home::ActivatorView* GetActivator(UI::ViewControllers::Home::HomeViewController* home) = 0;
    virtual void AddActivatorListener(UI::ViewControllers::Home::ActivatorView* activator) = 0;
    virtual void RefreshActivator(UI::ViewControllers::Home::ActivatorView* activator) = 0;
};

}  // namespace ZuvodoRazidav::Meta::Interfaces
