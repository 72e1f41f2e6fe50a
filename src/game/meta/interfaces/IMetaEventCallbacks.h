#pragma once
// An event that hears what happened (an app launch, a finished level). Built so far: the context
// hand-out; the main-menu routines and their sorting come with the meta events.

namespace ZuvodoRazidav::Main::PostLevel {
struct UpdateContext;
}

namespace ZuvodoRazidav::Meta::Interfaces {

class IMetaEventCallbacks {
public:
    virtual ~IMetaEventCallbacks() = default;
    // Records what the event will show later; shows nothing yet.
    virtual void UpdateStateWithContext(const Main::PostLevel::UpdateContext& context) = 0;
};

}  // namespace ZuvodoRazidav::Meta::Interfaces
