#pragma once
// An event with an activator button on the home screen, which it finds, attaches to and refreshes.

namespace ZuvodoRazidav::UI::Common {
class ActivatorView;
}

namespace ZuvodoRazidav::UI::ViewControllers::Home {
class HomeViewController;
}

namespace ZuvodoRazidav::Meta::Interfaces {

class IMetaEventActivatorController {
public:
    virtual ~IMetaEventActivatorController() = default;
    // The event's activator on that home screen.
    virtual UI::Common::ActivatorView* GetActivator(UI::ViewControllers::Home::HomeViewController* home) = 0;
    virtual void AddActivatorListener(UI::Common::ActivatorView* activator) = 0;
    virtual void RefreshActivator(UI::Common::ActivatorView* activator) = 0;
};

}  // namespace ZuvodoRazidav::Meta::Interfaces
