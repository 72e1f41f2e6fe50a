#pragma once
// The owner of the meta events and the dispatcher of the level-session hooks. Built so far: no
// events exist yet (they come with the meta events' own work), so the list is empty and every walk
// below walks nothing; the walks themselves are in place. Main thread.
//
// What an event's hook throws is not caught here: it stops the walk and reaches the caller.

#include <vector>

#include "game/ingame/session/LoadedLevelInfo.h"
#include "game/meta/interfaces/IMetaEvent.h"

namespace ZuvodoRazidav::InGame::Session {
class GameSession;
}

namespace ZuvodoRazidav::Meta {

class MetaEventAdmin {
public:
    MetaEventAdmin() = delete;

    // Every meta event, in the fixed order; empty until Initialize.
    static const std::vector<Interfaces::IMetaEvent*>& MetaEvents() { return _metaEvents; }
    // Calls action with every event that implements Interface, in creation order.
    template <typename Interface, typename Action>
    static void ForEach(Action&& action) {
        for (Interfaces::IMetaEvent* metaEvent : _metaEvents)
            if (auto* implementer = dynamic_cast<Interface*>(metaEvent)) action(*implementer);
    }

    // Renews every event's session cycle, then tells the events with session callbacks.
    static void DispatchSessionStarted(InGame::Session::GameSession* session);
    // Tells the events with session callbacks, with whether the player goes back to the menu.
    static void DispatchSessionEnded(InGame::Session::GameSession* session);
    // Whether the player returns to the main menu after the level instead of going on.
    static bool ShouldReturnToMenuAfterSession(const InGame::Session::LoadedLevelInfo& levelInfo);

    // The events a test plays with, in place of the game's (none).
    static void SetMetaEventsForTests(std::vector<Interfaces::IMetaEvent*> metaEvents) {
        _metaEvents = std::move(metaEvents);
    }

private:
    static inline std::vector<Interfaces::IMetaEvent*> _metaEvents;
};

}  // namespace ZuvodoRazidav::Meta
