#pragma once
// An event that hears what happened (an app launch, a finished level) and runs its routines on
// the main menu afterwards. The routines receive the orchestration's context, which outlives them:
// each routine is awaited before the next one starts.

#include "platform/task/Task.h"

namespace ZuvodoRazidav::Main::PostLevel {
struct UpdateContext;
}
namespace ZuvodoRazidav::Meta {
class MetaEventSortingHandle;
}

namespace ZuvodoRazidav::Meta::Interfaces {

class IMetaEventCallbacks {
public:
    virtual ~IMetaEventCallbacks() = default;
    // Records what the event will show later; shows nothing yet.
    virtual void UpdateStateWithContext(const Main::PostLevel::UpdateContext& context) = 0;
    // executionIndex: the event's zero-based position in the phase's sorted order.
    virtual Platform::Task<> MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& context, int executionIndex) = 0;
    virtual Platform::Task<> MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& context, int executionIndex) = 0;
    // Whether the main menu stays non-interactable until this event's late routine has run.
    virtual bool ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& context) = 0;
    // The event's place in the routine orders; none sorts first.
    virtual const MetaEventSortingHandle* GetSortingHandle() = 0;
};

}  // namespace ZuvodoRazidav::Meta::Interfaces
