#pragma once
// The owner of the meta events and the dispatcher of the level-session hooks. Initialize creates
// the nine events once, in their fixed list order, and they live until the process ends; the list
// and the three instance readers are empty until then. The rest of the game reaches an event by
// walking MetaEvents and asking whether it implements one of the small interfaces. Main thread.
//
// What an event's Initialize, Admin_NewCycle, OnSessionStarted or OnSessionEnded throws is not
// caught here: it stops the walk and reaches the caller.

#include <memory>
#include <vector>

#include "game/ingame/session/LoadedLevelInfo.h"
#include "game/meta/interfaces/IMetaEvent.h"

namespace ZuvodoRazidav::InGame::Session {
class GameSession;
}
namespace ZuvodoRazidav::Meta::EliteRounds {
class EliteRoundsEvent;
}
namespace ZuvodoRazidav::Meta::Coin {
class CoinEvent;
}
namespace ZuvodoRazidav::Meta::PlayButton {
class PlayButtonIncrement;
}
namespace ZuvodoRazidav::Meta::Mushroom {
class MushroomEvent;
}
namespace ZuvodoRazidav::Meta::CityRush {
class CityRushEvent;
}
namespace ZuvodoRazidav::Meta::Journey {
class JourneyEvent;
}

namespace ZuvodoRazidav::Meta {

class MetaEventAdmin {
public:
    MetaEventAdmin() = delete;

    // Creates the events (arena, play-button increment, coin, mushroom, race, journey; the others
    // as the list is built), builds the list, calls every event's Initialize in list order and
    // registers the view-controller modifiers (the arena, then the play-button increment). Once:
    // a second call throws InvalidOperationException.
    static void Initialize();

    // Every meta event, in the fixed order: arena, remove-ads offer, coin, play-button increment,
    // mushroom, daily tasks, welcome back, race, journey. Empty until Initialize.
    static const std::vector<Interfaces::IMetaEvent*>& MetaEvents() { return _metaEvents; }
    // The single instances; null until Initialize.
    static Mushroom::MushroomEvent* MushroomEvent() { return _mushroomEvent.get(); }
    static CityRush::CityRushEvent* CityRushEvent() { return _cityRushEvent.get(); }
    static Journey::JourneyEvent* JourneyEvent() { return _journeyEvent.get(); }

    // Calls action with every event that implements Interface, in list order.
    template <typename Interface, typename Action>
    static void ForEach(Action&& action) {
        for (Interfaces::IMetaEvent* metaEvent : _metaEvents)
            if (auto* implementer = dynamic_cast<Interface*>(metaEvent)) action(*implementer);
    }

    // Renews every event's session cycle, then, in a second walk, tells the events with session
    // callbacks: no event hears of the session before every cycle is new.
    static void DispatchSessionStarted(InGame::Session::GameSession* session);
    // Tells the events with session callbacks, with whether the player goes back to the menu
    // (asked once).
    static void DispatchSessionEnded(InGame::Session::GameSession* session);
    // Whether the player returns to the main menu after the level instead of going on: while the
    // arena's leaderboard runs, when the arena should start, when the mushroom event or the race
    // needs its onboarding after that level, else as the economy setting says.
    static bool ShouldReturnToMenuAfterSession(const InGame::Session::LoadedLevelInfo& levelInfo);

    // The events a test plays with, in place of the game's (not owned).
    static void SetMetaEventsForTests(std::vector<Interfaces::IMetaEvent*> metaEvents) {
        _metaEvents = std::move(metaEvents);
    }
    // Back to before Initialize: the modifiers unregistered, the events destroyed (tests).
    static void ResetForTests();

private:
    // Appends the event to the list and keeps it alive.
    static void Append(std::shared_ptr<Interfaces::IMetaEvent> metaEvent);

    static inline std::vector<Interfaces::IMetaEvent*> _metaEvents;
    static inline std::vector<std::shared_ptr<Interfaces::IMetaEvent>> _ownedEvents;
    static inline std::shared_ptr<EliteRounds::EliteRoundsEvent> _eliteRoundsEvent;
    static inline std::shared_ptr<Coin::CoinEvent> _coinEvent;
    static inline std::shared_ptr<PlayButton::PlayButtonIncrement> _playButtonIncrement;
    static inline std::shared_ptr<Mushroom::MushroomEvent> _mushroomEvent;
    static inline std::shared_ptr<CityRush::CityRushEvent> _cityRushEvent;
    static inline std::shared_ptr<Journey::JourneyEvent> _journeyEvent;
};

}  // namespace ZuvodoRazidav::Meta
